#pragma once

#include <QString>

/// The two maps services, which answer in XML from the cities of cities.tsv. A position is "LATITUDE,LONGITUDE".
namespace Maps {

/// The country and the region of the nearest city; no result far from every one.
QByteArray geocode(const QString &position);
/// From "CITY,COUNTRY" to a position, as the crow flies.
QByteArray distance(const QString &origin, const QString &position);

} // namespace Maps
