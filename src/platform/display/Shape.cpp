/*
 * Boxes hand their rectangle straight to the scene item, while drawings are rasterized from
 * paint() shortly before a frame. Shapes collect figures and grow their bounds, then ask for that
 * redraw.
 */
#include "platform/display/Shape.h"

#include "platform/display/Raster.h"
#include "platform/display/SceneItem.h"

#include <QPainter>

QColor rgb(QRgb color, qreal alpha)
{
    // fromRgb() ignores the top byte, so opacity comes from `alpha` alone.
    QColor result = QColor::fromRgb(color);
    result.setAlphaF(float(alpha));
    return result;
}

Box::Box(const QRectF &rect, const QColor &color)
    : m_color(color)
{
    // Needs m_color already set, as it passes the colour on.
    setRect(rect);
}

void Box::setRect(const QRectF &rect)
{
    m_rect = rect;
    item()->showColor(m_color, rect);
    changed();
}

void Box::paint(QPainter &painter) const
{
    painter.fillRect(m_rect, m_color);
}

void Drawing::redraw()
{
    // Bounds and scale are read when this runs, so several changes before a frame cost one raster.
    item()->drawBeforeNextFrame([this] {
        const Raster raster = rasterize(*this, inkBounds(), pixelScale());
        item()->showImage(raster.image, raster.area);
    });
    changed();
}

Shape *Shape::drawPath(const QPainterPath &path, const QBrush &fill, const QPen &stroke)
{
    // Half the stroke lies outside the path: a width of 4 adds 2 on each side. A NoPen pen still
    // reports a width, hence the check.
    const qreal rim = stroke.style() == Qt::NoPen ? 0 : stroke.widthF() / 2;
    m_figures.append({path, fill, stroke});
    m_bounds |= path.boundingRect().adjusted(-rim, -rim, rim, rim);
    redraw();
    return this;
}

Shape *Shape::drawRect(const QRectF &rect, const QBrush &fill, qreal cornerRadius)
{
    QPainterPath path;
    path.addRoundedRect(rect, cornerRadius, cornerRadius);
    return drawPath(path, fill);
}

Shape *Shape::drawCircle(QPointF centre, qreal radius, const QBrush &fill)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return drawPath(path, fill);
}

void Shape::clear()
{
    m_figures.clear();
    m_bounds = {};
    redraw();
}

void Shape::paint(QPainter &painter) const
{
    for (const Figure &figure : m_figures) {
        painter.setBrush(figure.fill);
        painter.setPen(figure.stroke);
        painter.drawPath(figure.path);
    }
}

DisplayObject *Shape::hitTest(QPointF point)
{
    // The path alone counts, so the outer half of a stroke takes no touch.
    const auto holdsPoint = [point](const Figure &figure) { return figure.path.contains(point); };
    return std::ranges::any_of(m_figures, holdsPoint) ? this : nullptr;
}
