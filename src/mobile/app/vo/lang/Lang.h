#pragma once

#include "mobile/app/vo/lang/PluralRule.h"

#include <QStringList>

/// A text that holds a count, in each form that its language gives it, %n standing for the number.
struct CountedText
{
    QStringList forms;
};

/// The text table: one field per key, each starting as its English default, and the rule by which the language
/// chooses the form of a counted text.
struct Lang
{
#define LANG_TEXT(field, english) QString field = QStringLiteral(english);
#define LANG_COUNTED(field, one, other) CountedText field{{QStringLiteral(one), QStringLiteral(other)}};
#include "mobile/app/vo/lang/Texts.inc"
#undef LANG_TEXT
#undef LANG_COUNTED
    PluralRule plurals;

    /// The key under which the database holds the language's Plural-Forms rule.
    static constexpr char PluralRuleKey[] = "Plural-Forms";

    static QStringList keys();
    static QStringList countedKeys();
    /// For keys composed at run time. A key that the table lacks reads as empty and cannot be written.
    QString text(const QString &key) const;
    /// Also takes "key[i]", form i of a counted text. Form 0 starts the text's forms anew, so that no English one
    /// outlives it in a language of fewer forms.
    void setText(const QString &key, const QString &text);
    /// The text of the PluralRuleKey of `language`. A rule that cannot be read leaves the one before, and is logged
    /// with why.
    void setPluralRule(const QString &rule, const QString &language);

    /// The form of `text` that `count` takes, with the number in it: as `written`, where given.
    QString counted(const CountedText &text, quint64 count, const QString &written = {}) const;
};
