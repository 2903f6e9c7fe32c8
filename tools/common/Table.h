#pragma once

#include "common/Files.h"

#include <QHash>
#include <QList>

/// One row of a content table. Every fault that it finds names the file and the line.
struct TableRow
{
    QString file;
    qsizetype line = 0;
    QHash<QString, QString> cells; ///< by column name

    QString text(const QString &column) const;
    double number(const QString &column) const;
    int integer(const QString &column) const;
    [[noreturn]] void fail(const QString &problem) const { throw ContentError(file, line, problem); }
};

using Table = QList<TableRow>;

/// Reads tab-separated values under a line of column names. Empty lines, and lines that start with
/// "#", are passed over. Cells missing at the end of a row are empty.
Table readTable(const QString &path);
