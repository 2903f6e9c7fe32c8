#pragma once

#include "mobile/app/vo/Records.h"
#include "platform/base/SoleInstance.h"
#include "platform/time/Clock.h"

#include <QtNumeric>

/// Finds the country, region and nearest city from the device's position, through a geocoding and a
/// distance service. A screen drives its two steps; either may end in one of the two errors.
class AutoLocatorModel : public QObject, public SoleInstance<AutoLocatorModel>
{
    Q_OBJECT

public:
    static AutoLocatorModel *loc() { return instance(); }

    /// Ends with latlongFound(). An error can come before the call returns.
    void autolocate();
    /// Stores and applies the location, and ends with locationFound(); locationInit() follows.
    void findLocation();

    /// Not a number before the first fix and after a search that succeeded.
    static double lat() { return loc()->m_latitude; }
    static double long_() { return loc()->m_longitude; }

signals:
    void latlongFound();
    void locationFound();
    void connectionError();
    void locationError();

private:
    struct Search
    {
        Ref<Country> country;
        Ref<Region> region;
        RefList<City> unmeasured;
        Ref<City> nearest;
        double nearestDistance = 0;
    };
    using Query = QList<std::pair<QString, QString>>;

    void endWait(bool hasPosition);
    void fail(void (AutoLocatorModel::*error)());
    QString positionText() const;
    void ask(const QString &service, Query query, const std::function<void(const QByteArray &)> &then);
    void findCountry(const QByteArray &answer);
    void findRegion(const QStringList &codes);
    void loadCities();
    void measureNextCity();
    void applyLocation();

    double m_latitude = qQNaN();
    double m_longitude = qQNaN();
    Search m_search;
    Lifetime m_step;
};
