#include "bench/Bench.h"
#include "support/ModelHarness.h"

#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

constexpr int Rounds = 200;

void runDirectly(const SqlEngine::Statement &statement)
{
    const QString connection = "direct";
    const auto removeConnection = qScopeGuard([&] { QSqlDatabase::removeDatabase(connection); });
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
    database.setDatabaseName(statement.file);
    database.open();
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(statement.sql);
    for (const auto &[placeholder, value] : statement.parameters.asKeyValueRange())
        query.bindValue(placeholder, value);
    for (query.exec(); query.next();) { }
}

double ratioIn(ModelHarness &models, quint32 country)
{
    models.chooseLocation(country);
    if (!models.calculate())
        throw std::runtime_error("no figures for country " + std::to_string(country));

    QEventLoop loop;
    QObject::connect(CalculatorModel::calc(), &CalculatorModel::calculated, &loop, &QEventLoop::quit);
    QList<double> throughModels;
    QList<double> direct;
    for (int round = 0; round < Rounds; ++round) { // in turns, so that both meet the same load
        models.sql().statements.clear();
        throughModels << millisecondsOf([&] {
            ApplicationModel::setCurrentWindowType(WindowType::Single + round % 2);
            loop.exec();
        });
        direct << millisecondsOf([&] { std::ranges::for_each(models.sql().statements, runDirectly); });
    }
    return median(throughModels) / median(direct);
}

/// The time from a setter to calculated(), over that of the same statements run directly, each on a fresh
/// connection: the worst of the four roads. It should stay below 3.
const Measure CalculationRatio("calculation_ratio", [] {
    ModelHarness models;
    double worst = 0;
    for (const quint32 country : {CountryId::France, CountryId::Belgium, CountryId::India, CountryId::Egypt})
        worst = std::max(worst, ratioIn(models, country));
    return worst;
});

} // namespace
