#pragma once

#include "platform/display/DisplayObject.h"

/// A picture in the display tree, always smoothed. It shares its pixels with the image it was given.
class Bitmap : public DisplayObject
{
public:
    explicit Bitmap(const QImage &image = {});
    ~Bitmap() override;

    const QImage &image() const { return m_image; }
    void setImage(const QImage &image);
    /// Scales the picture to cover `size`.
    void setSize(QSizeF size);
    /// Puts the middle of the picture on the parent's `point`.
    Bitmap *centreOn(QPointF point = {});

    QRectF bounds() const override { return {{}, m_image.deviceIndependentSize()}; }

protected:
    void paint(QPainter &painter) const override;

private:
    void redraw();

    QImage m_image;
};

/// A picture that is stretched in nine slices to whatever size its owner gives it.
class NineSliceBitmap : public Bitmap
{
public:
    NineSliceBitmap(const QImage &source, const QRect &cell);

    void resize(QSizeF size);

private:
    QImage m_source;
    QRect m_cell;
};
