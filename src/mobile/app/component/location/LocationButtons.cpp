/*
 * Gives each button its looks: a constructor hands the label to BasicButton, and buildAll later
 * adds pictures and texts, each with the Opacity that ties it to the pressed or active state. The
 * two kinds of continent tab share tabLabel, so their texts match in size and height.
 */
#include "mobile/app/component/location/LocationButtons.h"

#include "mobile/app/component/Palette.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/MobileText.h"

namespace {

constexpr qreal TabLabelY = 28;

MobileText *tabLabel(const QString &label, QRgb color, qreal width)
{
    return new MobileText(label.toUpper(), Typeface::GillSansBold, 26, color, width, TextAlign::Center);
}

} // namespace

LocAutoButton::LocAutoButton(qreal width, qreal height)
    : BasicButton(width, height, {"Auto"})
{
}

void LocAutoButton::buildAll(ButtonLooks &looks) const
{
    // The tablet returns before the plate is added, since "LocationBG" is asked for from the
    // phone's pictures only.
    if (Globals::isTablet()) {
        looks.add(new MobileText(label(), Typeface::GillSans, 28, Palette::MutedBlue, 100), {100, 14},
                  Opacity::FadesWhenPressed);
        return;
    }
    looks.add(poolBmp("LocationBG", PictureSet::Phone));
    looks.add(new MobileText(label(), Typeface::GillSans, 20, Palette::White, 130), {150, 20},
              Opacity::FadesWhenPressed);
}

LocContinentButton::LocContinentButton(qreal width, qreal height, const QString &label, const QString &code)
    : BasicButton(width, height, {label})
    , m_first(code == "eu")
{
}

void LocContinentButton::buildAll(ButtonLooks &looks) const
{
    const qreal width = size().width();
    // At a width of 300 a later tab's picture is 390 wide and starts at -90, so its right edge
    // still meets the button's.
    const qreal cutOff = m_first ? 0 : 90;
    const QPointF labelPos(m_first ? 38 : 0, TabLabelY);
    looks.add(scaledPoolBmp("LocContinentButton", {90, 0, 2, 90}, width + cutOff, 90), {-cutOff, 0},
              Opacity::UnlessActive);
    // Both labels stand in the same place, and the state decides which one shows; the white one
    // goes with the picture.
    looks.add(tabLabel(label(), Palette::Blue, width), labelPos, Opacity::ActiveOnly);
    looks.add(tabLabel(label(), Palette::White, width), labelPos, Opacity::UnlessActive);
}

LocPContinentButton::LocPContinentButton(qreal width, qreal height, const QString &label)
    : BasicButton(width, height, {label})
{
}

void LocPContinentButton::buildAll(ButtonLooks &looks) const
{
    looks.add(tabLabel(label(), Palette::Blue, size().width()), {0, TabLabelY});
}

IndiaButton::IndiaButton(qreal width, qreal height, const QString &label)
    : BasicButton(width, height, {label})
{
}

void IndiaButton::buildAll(ButtonLooks &looks) const
{
    looks.add(poolBmp("IndiaButton"), {}, Opacity::FadesWhenPressed);
    looks.add(new MobileText(label(), Typeface::GillSans, 46, Palette::Blue, 400), {160, 30});
}
