#pragma once

#include "platform/base/SoleInstance.h"
#include "platform/device/Sensors.h"

#include <QSize>
#include <QUrl>

/// What the machine is, or what it stands for.
struct DeviceProfile
{
    enum class System { Android, Ios };

    QSize screen{1024, 768};
    qreal dpi = 132;
    System system = System::Android;
    std::optional<GeoPosition> position; ///< in place of a position sensor
    std::optional<qreal> heading;        ///< in place of a compass
    QString systemSettingsFile;          ///< in place of the iOS settings page
    QString installDir;
    QString storageDir;
};

/// The device as the application sees it: its facts, folders, sensors and life cycle.
/// What reaches outside the process is virtual, for tests to stand in for.
class Device : public QObject, public SoleInstance<Device>
{
    Q_OBJECT

public:
    explicit Device(DeviceProfile profile);

    QSize screenResolution() const { return m_profile.screen; }
    qreal screenDpi() const { return m_profile.dpi; }
    /// True on Android, false on iOS.
    static bool canListNetworkInterfaces();
    virtual bool hasActiveNetworkInterface(bool countLoopback) const;
    /// Starts the networkChanged() reports.
    virtual void watchNetwork();

    /// The read-only installation folder, and the private storage folder.
    QString installPath(const QString &name = {}) const;
    QString storagePath(const QString &name = {}) const;
    QString systemSettingsFile() const { return m_profile.systemSettingsFile; }

    HeadingSensor &headingSensor() { return m_headingSensor; }
    PositionSensor &positionSensor() { return m_positionSensor; }

    /// Hands the address to the browser, store, dialler or mail program. False when no program of the device takes it.
    virtual bool openUrl(const QUrl &url);
    /// Plays what it reads from `source`, one channel of 16-bit samples, for as long as the returned object lives.
    /// Null on a device that has no speaker.
    virtual std::unique_ptr<QObject> openSpeaker(QIODevice &source, int sampleRate);
    /// Ends the application; a status other than 0 tells the one that started it that something went wrong.
    virtual void quit(int exitStatus = 0);

signals:
    void activated();
    void deactivated();
    void networkChanged();

private:
    DeviceProfile m_profile;
    HeadingSensor m_headingSensor;
    PositionSensor m_positionSensor;
};
