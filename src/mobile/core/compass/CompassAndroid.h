#pragma once

#include "platform/base/SoleInstance.h"

#include <QObject>
#include <QtNumeric>

/// The device's heading, on both platforms. The sensor is read only while a screen asks for it
/// and the application is in the foreground.
class CompassAndroid : public QObject, public SoleInstance<CompassAndroid>
{
    Q_OBJECT

public:
    CompassAndroid();

    static CompassAndroid *e() { return instance(); }

    static bool recordCompass() { return e()->m_requested; }
    static void setRecordCompass(bool record);
    /// Minus the last heading, in degrees; not a number before the first reading.
    static double azimuth() { return e()->m_azimuth; }

signals:
    void compassChanged();

private:
    void read(const QString &text);

    bool m_requested = false;
    double m_azimuth = qQNaN();
};
