#pragma once

#include "mobile/app/model/Models.h"
#include "mobile/core/Globals.h"
#include "support/TestEnvironment.h"

/// The real database engine, with a record of its statements and a way to make its answers late.
class WatchedSqlEngine : public SqlEngine
{
public:
    void execute(const Statement &statement, const Reply &reply) override;

    /// Keeps back the answers to the statements that start from now on.
    void hold() { m_holding = true; }
    /// Delivers what was kept back, and what that leads to, always the newest or always the oldest answer first.
    enum class Order { NewestFirst, OldestFirst };
    void release(Order order);
    /// Delivers the oldest answer that was kept back, and goes on holding.
    void releaseOne();

    QList<Statement> statements;

private:
    bool m_holding = false;
    QList<std::function<void()>> m_held;
};

/// How the models find the world when they start.
struct ModelSetup
{
    QString database;     ///< SQL to run on the empty schema
    QString databaseFile; ///< used when there is no SQL; with neither, the built installation's
    QVariantHash store;   ///< what an earlier run left in the settings store
    QHash<QString, QString> config;
    std::optional<GeoPosition> position;
};

/// Runs the models without a window, in a temporary folder, on a clock that only advance() moves.
/// Constructing it runs the start-up chain. Every action ends settled, and throws when it cannot be done.
class ModelHarness
{
public:
    explicit ModelHarness(ModelSetup setup = {});
    ~ModelHarness();

    /// The private storage outlives it.
    void restart();

    /// Chooses the place as the location screens do, and loads its packs. The house then has the region's
    /// defaults, as after the home screen. Region 0 stands for the country's first.
    void chooseLocation(quint32 country, quint32 region = 0);
    void loadPacks();
    /// Calculates for the present parameters. None when that ends without figures.
    std::optional<Figures> calculate();
    /// The ids of the proposed products, north to west; 0 where there is none.
    static PerFacade<quint32> products();

    void advance(Milliseconds span);
    FakeDevice &device() { return static_cast<FakeDevice &>(*m_platform->device); }
    WatchedSqlEngine &sql() { return static_cast<WatchedSqlEngine &>(*m_platform->sql); }
    /// The analytics calls since the last take, as "event CATEGORY|ACTION|LABEL".
    QStringList takeAnalytics() { return std::exchange(m_analytics, {}); }

private:
    void start();
    void stop();

    ModelSetup m_setup;
    QTemporaryDir m_folder;
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<Globals> m_globals;
    std::unique_ptr<Models> m_models;
    QStringList m_analytics;
};
