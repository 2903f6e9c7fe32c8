/*
 * Relays the device's heading sensor to screens: a request switches the sensor on or off,
 * deactivation suspends it, activation restores what was last requested, and each reading ends in
 * compassChanged().
 */
#include "mobile/core/compass/CompassAndroid.h"

#include "platform/device/Device.h"

namespace {

HeadingSensor &sensor()
{
    return Device::instance()->headingSensor();
}

} // namespace

CompassAndroid::CompassAndroid()
{
    connect(&sensor(), &HeadingSensor::reading, this, &CompassAndroid::read);
    connect(Device::instance(), &Device::deactivated, this, [] { sensor().setRegistered(false); });
    connect(Device::instance(), &Device::activated, this, [this] { sensor().setRegistered(m_requested); });
}

void CompassAndroid::setRecordCompass(bool record)
{
    sensor().setRegistered(record);
    e()->m_requested = record;
}

void CompassAndroid::read(const QString &text)
{
    if (!sensor().isRegistered())
        return;
    const QString field = text.section('&', 0, 0).trimmed();
    bool isNumber = true;
    // An empty field counts as 0, while text that is no number gives NaN: "90&5" becomes -90.
    const double heading = field.isEmpty() ? 0 : field.toDouble(&isNumber);
    m_azimuth = isNumber ? -heading : qQNaN();
    emit compassChanged();
}
