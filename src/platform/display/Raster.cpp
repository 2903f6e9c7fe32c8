#include "platform/display/Raster.h"

#include "platform/base/Background.h"
#include "platform/display/DisplayObject.h"

#include <QCache>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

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

/// The parts of a whole in which two pixels are mixed: 8 bits, so that a channel times a weight fits in 16.
constexpr quint32 WeightParts = 256;

/// `one` and `other`, premultiplied, mixed with `weight` of WeightParts parts of `other`.
inline quint32 mix(quint32 one, quint32 other, quint32 weight)
{
    constexpr quint32 Channels = 0x00ff00ff;
    const quint32 keep = WeightParts - weight;
    const quint32 blueRed = (((one & Channels) * keep + (other & Channels) * weight) >> 8) & Channels;
    const quint32 greenAlpha = (((one >> 8) & Channels) * keep + ((other >> 8) & Channels) * weight) & ~Channels;
    return blueRed | greenAlpha;
}

/// Where a sample falls between two pixels of a row or column of `length`: the two, and the second's parts.
struct Between
{
    int first;
    int second;
    quint32 weight;
};

inline Between between(qreal at, int length)
{
    const qreal centred = at - 0.5;
    const int first = int(std::floor(centred));
    const auto weight = quint32(std::lround((centred - first) * WeightParts));
    return {std::clamp(first, 0, length - 1), std::clamp(first + 1, 0, length - 1), std::min(weight, WeightParts)};
}

/// A place along a row or column of pixels in fixed point, so that the samples of a column are found by adding
/// whole numbers, with no rounding of a real number for each pixel.
using Fixed = qint64;
constexpr int FractionBits = 32;
constexpr Fixed OnePixel = Fixed(1) << FractionBits;
constexpr Fixed HalfPixel = OnePixel / 2;

Fixed toFixed(qreal pixels)
{
    return Fixed(std::llround(pixels * OnePixel));
}

/// As between(), for a place measured from the centre of the first pixel.
inline Between between(Fixed centred, int length)
{
    constexpr int WeightShift = FractionBits - 8; // WeightParts is 2 to the 8th
    constexpr Fixed HalfWeight = Fixed(1) << (WeightShift - 1);
    const auto first = int(centred >> FractionBits); // rounded down, below zero too
    const auto weight = quint32(((centred & (OnePixel - 1)) + HalfWeight) >> WeightShift);
    return {std::clamp(first, 0, length - 1), std::clamp(first + 1, 0, length - 1), weight};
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

// Seen through such a matrix, the column at x of the new picture shows the picture's column u(x), whose rows are
// spread evenly from v(x, 0) by a step s(x). So the division of the projection is made once for each column.
std::optional<Raster> projectedAlongColumns(const Raster &picture, const QTransform &matrix, qreal pixelsPerUnit)
{
    if (picture.image.isNull() || pixelsPerUnit <= 0 || picture.area.isEmpty())
        return {};
    bool invertible = false;
    const QTransform toOwn = matrix.inverted(&invertible);
    if (!invertible)
        return {};
    const QRectF area = onWholePixels(matrix.mapRect(picture.area), pixelsPerUnit);
    const QSize size(qRound(area.width() * pixelsPerUnit), qRound(area.height() * pixelsPerUnit));
    const QImage source = picture.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QSize from = source.size();
    // From the pixels of the new picture to those of the picture.
    const QTransform toSource = QTransform::fromScale(1 / pixelsPerUnit, 1 / pixelsPerUnit)
        * QTransform::fromTranslate(area.left(), area.top()) * toOwn
        * QTransform::fromTranslate(-picture.area.left(), -picture.area.top())
        * QTransform::fromScale(from.width() / picture.area.width(), from.height() / picture.area.height());

    // The columns must hold to a hundredth of a pixel over the whole height.
    constexpr qreal Tolerance = 0.01;
    if (std::abs(toSource.m23()) * size.height() > Tolerance * std::abs(toSource.m33())
        || std::abs(toSource.m21()) * size.height() > Tolerance * std::abs(toSource.m33()))
        return {};

    struct Column
    {
        Between across;
        Fixed top; // the picture's row at the centre of the first row, from the centre of its first row
        Fixed step;
        bool shown;
    };
    QList<Column> columns(size.width());
    for (int x = 0; x < size.width(); ++x) {
        const qreal centre = x + 0.5;
        const qreal w = toSource.m13() * centre + toSource.m33();
        const qreal u = (toSource.m11() * centre + toSource.dx()) / w;
        const qreal step = toSource.m22() / w;
        const qreal top = (toSource.m12() * centre + toSource.dy()) / w + step / 2;
        columns[x] = {between(u, from.width()), toFixed(top - 0.5), toFixed(step), w > 0 && u >= 0 && u < from.width()};
    }

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const auto *pixels = reinterpret_cast<const quint32 *>(source.constBits());
    const qsizetype stride = source.bytesPerLine() / 4;
    const Fixed below = from.height() * OnePixel - HalfPixel; // the first place below the picture's last row
    inBands(size.height(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                const Column &column = columns[x];
                const Fixed v = column.top + column.step * y;
                if (!column.shown || v < -HalfPixel || v >= below) {
                    line[x] = 0;
                    continue;
                }
                const Between down = between(v, from.height());
                const quint32 *upper = pixels + down.first * stride;
                const quint32 *lower = pixels + down.second * stride;
                const Between &across = column.across;
                line[x] = mix(mix(upper[across.first], upper[across.second], across.weight),
                              mix(lower[across.first], lower[across.second], across.weight), down.weight);
            }
        }
    });
    image.setDevicePixelRatio(pixelsPerUnit);
    return Raster{image, area};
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
