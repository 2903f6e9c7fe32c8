/*
 * Lays out the current pack's given benefits as tiles, row by row, inside a Scroller. Each tile
 * holds its own reference to the benefit, which its tap passes to openBenefit.
 */
#include "mobile/app/component/pack/PackBenefits.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/pack/PackParts.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/Scroller.h"
#include "mobile/core/text/FittedText.h"

PackBenefitPart::PackBenefitPart(const Ref<Benefit> &benefit, quint32 value)
{
    addChild(poolBmp("PackbenefitBG"));
    addChild(benefitIcon(benefit->id, 90), {114, 24});
    markHigherLevel(this, value, {188, 34}, 28);
    const qreal size = Globals::isTablet() ? 24 : 28; // a phone shows the tiles at half their size
    MobileText *name = boldLabel(benefit->name().toUpper(), size, Palette::Blue, 260, 2, TextAlign::Center);
    // A name that wraps is moved up by a third of its extra height.
    addChild(name, {26, 130 - name->extraHeight() / 3});
    setTouchChildren(false);
    onTap(this, [benefit] { openBenefit(benefit); });
}

PackBenefits::PackBenefits(int columns)
{
    constexpr QSize Pitch(340, 220);
    constexpr int TilesInView = 12;

    auto *tiles = new Sprite;
    int count = 0;
    for (const Ref<PackBenefit> &entry : givenBenefits(*PacksModel::currentPack())) {
        if (const Ref<Benefit> benefit = PacksModel::getBenefit(entry->benefit_id)) {
            // With three columns, the fifth tile (count 4) stands at 340, 220. The count grows
            // only for benefits that are found, so a missing one leaves no gap.
            const QPoint pos(count % columns * Pitch.width(), count / columns * Pitch.height());
            tiles->addChild(new PackBenefitPart(benefit, entry->value), pos);
            ++count;
        }
    }
    // Rounds up: seven tiles in three columns need (7 + 2) / 3 = 3 rows.
    const int rows = ((Globals::isTablet() ? TilesInView : count) + columns - 1) / columns;
    const QRectF viewport(0, 0, columns * Pitch.width(), rows * Pitch.height());
    tiles->setHitArea(viewport);
    addChild(new Scroller(tiles, viewport.width(), viewport.height()));
}
