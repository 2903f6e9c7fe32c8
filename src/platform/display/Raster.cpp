#include "platform/display/Raster.h"

#include "platform/display/DisplayObject.h"

#include <QCache>
#include <QPainter>

#include <array>

namespace {

/// The four lines that cut one axis into three pieces.
std::array<int, 4> cuts(int length, int before, int after)
{
    if (const int corners = before + after; corners > length) {
        before = before * length / corners;
        after = length - before;
    }
    return {0, before, length - after, length};
}

/// `area` widened to whole pixels.
QRectF onWholePixels(const QRectF &area, qreal pixelsPerUnit)
{
    const QTransform toPixels = QTransform::fromScale(pixelsPerUnit, pixelsPerUnit);
    constexpr qreal Noise = 1e-6; // an edge that lies on a whole pixel stays there
    const QRect pixels = toPixels.mapRect(area).adjusted(Noise, Noise, -Noise, -Noise).toAlignedRect();
    return toPixels.inverted().mapRect(QRectF(pixels));
}

} // namespace

Raster rasterize(const DisplayObject &object, const QRectF &area, qreal pixelsPerUnit)
{
    if (area.isEmpty() || pixelsPerUnit <= 0)
        return {};
    const QRectF aligned = onWholePixels(area, pixelsPerUnit);
    return {object.render(aligned, pixelsPerUnit), aligned};
}

Raster projected(const Raster &picture, const QTransform &matrix, qreal pixelsPerUnit)
{
    if (picture.image.isNull() || pixelsPerUnit <= 0)
        return {};
    const QRectF area = onWholePixels(matrix.mapRect(picture.area), pixelsPerUnit);
    QImage image(qRound(area.width() * pixelsPerUnit), qRound(area.height() * pixelsPerUnit),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // As the scene graph: smoothed, with no smoothing of the edges.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(matrix * QTransform::fromTranslate(-area.left(), -area.top())
                             * QTransform::fromScale(pixelsPerUnit, pixelsPerUnit));
        painter.drawImage(picture.area, picture.image);
    }
    image.setDevicePixelRatio(pixelsPerUnit);
    return {image, area};
}

QImage nineSlice(const QImage &source, const QRect &cell, QSize size)
{
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    if (result.isNull() || !source.rect().contains(cell) || source.size() == QSize(1, 1))
        return result;

    const int right = source.width() - cell.x() - cell.width();
    const int bottom = source.height() - cell.y() - cell.height();
    const auto fromX = cuts(source.width(), cell.x(), right);
    const auto fromY = cuts(source.height(), cell.y(), bottom);
    const auto toX = cuts(size.width(), cell.x(), right);
    const auto toY = cuts(size.height(), cell.y(), bottom);
    const auto piece = [](const auto &xs, const auto &ys, size_t column, size_t row) {
        return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    };

    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const QRect from = piece(fromX, fromY, column, row);
            const QRect to = piece(toX, toY, column, row);
            if (!from.isEmpty() && !to.isEmpty())
                painter.drawImage(to, source, from);
        }
    }
    return result;
}

QImage reducedFor(const QImage &image, qreal scale)
{
    constexpr qreal SmallestSmoothScale = 0.45;
    constexpr qsizetype CacheBytes = 16 << 20;
    static QCache<qint64, QImage> halves(CacheBytes);

    if (scale >= SmallestSmoothScale || image.width() < 2 || image.height() < 2)
        return image;
    if (const QImage *half = halves.object(image.cacheKey()))
        return reducedFor(QImage(*half), scale * 2);
    const QImage half = image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    halves.insert(image.cacheKey(), new QImage(half), half.sizeInBytes());
    return reducedFor(half, scale * 2);
}
