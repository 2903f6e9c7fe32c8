/*
 * Starts the shared services and answers for them through static functions that work on the sole
 * Globals instance, which must therefore exist first. quickInitApp() measures the display, so
 * sizes, orientation and device class hold only after it. initApp() then creates the tracker,
 * prepares the private storage, loads the reseller settings and checks the database; tracking
 * calls need the tracker made there. Problems come back as texts, where an empty one means
 * success.
 */
#include "mobile/core/Globals.h"

#include "mobile/core/compass/CompassAndroid.h"
#include "platform/base/Logging.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/net/Http.h"
#include "platform/net/Tracker.h"
#include "platform/sql/SqlEngine.h"

#include <QFileInfo>
#include <QHostAddress>

namespace {

bool isOnThisMachine(const QUrl &url)
{
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

} // namespace

Globals::Globals(Config config)
    : m_config(std::move(config))
{
}

// Defined here, where Tracker and CompassAndroid are complete types; the header only declares
// them, and their unique_ptr members could not be destroyed there.
Globals::~Globals() = default;

// The scale factor is taken from the stage's height at this moment. Later resizes change the size
// in design units but not the factor.
void Globals::quickInitApp(Stage *stage)
{
    const Device *device = Device::instance();
    e()->m_metrics = ScreenMetrics::of(device->screenResolution(), device->screenDpi(), stage->size().height());

    // Pixels divided by the factor give design units: a stage of 800 x 480 at factor 0.5 measures
    // 1600 x 960.
    const auto measure = [stage] {
        e()->m_appSize = QSizeF(stage->size()) / scaleFactor();
        emit e()->resized();
    };
    connect(stage, &Stage::resized, e(), measure);
    // The first measurement is made by hand, so that the size is known without waiting for a
    // resize.
    measure();
}

QString Globals::initApp(const QUrl &gateway, const QString &dbPath, const QString &gaTrackID,
                         const QString & /* no push messaging is set up */)
{
    Globals *self = e();
    // Where interfaces cannot be listed, online() relies on the last probe instead. The connection
    // is made before the watch starts, so that no change is missed.
    if (!Device::canListNetworkInterfaces()) {
        connect(Device::instance(), &Device::networkChanged, self, &Globals::probeNetwork);
        Device::instance()->watchNetwork();
    }
    self->m_tracker = std::make_unique<Tracker>(QUrl(config().value(Config::AnalyticsAddress)), gaTrackID);
    self->m_gateway = gateway;
    self->m_dbPath = dbPath;
    self->m_compass = std::make_unique<CompassAndroid>();

    if (!Storage::prepare())
        return "The data folder " + Device::instance()->storagePath() + " cannot be written.";
    SettingsStore store = sharedData();
    // Anything but 1 under the marker, a missing one included, leads to the first load.
    QString problem = store.value(StoreKey::FirstRun).toInt() == 1 ? QString() : self->firstLoad(store);
    self->m_dealerSettings = DealerSettings::readFrom(store);
    // The database is checked only when the first load succeeded or was not due, so the earliest
    // problem is the one reported. The settings are read in either case.
    return problem.isEmpty() ? self->checkDatabase() : problem;
}

// The marker comes last, so that the next start repairs a copy that broke off. What a damaged settings file
// still held is kept.
QString Globals::firstLoad(SettingsStore &store) const
{
    // initApp() must have set m_dbPath before this. The first copy that fails ends the load with
    // its own message.
    for (const QString &name : {QString("assets"), QString("products"), m_dbPath}) {
        if (QString problem = Storage::copyFromInstallation(name); !problem.isEmpty())
            return problem;
    }
    DealerSettings().fillIn(store);
    if (!store.contains(StoreKey::Version))
        store.setValue(StoreKey::Version, 1);
    store.setValue(StoreKey::FirstRun, 1);
    return {};
}

// The private database holds nothing of the user's: it is a copy of the installation's, made again when it has
// gone missing or been damaged.
QString Globals::checkDatabase() const
{
    const Device *device = Device::instance();
    const QString copy = device->storagePath(m_dbPath);
    const QString copyProblem = SqlEngine::instance()->problemWith(copy);
    if (copyProblem.isEmpty())
        return {};
    const QString unusable = QString("The database %1 cannot be used: %2.").arg(copy, copyProblem);
    const QString original = device->installPath(m_dbPath);
    // When both paths lead to the same file there is nothing to restore from, and the problem is
    // final.
    if (QFileInfo(original) == QFileInfo(copy))
        return unusable;
    // The installation's file is checked before it is copied, so that one unusable database does
    // not replace another and the message can name both problems.
    if (const QString problem = SqlEngine::instance()->problemWith(original); !problem.isEmpty())
        return unusable + QString(" Nor can the installation's, %1: %2.").arg(original, problem);
    qCWarning(lcApp).noquote() << "The database" << copy << "cannot be used (" + copyProblem + ");"
                               << "it is copied again from the installation";
    return Storage::copyFromInstallation(m_dbPath);
}

SettingsStore Globals::sharedData()
{
    // Built once, on the first call: the seven keys of StoreKey and those of the reseller
    // settings. A new key in StoreKey has to be added here by hand.
    static const QStringList keys = [] {
        QStringList keys{StoreKey::FirstRun, StoreKey::Version, StoreKey::Language,      StoreKey::Country,
                         StoreKey::Region,   StoreKey::City,    StoreKey::HomeBackground};
        return keys + DealerSettings::storeKeys();
    }();
    return SettingsStore(SettingsName, keys);
}

Orientation Globals::orientation()
{
    // A square display counts as portrait.
    return appWidth() > appHeight() ? Orientation::Landscape : Orientation::Portrait;
}

void Globals::disableRotation()
{
    using Ratio = Stage::AspectRatio;
    if (isTablet())
        Stage::instance()->setAspectRatio(isLandscape() ? Ratio::Landscape : Ratio::Portrait);
}

void Globals::enableRotation()
{
    if (isTablet())
        Stage::instance()->setAspectRatio(Stage::AspectRatio::Any);
}

bool Globals::online()
{
    // This stays true until a first probe has ended.
    if (!Device::canListNetworkInterfaces())
        return e()->m_reachable;
    // Loopback is always up, so it is a data connection only where the services run on this machine.
    return Device::instance()->hasActiveNetworkInterface(isOnThisMachine(gateway()));
}

void Globals::probeNetwork()
{
    // Only whether a body arrived counts, not what it says.
    Http::get(QUrl(m_config.value(Config::OnlineTestAddress)),
              {m_probe.renew(), [this](const Http::Body &body) { m_reachable = body.has_value(); }});
}

void Globals::openLink(const QString &key)
{
    const QString address = config().value(key);
    // The enquiry address is configured without a scheme and gets "mailto:" here; the other
    // addresses are opened as they stand.
    if (address.isEmpty())
        qCWarning(lcApp).noquote() << "Nothing to open: the setting" << key << "is missing";
    else
        Device::instance()->openUrl(QUrl(key == Config::EnquiryAddress ? "mailto:" + address : address));
}

void Globals::trackPage(const QString &page)
{
    tracker()->trackPage(page);
}

void Globals::trackEvent(const QString &category, const QString &action, const QString &label, int value)
{
    // NoValue, which is -1, is passed on as no value at all, while 0 is reported as a number.
    tracker()->trackEvent(category, action, label, value == NoValue ? std::nullopt : std::optional(value));
}
