/*
 * Supplies the looks of two labelled buttons, adding each picture, frame or text together with a
 * rule for its opacity in the button's states.
 */
#include "mobile/app/component/benefit/BenefitButtons.h"

#include "mobile/app/component/Palette.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/FittedText.h"

CaptionedButton::CaptionedButton(qreal width, qreal height, const QString &label, QString picture)
    : BasicButton(width, height, {label})
    , m_picture(std::move(picture))
{
}

void CaptionedButton::buildAll(ButtonLooks &looks) const
{
    constexpr qreal Margin = 12;
    looks.add(poolBmp(m_picture), {}, Opacity::FadesWithState);
    looks.add(boldLabel(label(), 26, Palette::White, size().width() - 2 * Margin, 2, TextAlign::Center), {Margin, 160},
              {1, 0.6, 0.6});
}

BenefitInfoTitleButton::BenefitInfoTitleButton(qreal width, qreal height, const QString &label)
    : BasicButton(width, height, {label})
{
}

void BenefitInfoTitleButton::buildAll(ButtonLooks &looks) const
{
    // On a phone the label is the whole look, without a frame or signs.
    if (!Globals::isTablet())
        return looks.add(boldLabel(label(), 28, Palette::Blue, 480), {10, 28});

    looks.add(buttonFrame(size().width(), size().height()), {}, Opacity::FadesWhenPressed);
    MobileText *title = boldLabel(label(), 28, Palette::Blue, 420, 2);
    // A title taller than usual moves up by half its extra height, so it stays centred on the same
    // line.
    looks.add(title, {28, 28 - title->extraHeight() / 2});
    // Both signs are always added and their opacity rules exclude each other: the minus shows
    // while the button is active, the plus otherwise.
    looks.add(boldLabel("-", 48, Palette::Blue, 60), {466, 14}, Opacity::ActiveOnly);
    looks.add(boldLabel("+", 48, Palette::Blue, 60), {460, 18}, Opacity::UnlessActive);
}
