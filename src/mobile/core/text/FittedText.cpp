#include "mobile/core/text/FittedText.h"

namespace {

bool endsInsideWord(const QString &line)
{
    // Korean may be broken after any syllable.
    return !line.isEmpty() && line.back().isLetter() && line.back().script() != QChar::Script_Hangul;
}

bool fits(const TextBlock &label, int lines)
{
    const QStringList texts = label.lineTexts();
    return texts.size() <= 1 || (texts.size() <= lines && std::none_of(texts.begin(), texts.end() - 1, endsInsideWord));
}

} // namespace

qreal sizeToFit(const QString &text, const QString &fontFamily, qreal size, qreal width, int lines)
{
    qreal tried = size;
    while (tried > size / 2 && !fits(MobileText(text, fontFamily, tried, 0, width), lines))
        tried -= 2;
    return tried;
}

MobileText *fittedText(const QString &text, const QString &fontFamily, qreal size, QRgb color, qreal width,
                       TextAlign align, int lines)
{
    return new MobileText(text, fontFamily, sizeToFit(text, fontFamily, size, width, lines), color, width, align);
}

MobileText *boldLabel(const QString &text, qreal size, QRgb color, qreal width, int lines, TextAlign align)
{
    return fittedText(text, Typeface::GillSansBold, size, color, width, align, lines);
}

MobileText *withMiddleAt(MobileText *label, QPointF point)
{
    label->setPos({point.x(), point.y() - label->bounds().center().y()});
    return label;
}
