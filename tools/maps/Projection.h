#pragma once

#include <QPointF>

/// Lambert's azimuthal equal-area projection. Places are (longitude, latitude) in degrees.
struct Projection
{
    QPointF centre;
    QPointF origin; ///< where the centre is drawn
    double unitsPerKm = 1;

    QPointF map(QPointF place) const;
};
