#pragma once

#include <QStringList>

/// The text table: one field per key, each starting as its English default.
/// A language can change the text of a key, never add one.
struct Lang
{
#define LANG_TEXT(field, english) QString field = QStringLiteral(english);
#include "mobile/app/vo/lang/Texts.inc"
#undef LANG_TEXT

    static QStringList keys();
    /// For keys composed at run time. A key that the table lacks reads as empty and cannot be written.
    QString text(const QString &key) const;
    void setText(const QString &key, const QString &text);
};
