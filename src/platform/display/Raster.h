#pragma once

#include <QImage>

#include <optional>

class DisplayObject;

/// A picture of part of a display object, and the place that it covers there.
struct Raster
{
    QImage image;
    QRectF area;
};

/// Renders `area`, widened to whole pixels, so that the picture shows pixel for pixel at that scale.
Raster rasterize(const DisplayObject &object, const QRectF &area, qreal pixelsPerUnit);

/// `picture` seen through `matrix`, as an upright picture of the place that it then covers, drawn as the scene
/// graph draws it, so that it shows pixel for pixel at that scale.
Raster projected(const Raster &picture, const QTransform &matrix, qreal pixelsPerUnit);

/// As projected(), within two levels of a channel, but several times quicker, for a matrix that turns the picture
/// about an upright axis alone, as a card turns in a cover flow: every column then stays a column, evenly
/// stretched. None for any other matrix.
std::optional<Raster> projectedAlongColumns(const Raster &picture, const QTransform &matrix, qreal pixelsPerUnit);

/// `source` stretched to `size`. The corners around the centre `cell` keep their size, or shrink in
/// proportion where they do not fit. A picture too small to hold the cell gives a transparent one.
QImage nineSlice(const QImage &source, const QRect &cell, QSize size);

/// `image` halved until plain smoothing can draw it at `scale` without sparkle. Halvings are cached.
QImage reducedFor(const QImage &image, qreal scale);
