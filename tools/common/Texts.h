#pragma once

#include <QMap>
#include <QStringList>

/// Everything that is written in one language: the screens' texts and the pages'.
struct LanguageTexts
{
    int id = 0;
    QString code;   ///< the application's, as in "CZ"
    QString locale; ///< the standard one, as in "cs"
    QMap<QString, QString> texts;
    QMap<QString, QStringList> counted; ///< the forms of each counted text
    QString pluralForms;                ///< the rule that chooses among them, as the header states it
};

/// The keys of the application's text table. The other keys of a language belong to the pages.
QStringList textTableKeys();
/// The keys of the table's counted texts, each with a form for every count that the language tells apart.
QStringList countedTextKeys();

/// Reads texts/<code>.po for each row of data/languages.tsv. A text that is missing, empty, fuzzy,
/// doubled or unknown is a ContentError, and so is a PO file of no listed language, a plural rule that the
/// application cannot read or that chooses a form it lacks, and a counted text without a form for each of them
/// or without its number.
QList<LanguageTexts> readLanguages(const QString &contentDir);
