#pragma once

#include "common/Table.h"

#include <QStringList>

/// A table whose rows are named by the cells of one or more columns. No name may come twice.
class KeyedTable
{
public:
    KeyedTable(const QString &path, const QStringList &keyColumns);

    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

    /// A key of several cells has blanks between them.
    bool contains(const QString &key) const { return m_index.contains(key); }
    /// The row with this key. Its absence is a fault of the row that asks for it.
    const TableRow &find(const QString &key, const TableRow &asker) const;
    /// A row that the table must have.
    const TableRow &required(const QString &key) const;
    /// The rows named by the words of a cell.
    Table findAll(const TableRow &asker, const QString &column) const;
    /// Also demands that no two rows have the same positive whole number in the column `id`.
    KeyedTable withIds() const;

private:
    QString m_path;
    Table m_rows;
    QHash<QString, qsizetype> m_index;
};

/// The content folder, with the tables that several steps refer to.
class Content
{
public:
    Content(const QString &folder, const QString &positionsFile);

    /// Of a file in content/data.
    QString path(const QString &name) const { return folder + "/data/" + name; }
    Table table(const QString &name) const { return readTable(path(name)); }
    KeyedTable keyed(const QString &name, const QStringList &keyColumns) const { return {path(name), keyColumns}; }

    /// The rows of packs.tsv that a country offers, which may be those of another country.
    Table packsOf(const TableRow &country) const;

    const QString folder;
    const KeyedTable languages; ///< by code
    const KeyedTable countries; ///< by code
    const KeyedTable climates;  ///< by id
    const KeyedTable products;  ///< by code
    const KeyedTable benefits;  ///< by key
    const KeyedTable packKinds; ///< by kind
    const KeyedTable packs;     ///< by id
    const Table mapPositions;   ///< of the countries that have a shape on a map
};

QStringList words(const TableRow &row, const QString &column);
/// The cell, which must be one of `choices`.
QString oneOf(const TableRow &row, const QString &column, const QStringList &choices);
int integerBetween(const TableRow &row, const QString &column, int least, int most);
double positiveNumber(const TableRow &row, const QString &column);
/// A cell of exactly `count` numbers with blanks between them.
QList<double> numbers(const TableRow &row, const QString &column, qsizetype count);

bool hasOption(const TableRow &country, const QString &option);
bool hasPacks(const TableRow &country);
