/*
 * Supplies the badges, icons, filtered lists and tap actions that the pack views share. The lists
 * and the badge's choice come from PacksModel, and the actions set the choice there before a
 * screen is shown.
 */
#include "mobile/app/component/pack/PackParts.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/wizard/Road.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/bitmap/BitmapPool.h"
#include "mobile/core/text/MobileText.h"

namespace {

Bitmap *squarePicture(const QString &key, qreal side)
{
    Bitmap *picture = poolBmp(key);
    picture->setSize({side, side});
    return picture;
}

} // namespace

QString packBadgeText(const Pack &pack)
{
    const bool viaWizard = ApplicationModel::app()->viaWizard;
    // The way the user came decides which pack is compared, so a pack that is only the advised one
    // gets no badge after the wizard.
    if (idOf(viaWizard ? PacksModel::bestFit() : PacksModel::advicedPack()) != pack.id)
        return {};
    return (viaWizard ? lang().bestfit : lang().adviced).toUpper();
}

DisplayObject *packBadgePlate(qreal width)
{
    return scaledPoolBmp("OverflowTopGreen", {90, 0, 4, 65}, width, 65);
}

Sprite *packBadge(const QString &text, qreal width)
{
    // Callers can add the result without a test, since an empty text gives a sprite without
    // children.
    auto *badge = new Sprite;
    if (!text.isEmpty()) {
        badge->addChild(packBadgePlate(width));
        auto *label = new MobileText(text, Typeface::GillSansBold, 22, Palette::White, width, TextAlign::Center, 0);
        badge->addChild(label, {0, 18 - label->extraHeight() / 2});
    }
    return badge;
}

RefList<PackBenefit> givenBenefits(const Pack &pack)
{
    // Works on a copy: the pack must keep its zero entries, because the comparison table finds a
    // row by an entry's position.
    RefList<PackBenefit> given = pack.benefits;
    given.removeIf([](const Ref<PackBenefit> &entry) { return entry->value == 0; });
    return given;
}

RefList<Benefit> activeBenefits()
{
    RefList<Benefit> active = PacksModel::benefits();
    active.removeIf([](const Ref<Benefit> &benefit) { return !benefit->active; });
    return active;
}

Sprite *benefitIcon(quint32 benefitId, qreal side)
{
    auto *icon = new Sprite;
    icon->addChild(squarePicture("ben_" + QString::number(benefitId), side));
    return icon;
}

void markHigherLevel(Sprite *owner, quint32 value, QPointF pos, qreal side)
{
    if (value == HigherLevel)
        owner->addChild(squarePicture("plus", side), pos);
}

void openBenefit(const Ref<Benefit> &benefit)
{
    PacksModel::chooseBenefit(benefit);
    showScreen(Screen::BenefitInfo);
}

void choosePackAndShow(DisplayObject *control, const Ref<Pack> &pack, Screen screen)
{
    // The screen is shown from the callback, not right after the call, so it does not open before
    // the choice is complete.
    afterChoosing(control, pack, [screen] { showScreen(screen); });
}
