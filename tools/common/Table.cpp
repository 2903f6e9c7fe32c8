/*
 * Reads a table into rows that know their file and line, and converts cells on demand, so a
 * malformed number is reported when a tool asks for it.
 */
#include "common/Table.h"

#include <QStringList>

#include <cmath>

QString TableRow::text(const QString &column) const
{
    if (!cells.contains(column))
        fail("there is no column '" + column + '\'');
    return cells.value(column);
}

double TableRow::number(const QString &column) const
{
    bool isNumber = false;
    const double value = text(column).toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        fail(QString("%1 must be a number, not '%2'").arg(column, text(column)));
    return value;
}

int TableRow::integer(const QString &column) const
{
    bool isNumber = false;
    const int value = text(column).toInt(&isNumber);
    if (!isNumber)
        fail(QString("%1 must be a whole number, not '%2'").arg(column, text(column)));
    return value;
}

Table readTable(const QString &path)
{
    Table table;
    QStringList columns;
    qsizetype lineNumber = 0;
    for (const QString &line : QString::fromUtf8(readFile(path)).remove('\r').split('\n')) {
        // Lines that are passed over count too, so that the numbers in messages match the file.
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const QStringList cells = line.split('\t');
        if (columns.isEmpty()) {
            columns = cells;
            continue;
        }
        TableRow row{path, lineNumber};
        if (cells.size() > columns.size())
            row.fail("more cells than columns");
        // Every column gets a cell, empty when the row is short, so text() fails only for a column
        // that the table lacks.
        for (qsizetype i = 0; i < columns.size(); ++i)
            row.cells.insert(columns[i].trimmed(), cells.value(i).trimmed());
        table << row;
    }
    return table;
}
