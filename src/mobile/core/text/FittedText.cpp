#include "mobile/core/text/FittedText.h"

qreal sizeToFit(const QString &text, const QString &fontFamily, qreal size, qreal width, int lines)
{
    qreal tried = size;
    while (tried > size / 2 && MobileText(text, fontFamily, tried, 0, width).lineTexts().size() > lines)
        tried -= 2;
    return tried;
}

MobileText *fittedText(const QString &text, const QString &fontFamily, qreal size, QRgb color, qreal width,
                       TextAlign align, int lines)
{
    return new MobileText(text, fontFamily, sizeToFit(text, fontFamily, size, width, lines), color, width, align);
}

MobileText *withMiddleAt(MobileText *label, QPointF point)
{
    label->setPos({point.x(), point.y() - label->bounds().center().y()});
    return label;
}
