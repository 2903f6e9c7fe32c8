#pragma once

#include "common/Files.h"

#include <QList>

/// One entry of a gettext PO file. Its msgctxt is the key.
struct CatalogEntry
{
    QString key;
    QString english;       ///< msgid
    QString englishPlural; ///< msgid_plural, of a counted text
    QString text;          ///< msgstr
    QStringList forms;     ///< msgstr[0], msgstr[1] and so on, of a counted text
    bool isFuzzy = false;
    qsizetype line = 0;
};

/// A PO file as translators' tools write it. Obsolete entries are passed over.
struct Catalog
{
    QString file;
    QString locale;      ///< the header's "Language"
    QString pluralForms; ///< the header's "Plural-Forms", if any
    QList<CatalogEntry> entries;
    qsizetype lastLine = 0;
};

Catalog readCatalog(const QString &path);
