/*
 * Builds the looks of three labelled buttons, the frame or plate first and the text after it. Two
 * of them share one plate picture, scaled to the button's size. The framed one asks virtual
 * methods for its icon and label top, so a subclass can change these and keep the rest.
 */
#include "mobile/app/component/dealer/DealerButtons.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/core/text/MobileText.h"

namespace {

constexpr QSizeF FrameSize(348, 110);

void addPlateAndLabel(ButtonLooks &looks, QSizeF size, LookOpacity plateOpacity, const QString &label, qreal labelTop)
{
    looks.add(scaledPoolBmp("HomeBtnBg", {36, 36, 8, 8}, size.width(), size.height()), {}, plateOpacity);
    // The label keeps 30 free on either side: a button 280 wide leaves it 220.
    looks.add(new MobileText(label, Typeface::Arial, 32, Palette::White, size.width() - 60), {30, labelTop});
}

} // namespace

ShareButton::ShareButton(qreal width, qreal height, const QString &label)
    : BasicButton(width, height, {label})
{
}

void ShareButton::buildAll(ButtonLooks &looks) const
{
    looks.add(buttonFrame(FrameSize.width(), FrameSize.height()), {}, Opacity::FadesWhenPressed);
    Bitmap *picture = poolBmp(icon());
    // The icon's middle lies at x = 76 and at half the frame's height, whatever its size: one of
    // 60 by 40 starts at (46, 35).
    looks.add(picture, {76 - picture->width() / 2, (FrameSize.height() - picture->height()) / 2});
    auto *text = new MobileText(label(), Typeface::GillSansBold, 22, Palette::LabelBlue, 152);
    looks.add(text, {146, labelTop()});
}

BButton::BButton(qreal width, qreal height, const QString &label)
    : BasicButton(width, height, {label})
{
}

void BButton::buildAll(ButtonLooks &looks) const
{
    addPlateAndLabel(looks, size(), Opacity::FadesWithState, label(), size().height() / 2 - 20);
}

BackButton::BackButton(qreal width, qreal height, const QString &label)
    : BasicButton(width, height, {label})
{
}

void BackButton::buildAll(ButtonLooks &looks) const
{
    addPlateAndLabel(looks, size(), Opacity::FadesWhenPressed, label(), size().height() / 2);
}
