/*
 * Answers the application's questions about the machine from a profile given at construction, and
 * reaches the system through Qt for links, network state and sound. The profile's fixed heading
 * and position go on to the two sensors. Changes of the application's state come out as
 * activated() and deactivated(), those of the network as networkChanged() once watchNetwork() has
 * run.
 */
#include "platform/device/Device.h"

#include "platform/base/Logging.h"
#include "platform/sound/speaker/Speaker.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QNetworkInformation>
#include <QNetworkInterface>

Device::Device(DeviceProfile profile)
    : m_profile(std::move(profile))
    , m_headingSensor(m_profile.heading)
    , m_positionSensor(m_profile.position)
{
    // Null where the application object has no GUI; then no life cycle signals come.
    const auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return;
    // A window that has merely lost the focus is still on view, so it is not in the background.
    connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            emit activated();
        else if (state != Qt::ApplicationInactive)
            emit deactivated();
    });
}

bool Device::canListNetworkInterfaces()
{
    return instance()->m_profile.system == DeviceProfile::System::Android;
}

bool Device::hasActiveNetworkInterface(bool countLoopback) const
{
    // An interface must be both up and running to count.
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [&](const QNetworkInterface &each) {
        return each.flags().testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning)
            && (countLoopback || !each.flags().testFlag(QNetworkInterface::IsLoopBack));
    });
}

void Device::watchNetwork()
{
    if (QNetworkInformation::loadDefaultBackend()) {
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
                &Device::networkChanged);
    }
}

QString Device::installPath(const QString &name) const
{
    // An empty name gives the folder itself, and an absolute name comes back unchanged.
    return QDir(m_profile.installDir).absoluteFilePath(name);
}

QString Device::storagePath(const QString &name) const
{
    return QDir(m_profile.storageDir).absoluteFilePath(name);
}

bool Device::openUrl(const QUrl &url)
{
    const bool opened = QDesktopServices::openUrl(url);
    // Only the scheme is logged, which keeps the rest of the link out of the log.
    if (!opened)
        qCWarning(lcApp) << "No program on this device opens links of the kind" << url.scheme();
    return opened;
}

std::unique_ptr<QObject> Device::openSpeaker(QIODevice &source, int sampleRate)
{
    // QLibrary does not unload when it goes out of scope, so the code of the returned object stays
    // in memory.
    QLibrary library(installPath("lib/speaker"));
    const auto open = reinterpret_cast<decltype(&newSpeaker)>(library.resolve("newSpeaker"));
    if (!open)
        qCWarning(lcApp).noquote() << library.errorString();
    return std::unique_ptr<QObject>(open ? open(&source, sampleRate) : nullptr);
}

void Device::quit(int exitStatus)
{
    // This only tells the event loop to return; the caller's next lines still run.
    QCoreApplication::exit(exitStatus);
}
