/*
 * Reports heading and position either from fixed values, by timer, or from Qt's sensors, through
 * the same signals. The hardware objects are made at first use and then kept, so a device with
 * fixed values never creates them.
 */
#include "platform/device/Sensors.h"

#include <QCompass>
#include <QGeoPositionInfoSource>

HeadingSensor::HeadingSensor(std::optional<qreal> fixed)
    : m_fixed(fixed)
{
}

void HeadingSensor::setRegistered(bool registered)
{
    // Stores the new state and compares the old one: registering twice changes nothing and brings
    // no second fixed report.
    if (std::exchange(m_registered, registered) == registered)
        return;
    if (m_fixed) {
        m_fixedReport.stop();
        if (registered)
            m_fixedReport.start(0ms, this, [this] { emit reading(QString::number(*m_fixed)); });
        return;
    }
    // Connected once, when it is made; later registrations only start and stop it, so no reading
    // is reported twice.
    if (!m_compass) {
        m_compass = new QCompass(this);
        connect(m_compass, &QCompass::readingChanged, this,
                [this] { emit reading(QString::number(m_compass->reading()->azimuth())); });
    }
    if (registered)
        m_compass->start();
    else
        m_compass->stop();
}

PositionSensor::PositionSensor(std::optional<GeoPosition> fixed)
    : m_fixed(fixed)
{
}

bool PositionSensor::start(Milliseconds interval)
{
    if (m_fixed) {
        m_fixedReports.repeat(interval, this, [this] { emit updated(*m_fixed); });
        return true;
    }

    using Source = QGeoPositionInfoSource;
    // Where no source could be made the pointer stays null, and the next start() tries again.
    if (!m_source) {
        m_source = Source::createDefaultSource(this);
        if (!m_source)
            return false;
        connect(m_source, &Source::positionUpdated, this, [this](const QGeoPositionInfo &info) {
            emit updated({info.coordinate().latitude(), info.coordinate().longitude()});
        });
        connect(m_source, &Source::errorOccurred, this, [this](Source::Error error) {
            // Other errors, such as an update that timed out, are not reported as a refusal.
            if (error == Source::AccessError || error == Source::ClosedError)
                emit refused();
        });
    }
    m_source->setUpdateInterval(int(interval.count()));
    m_source->startUpdates();
    // A refusal known by now gives false; one that comes later arrives as refused().
    return m_source->error() != Source::AccessError;
}

void PositionSensor::stop()
{
    m_fixedReports.stop();
    if (m_source)
        m_source->stopUpdates();
}
