#pragma once

#include "platform/display/DisplayObject.h"

#include <QPainterPath>
#include <QPen>

/// A colour from 24-bit RGB and an opacity.
QColor rgb(QRgb color, qreal alpha = 1);

/// A rectangle of one colour. It costs no picture, however large it is.
class Box : public DisplayObject
{
public:
    Box(const QRectF &rect, const QColor &color);

    void setRect(const QRectF &rect);
    QColor color() const { return m_color; }
    QRectF bounds() const override { return m_rect; }

protected:
    void paint(QPainter &painter) const override;

private:
    QRectF m_rect;
    QColor m_color;
};

/// A leaf that paints itself. It is rendered once per change, at the pixel size at which it shows.
class Drawing : public DisplayObject
{
protected:
    void redraw();
    /// Where paint() may leave ink, if that is more than bounds().
    virtual QRectF inkBounds() const { return bounds(); }
};

/// A vector drawing. It takes touches on its filled outlines only.
class Shape : public Drawing
{
public:
    Shape *drawPath(const QPainterPath &path, const QBrush &fill, const QPen &stroke = Qt::NoPen);
    Shape *drawRect(const QRectF &rect, const QBrush &fill, qreal cornerRadius = 0);
    Shape *drawCircle(QPointF centre, qreal radius, const QBrush &fill);
    void clear();

    QRectF bounds() const override { return m_bounds; }

protected:
    void paint(QPainter &painter) const override;
    DisplayObject *hitTest(QPointF point) override;

private:
    struct Figure
    {
        QPainterPath path;
        QBrush fill;
        QPen stroke;
    };

    QList<Figure> m_figures;
    QRectF m_bounds;
};
