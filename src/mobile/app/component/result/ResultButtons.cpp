/*
 * Supplies the looks of the result screen's buttons. The constructors only pass on size, label or
 * icon name; the pictures and texts are added in buildAll, each with an opacity that depends on
 * the button's state.
 */
#include "mobile/app/component/result/ResultButtons.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/core/text/MobileText.h"

InfoButton::InfoButton(qreal width, qreal height)
    : PictureButton(width, height, "InfoButton")
{
}

PacksCompassButton::PacksCompassButton(qreal width, qreal height)
    : BasicButton(width, height)
{
}

void PacksCompassButton::buildAll(ButtonLooks &looks) const
{
    looks.add(poolBmp("ChoosePack"), {}, Opacity::FadesWithState);
}

qreal DealerButton::labelTop() const
{
    // Languages that need it get their label at 6; the others keep the inherited height.
    return languageRules().raisesButtonLabels() ? 6 : ShareButton::labelTop();
}

ResultsTabButton::ResultsTabButton(qreal width, qreal height, QString icon)
    : BasicButton(width, height)
    , m_icon(std::move(icon))
{
}

void ResultsTabButton::buildAll(ButtonLooks &looks) const
{
    looks.add(poolBmp(m_icon), {56, 14}, Opacity::FadesWithState);
}

ResultsSettingsButton::ResultsSettingsButton(qreal width, qreal height)
    : ResultsTabButton(width, height, "ResultsIconParameters")
{
}

ResultsPacksButton::ResultsPacksButton(qreal width, qreal height)
    : ResultsTabButton(width, height, "ResultsIconPacks")
{
}

IncreaseButton::IncreaseButton(qreal width, qreal height, const QString &label)
    : BasicButton(width, height, {label})
{
}

void IncreaseButton::buildAll(ButtonLooks &looks) const
{
    const qreal width = size().width();
    // The two plates share one place and are never visible together: in each state at least one of
    // them has opacity 0.
    looks.add(ToggleButton::plate("ToggleActive", width), {}, {0.5, 0, 0});
    looks.add(ToggleButton::plate("ToggleNotActive", width), {}, {0, 1, 0.3});
    for (const auto &[color, opacity] :
         {std::pair{Palette::White, Opacity::ActiveOnly}, {Palette::PaleBlue, Opacity::UnlessActive}})
        looks.add(new MobileText(label(), Typeface::GillSansBold, 24, color, width, TextAlign::Center), {0, 24},
                  opacity);
}

ResultBreadcrumbButton::ResultBreadcrumbButton(qreal width, qreal height, const QString &letter)
    : BasicButton(width, height, {letter})
{
}

// The letter selects the picture and is not drawn. "a" and "b" share one picture, which "b" moves
// 242 to the left so that its button shows the later part; "c" has a picture of its own.
void ResultBreadcrumbButton::buildAll(ButtonLooks &looks) const
{
    const QString picture = label() == "c" ? "ResBrS" : "ResBr";
    const QPointF pos(label() == "b" ? -242 : 0, 0);
    looks.add(poolBmp(picture), pos, Opacity::ActiveOnly);
    looks.add(poolBmp(picture + "Active"), pos, Opacity::UnlessActive);
}
