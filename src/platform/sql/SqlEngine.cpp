#include "platform/sql/SqlEngine.h"

#include "platform/base/Logging.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

struct Outcome
{
    std::optional<Rows> rows;
    QString error;
};

/// The engine's own words where it has some, as "no such table: LANGUAGES"; the driver's otherwise.
QString describe(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// The worker is one thread, so one connection at a time; a check on another thread takes a name of its own.
Outcome run(const SqlEngine::Statement &statement, const QString &connection = "worker")
{
    const auto removeConnection = qScopeGuard([&] { QSqlDatabase::removeDatabase(connection); });
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
    database.setConnectOptions("QSQLITE_OPEN_READONLY");
    database.setDatabaseName(statement.file);
    if (!database.open())
        return {{}, describe(database.lastError())};

    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(statement.sql))
        return {{}, describe(query.lastError())};
    for (const auto &[placeholder, value] : statement.parameters.asKeyValueRange())
        query.bindValue(placeholder, value);
    query.exec();

    Rows rows;
    const QSqlRecord columns = query.record();
    while (query.next()) {
        Row &row = rows.emplace_back();
        for (int i = 0; i < columns.count(); ++i)
            row.insert(columns.fieldName(i), query.isNull(i) ? QVariant() : query.value(i));
    }
    if (query.lastError().isValid())
        return {{}, describe(query.lastError())};
    return {rows, {}};
}

} // namespace

SqlEngine::SqlEngine()
{
    m_worker.setMaxThreadCount(1);
}

SqlEngine::~SqlEngine()
{
    m_worker.clear();
    m_worker.waitForDone();
}

QString SqlEngine::problemWith(const QString &file) const
{
    if (!QFileInfo(file).isFile())
        return "it is missing";
    // Reads every page, so a file that was cut short or overwritten is found before anything relies on it.
    const Outcome check = run({file, "PRAGMA quick_check"}, "check");
    if (!check.rows)
        return check.error;
    if (const QString verdict = check.rows->value(0).value("quick_check").toString(); verdict != "ok")
        return verdict;
    // SQLite takes an empty file for an empty database.
    const Outcome tables = run({file, "SELECT count(*) AS tables FROM sqlite_master"}, "check");
    if (!tables.rows || tables.rows->value(0).value("tables").toInt() == 0)
        return "it holds no table";
    // A sound file may still lack a table or a column that a later statement names, and the screens would wait
    // for its answer forever.
    for (const Table &table : m_expected) {
        const QString sql = QString("SELECT %1 FROM %2 LIMIT 1").arg(table.columns, table.name);
        const Outcome rows = run({file, sql}, "check");
        if (!rows.rows)
            return rows.error.contains(table.name) ? rows.error : rows.error + " in " + table.name;
        if (table.needsRows && rows.rows->isEmpty())
            return "it holds no row in " + table.name;
    }
    return {};
}

void SqlEngine::execute(const Statement &statement, const Reply &reply)
{
    ++m_running;
    m_worker.start([this, statement, reply] {
        const auto deliver = [this, statement, reply, outcome = run(statement)] {
            --m_running;
            if (!outcome.rows) {
                qCWarning(lcSql).noquote() << statement.file + ':' << outcome.error << "in" << statement.sql;
                emit failed(statement.file, outcome.error);
            }
            reply(outcome.rows);
        };
        QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
    });
}
