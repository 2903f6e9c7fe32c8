/*
 * Turns a place in degrees into a point of the picture, scaled from kilometres and shifted to the
 * origin.
 */
#include "maps/Projection.h"

#include <QtMath>

QPointF Projection::map(QPointF place) const
{
    constexpr double EarthRadiusKm = 6371;
    constexpr double AtAntipode = 1e-9;

    const double east = qDegreesToRadians(place.x() - centre.x());
    const double lat = qDegreesToRadians(place.y());
    const double lat0 = qDegreesToRadians(centre.y());
    const double cosDistance = qSin(lat0) * qSin(lat) + qCos(lat0) * qCos(lat) * qCos(east);
    // At the antipode 1 + cosDistance reaches 0; the floor keeps the stretch finite.
    const double stretch = qSqrt(2 / std::max(1 + cosDistance, AtAntipode));
    // The second coordinate is negated, since y grows downwards in a picture.
    const QPointF onUnitSphere(qCos(lat) * qSin(east), qSin(lat0) * qCos(lat) * qCos(east) - qCos(lat0) * qSin(lat));
    return origin + onUnitSphere * stretch * EarthRadiusKm * unitsPerKm;
}
