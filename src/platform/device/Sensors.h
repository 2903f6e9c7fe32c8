#pragma once

#include "platform/time/Clock.h"

#include <optional>

class QCompass;
class QGeoPositionInfoSource;

struct GeoPosition
{
    double latitude = 0;
    double longitude = 0;
};

/// The compass. On a device without one, registering does no harm and no reading comes.
class HeadingSensor : public QObject
{
    Q_OBJECT

public:
    /// A `fixed` heading is reported once after each registration, in place of the hardware's.
    explicit HeadingSensor(std::optional<qreal> fixed);

    bool isRegistered() const { return m_registered; }
    void setRegistered(bool registered);

signals:
    /// The heading in degrees as a decimal number; further fields may follow after an "&".
    void reading(const QString &text);

private:
    std::optional<qreal> m_fixed;
    Timer m_fixedReport;
    QCompass *m_compass = nullptr;
    bool m_registered = false;
};

/// The position sensor.
class PositionSensor : public QObject
{
    Q_OBJECT

public:
    /// A `fixed` position is reported at the asked interval, in place of the hardware's.
    explicit PositionSensor(std::optional<GeoPosition> fixed);

    /// False when there is no sensor, or the user has not allowed its use.
    bool start(Milliseconds interval);
    void stop();

signals:
    void updated(GeoPosition position);
    /// The user or the system turned the request down after start().
    void refused();

private:
    std::optional<GeoPosition> m_fixed;
    Timer m_fixedReports;
    QGeoPositionInfoSource *m_source = nullptr;
};
