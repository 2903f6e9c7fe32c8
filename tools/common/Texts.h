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
};

/// The keys of the application's text table. The other keys of a language belong to the pages.
QStringList textTableKeys();

/// Reads texts/<code>.po for each row of data/languages.tsv. A text that is missing, empty, fuzzy,
/// doubled or unknown is a ContentError, and so is a PO file of no listed language.
QList<LanguageTexts> readLanguages(const QString &contentDir);
