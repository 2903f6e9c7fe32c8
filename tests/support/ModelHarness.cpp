/*
 * Starts the models on a fake device and drives them by calling a model, settling the database and
 * checking that the expected signal came. The constructor prepares an installation and a settings
 * store in the temporary folder, then start() builds the platform, globals and models and runs the
 * loading chain. WatchedSqlEngine sits between the models and the database, so tests can read the
 * statements and reorder the answers.
 */
#include "support/ModelHarness.h"

#include "platform/net/Tracker.h"

#include <QDir>

namespace {

using App = ApplicationModel;

/// Whether `signal` has come by the time the database has answered everything that `action` led to.
template<class Sender, class Signal>
bool endsWith(const Sender *sender, Signal signal, const std::function<void()> &action)
{
    // Listening starts before the action, so a signal sent during the call itself is heard. The
    // context ends the connection on return, before `heard` goes.
    bool heard = false;
    QObject context;
    once(sender, signal, &context, [&] { heard = true; });
    action();
    settle();
    return heard;
}

void require(bool condition, const QString &problem)
{
    if (!condition)
        throw std::runtime_error(problem.toStdString());
}

} // namespace

void WatchedSqlEngine::execute(const Statement &statement, const Reply &reply)
{
    statements << statement;
    if (!m_holding)
        return SqlEngine::execute(statement, reply);
    // The statement still runs at once and only its answer waits. The closure copies the reply and
    // the rows, as both must outlast this call.
    const auto keep = [this, reply](const std::optional<Rows> &rows) { m_held << [=] { reply(rows); }; };
    SqlEngine::execute(statement, {this, keep});
}

void WatchedSqlEngine::release(Order order)
{
    // Settling first brings in answers still under way. Holding stays on during the loop, so
    // answers to follow-up statements queue too: with A and B held, newest first delivers B, then
    // any C that B led to, then A. Each answer leaves the list before it runs, as running it may
    // add others.
    for (settle(); !m_held.isEmpty(); settle())
        (order == Order::NewestFirst ? m_held.takeLast() : m_held.takeFirst())();
    m_holding = false;
}

void WatchedSqlEngine::releaseOne()
{
    settle();
    require(!m_held.isEmpty(), "No answer is held");
    m_held.takeFirst()();
    // Lets the answers to follow-up statements arrive in the queue, ready for the next call.
    settle();
}

ModelHarness::ModelHarness(ModelSetup setup)
    : m_setup(std::move(setup))
{
    const QDir folder(m_folder.path());
    folder.mkpath("install/assets");
    folder.mkpath("install/products");
    const QString database = folder.filePath("install/myDB.db");
    if (m_setup.database.isEmpty()) {
        const QFileInfo file(m_setup.databaseFile.isEmpty() ? builtInstallPath("myDB.db") : m_setup.databaseFile);
        // The file is linked rather than copied. The path must be absolute, since a relative one
        // would be resolved from the link's own folder.
        require(file.isFile() && QFile::link(file.absoluteFilePath(), database), "Cannot read " + file.filePath());
    } else {
        createDatabase(database, m_setup.database);
    }
    {
        // The enclosing block destroys the store, and so writes it out, before start() runs.
        QSettings store(folder.filePath("storage/nrvv2.ini"), QSettings::IniFormat);
        for (const auto &[key, value] : m_setup.store.asKeyValueRange())
            store.setValue(key, value);
    }
    start();
}

// Reverse order of declaration takes the models, the globals and then the platform, just as stop()
// does.
ModelHarness::~ModelHarness() = default;

void ModelHarness::start()
{
    const DeviceProfile profile{
        .position = m_setup.position,
        .installDir = m_folder.filePath("install"),
        .storageDir = m_folder.filePath("storage"),
    };
    // Each start gets a new engine, so a restart drops recorded statements, held answers and the
    // holding state.
    m_platform = std::make_unique<Platform>(std::make_unique<FakeDevice>(profile), Clock::Mode::Manual,
                                            std::make_unique<WatchedSqlEngine>());
    m_globals = std::make_unique<Globals>(configOf(m_setup.config));
    m_models = std::make_unique<Models>();
    const QString problem =
        Globals::initApp(Globals::config().serviceUrl(Config::GatewayHost, "/webtool/amfphp/gateway.php"), "myDB.db");
    require(problem.isEmpty(), problem);
    QObject::connect(Globals::tracker(), &Tracker::tracked, [this](const QString &line) { m_analytics << line; });

    // Each step settles and must have sent its signal before the next begins, so a failure names
    // the step that broke the chain.
    require(endsWith(App::app(), &App::ready, [] { App::app()->checkVersion(); }), "Never ready");
    require(endsWith(App::app(), &App::languageInit, [] { App::app()->initLang(); }), "No language was loaded");
    require(endsWith(App::app(), &App::locationInit, [] { App::app()->initLoc(); }), "No location was loaded");
    require(endsWith(PacksModel::p(), &PacksModel::loaded, [] { PacksModel::p()->loadBenefits(); }),
            "No benefits were loaded");
    loadPacks();
}

void ModelHarness::stop()
{
    m_models.reset();
    m_globals.reset();
    m_platform.reset();
}

void ModelHarness::restart()
{
    stop();
    start();
}

void ModelHarness::chooseLocation(quint32 countryId, quint32 regionId)
{
    const Ref<Country> country = findById(App::countries(), countryId);
    require(country != nullptr, QString("There is no country %1").arg(countryId));
    App::app()->setCountry(country);
    // The answers for the new country must be in before its regions are searched below.
    settle();
    if (regionId != 0) {
        const Ref<Region> region = findById(App::regions(), regionId);
        require(region != nullptr, QString("Country %1 has no region %2").arg(countryId).arg(regionId));
        App::app()->setRegion(region);
        settle();
        App::app()->setDefaults();
    }
    loadPacks();
}

void ModelHarness::loadPacks()
{
    require(endsWith(PacksModel::p(), &PacksModel::loaded, [] { PacksModel::p()->loadPacks(); }),
            "No packs were loaded");
}

std::optional<Figures> ModelHarness::calculate()
{
    CalculatorModel *calculator = CalculatorModel::calc();
    // Figures are read only if this run sent the signal, so those of an earlier run are never
    // returned for it. Unlike the loading steps, silence is a valid outcome here and does not
    // throw.
    if (endsWith(calculator, &CalculatorModel::calculated, [=] { calculator->calculate(); }))
        return CalculatorModel::figures();
    return {};
}

PerFacade<quint32> ModelHarness::products()
{
    PerFacade<quint32> ids{};
    for (const Facade::Index facade : Facade::All)
        ids[facade] = idOf(CalculatorModel::result(facade));
    return ids;
}

void ModelHarness::advance(Milliseconds span)
{
    m_platform->clock.advance(span);
    settle();
}
