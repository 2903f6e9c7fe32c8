/*
 * Reads the tables of the content folder and gives the later steps rows by key and cells that
 * passed a check. A KeyedTable reads its file when it is built and indexes the rows by their key
 * cells. A lookup that fails is reported against the row that asked, because the unknown name
 * stands there. The functions that check a cell stop at the row that holds it, so their callers
 * can use the result as it is.
 */
#include "Content.h"

#include <QFileInfo>
#include <QSet>

KeyedTable::KeyedTable(const QString &path, const QStringList &keyColumns)
    : m_path(path)
    , m_rows(readTable(path))
{
    for (const TableRow &row : std::as_const(m_rows)) {
        QStringList cells;
        for (const QString &column : keyColumns)
            cells << row.text(column);
        const QString key = cells.join(' ');
        if (contains(key))
            row.fail(QString("'%1' comes twice").arg(key));
        // The size before the insertion is this row's number, since every earlier row added
        // exactly one key. A repeated key would break that count, so it has to fail first.
        m_index.insert(key, m_index.size());
    }
}

const TableRow &KeyedTable::find(const QString &key, const TableRow &asker) const
{
    if (!contains(key))
        asker.fail(QString("%1 has no row '%2'").arg(QFileInfo(m_path).fileName(), key));
    return m_rows[m_index[key]];
}

const TableRow &KeyedTable::required(const QString &key) const
{
    return find(key, {m_path, m_rows.isEmpty() ? 1 : m_rows.last().line});
}

Table KeyedTable::findAll(const TableRow &asker, const QString &column) const
{
    QStringList keys = words(asker, column);
    if (keys.removeDuplicates() > 0)
        asker.fail(column + " names something twice");
    Table rows;
    for (const QString &key : std::as_const(keys))
        rows << find(key, asker);
    return rows;
}

KeyedTable KeyedTable::withIds() const
{
    QSet<int> ids;
    for (const TableRow &row : m_rows) {
        const int id = integerBetween(row, "id", 1, 999'999);
        if (ids.contains(id))
            row.fail(QString("the id %1 comes twice").arg(id));
        ids << id;
    }
    return *this;
}

// Members are initialized in the order of their declaration, and keyed() builds its paths from the
// member folder, so folder must stay declared ahead of the tables.
Content::Content(const QString &folder, const QString &positionsFile)
    : folder(folder)
    , languages(keyed("languages.tsv", {"code"}).withIds())
    , countries(keyed("countries.tsv", {"code"}).withIds())
    , climates(keyed("climates.tsv", {"id"}).withIds())
    , products(keyed("products.tsv", {"code"}).withIds())
    , benefits(keyed("benefits.tsv", {"key"}).withIds())
    , packKinds(keyed("pack-kinds.tsv", {"kind"}))
    , packs(keyed("packs.tsv", {"id"}).withIds())
    , mapPositions(positionsFile.isEmpty() ? Table() : readTable(positionsFile))
{
}

Table Content::packsOf(const TableRow &country) const
{
    // A borrower is replaced by its lender: LU selects the rows of BE, while CZ is not listed and
    // selects its own. Rows under a borrower's own code are never offered.
    static const QHash<QString, QString> Lenders{{"LU", "BE"}, {"NL", "BE"}, {"PT", "ES"}, {"LV", "LT"}};
    const QString code = country.text("code");
    Table offer;
    for (const TableRow &pack : packs) {
        if (pack.text("country") == Lenders.value(code, code))
            offer << pack;
    }
    return offer;
}

QStringList words(const TableRow &row, const QString &column)
{
    return row.text(column).split(' ', Qt::SkipEmptyParts);
}

QString oneOf(const TableRow &row, const QString &column, const QStringList &choices)
{
    if (!choices.contains(row.text(column)))
        row.fail(QString("%1 must be one of '%2', not '%3'").arg(column, choices.join("', '"), row.text(column)));
    return row.text(column);
}

int integerBetween(const TableRow &row, const QString &column, int least, int most)
{
    const int value = row.integer(column);
    if (value < least || value > most)
        row.fail(QString("%1 must be from %2 to %3, not %4").arg(column).arg(least).arg(most).arg(value));
    return value;
}

double positiveNumber(const TableRow &row, const QString &column)
{
    if (row.number(column) <= 0)
        row.fail(column + " must be above 0");
    return row.number(column);
}

QList<double> numbers(const TableRow &row, const QString &column, qsizetype count)
{
    QList<double> values;
    // Each word becomes a row of one cell with the same file and line, so that number() parses it
    // and a failure still points to the real place.
    for (const QString &word : words(row, column))
        values << TableRow{row.file, row.line, {{column, word}}}.number(column);
    if (values.size() != count)
        row.fail(QString("%1 must hold %2 numbers, not %3").arg(column).arg(count).arg(values.size()));
    return values;
}

bool hasOption(const TableRow &country, const QString &option)
{
    return words(country, "options").contains(option);
}

bool hasPacks(const TableRow &country)
{
    // Of the types 1 to 4 that writeCountries accepts, 3 and 4 have packs.
    return country.integer("type") > 2;
}
