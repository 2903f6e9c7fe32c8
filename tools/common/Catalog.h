#pragma once

#include "common/Files.h"

#include <QList>

/// One entry of a gettext PO file. Its msgctxt is the key.
struct CatalogEntry
{
    QString key;
    QString english; ///< msgid
    QString text;    ///< msgstr
    bool isFuzzy = false;
    qsizetype line = 0;
};

/// A PO file as translators' tools write it. Plural forms are not supported; obsolete entries are passed over.
struct Catalog
{
    QString file;
    QString locale; ///< the header's "Language"
    QList<CatalogEntry> entries;
    qsizetype lastLine = 0;
};

Catalog readCatalog(const QString &path);
