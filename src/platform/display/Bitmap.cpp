/*
 * Shows an image reduced to the pixels it covers. A new image or size goes through redraw, which
 * puts the reduction off until the next frame, while paint reduces for its own painter. The
 * nine-slice kind rebuilds its image from the kept source.
 */
#include "platform/display/Bitmap.h"

#include "platform/base/Background.h"
#include "platform/display/Raster.h"
#include "platform/display/SceneItem.h"

#include <QPainter>

Bitmap::Bitmap(const QImage &image)
{
    setImage(image);
}

Bitmap::~Bitmap()
{
    releaseInBackground(std::move(m_image));
}

void Bitmap::setImage(const QImage &image)
{
    m_image = image;
    redraw();
}

void Bitmap::setSize(QSizeF size)
{
    // A null image measures 0 by 0, and the scale below divides by that.
    if (m_image.isNull())
        return;
    const QSizeF own = m_image.deviceIndependentSize();
    setScale(size.width() / own.width(), size.height() / own.height());
    redraw();
}

Bitmap *Bitmap::centreOn(QPointF point)
{
    setPos(point - QPointF(width(), height()) / 2);
    return this;
}

void Bitmap::redraw()
{
    item()->drawBeforeNextFrame(
        [this] { item()->showImage(reducedFor(m_image, pixelScale() / m_image.devicePixelRatio()), bounds()); });
    changed();
}

void Bitmap::paint(QPainter &painter) const
{
    // Root of the area factor: doubling both sides gives determinant 4, so scale 2. Mirroring
    // makes it negative, hence the abs.
    const qreal scale = std::sqrt(std::abs(painter.transform().determinant()));
    painter.drawImage(bounds(), reducedFor(m_image, scale / m_image.devicePixelRatio()));
}

NineSliceBitmap::NineSliceBitmap(const QImage &source, const QRect &cell)
    : Bitmap(source)
    , m_source(source)
    , m_cell(cell)
{
}

void NineSliceBitmap::resize(QSizeF size)
{
    // Whole pixels are compared: going from 100 to 100.4 rebuilds nothing.
    if (size.toSize() != image().size())
        setImage(nineSlice(m_source, m_cell, size.toSize()));
}
