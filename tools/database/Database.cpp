/*
 * Builds an SQLite file in a temporary folder and hands back its bytes. The constructor opens a
 * transaction and runs the schema in it, the inserts follow, and finish() commits and must come
 * last. Every statement goes through one check that turns an SQL error into a ContentError.
 */
#include "Database.h"

#include "common/Files.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>

Database::Database(const QString &schemaFile)
    : m_schemaFile(schemaFile)
{
    QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE");
    connection.setDatabaseName(m_folder.filePath("draft"));
    if (!m_folder.isValid() || !connection.open())
        throw ContentError(connection.databaseName(), "cannot be created");

    execute("BEGIN");
    // Comments go first, since a semicolon inside one would split a statement. Trimming keeps the
    // line end after the last semicolon from counting as a statement.
    const QString schema = QString::fromUtf8(readFile(schemaFile)).remove(QRegularExpression("--[^\n]*"));
    for (const QString &statement : schema.trimmed().split(';', Qt::SkipEmptyParts))
        execute(statement);
}

void Database::insert(const QString &table, const Values &values)
{
    const QString statement = QString("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(table, values.keys().join(", "), QStringList(values.size(), "?").join(", "));
    // Rows with the same table and columns share one prepared query, because the map sorts the
    // column names and so yields the same text.
    const auto [entry, isNew] = m_prepared.try_emplace(statement);
    QSqlQuery &query = entry->second;
    if (isNew)
        check(query.prepare(statement), query);
    // The values come in the order of their keys, which is the order of the columns in the
    // statement.
    for (const QVariant &value : values)
        query.addBindValue(value);
    check(query.exec(), query);
}

QByteArray Database::finish()
{
    // SQLite refuses VACUUM while a transaction is open or a statement is still active, so the
    // queries are dropped and the work committed before it.
    m_prepared.clear();
    execute("COMMIT");
    execute("VACUUM");
    return readFile(m_folder.filePath("draft"));
}

void Database::execute(const QString &statement)
{
    QSqlQuery query;
    check(query.exec(statement), query);
}

void Database::check(bool succeeded, const QSqlQuery &query) const
{
    if (!succeeded)
        throw ContentError(m_schemaFile, query.lastError().databaseText() + " in " + query.lastQuery().simplified());
}

QString sortKey(const QString &name)
{
    // Letters that Unicode does not take apart.
    static const QHash<QChar, QString> Plain{{u'ł', "l"}, {u'ø', "o"}, {u'đ', "d"}, {u'æ', "ae"}, {u'ß', "ss"}};
    QString key;
    // Form D splits an accented letter into the letter and its marks, and the marks are then
    // skipped as neither letter nor digit: "Łódź" gives "lodz", with the ł taken from the table.
    for (const QChar letter : name.toLower().normalized(QString::NormalizationForm_D)) {
        if (letter.isLetterOrNumber() || letter == ' ')
            key += Plain.value(letter, letter);
    }
    return key;
}
