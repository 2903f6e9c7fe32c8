/*
 * Lets the user choose a benefit from a carousel, under a title and beside the home and guide
 * buttons. The shared base class reports the page and picks the kind of carousel; the tablet and
 * phone views add what surrounds it. The tablet view builds everything in onResize, the phone view
 * once in onShow.
 */
#include "mobile/app/view/benefit/BenefitsViews.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/carousel/CoverFlow.h"
#include "mobile/app/component/carousel/CoverStrips.h"
#include "mobile/app/component/pack/PackFrame.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/FittedText.h"
#include "platform/device/Device.h"

BenefitChoice::BenefitChoice()
{
    Globals::trackPage("BENEFITS");
    // The close button of a benefit's details reads this flag, and must lead back here and not to
    // a pack.
    ApplicationModel::app()->viaPackInfo = false;
}

void BenefitChoice::addCarousel(qreal flowWidth, qreal stripWidth)
{
    // Android gets the strip and iOS the cover flow; half the width is taken off to centre either.
    if (Device::canListNetworkInterfaces())
        addChild(new CoverAndroidBenefits(stripWidth), Globals::appCentre() - QPointF(stripWidth / 2, 260));
    else
        addChild(new CoverBenefits(flowWidth), Globals::appCentre() - QPointF(flowWidth / 2, 260));
}

void BenefitsView::onResize()
{
    const qreal width = Globals::appWidth() - 188;
    // A turn changes the width and the title band, so all children are made again; without this
    // they would pile up.
    removeChildren();
    addTitles();
    addChild(leadingHome(new HomeButton));
    addChild(openingGuide(new GuideButton), Globals::appCentre() + packGuidePlace());
    addCarousel(width, width);
}

void BenefitsView::addTitles()
{
    Bitmap *band = Globals::isLandscape() ? poolBmp("SmallTitleNormalBG")
                                          : scaledPoolBmp("SmallTitleNormalBG", {260, 0, 900, 260}, 1364, 260);
    // The band's width differs between the orientations, so the titles are centred by the width it
    // really has.
    Sprite *titles = addChild(new Sprite, Globals::appCentre() - QPointF(band->width() / 2, 520));
    titles->addChild(scaledPoolBmp("OverflowTopWhite", {140, 0, 2, 90}, 410, 90), {60, -90});
    titles->addChild(boldLabel(lang().bens, 36, Palette::Blue, 410, 1, TextAlign::Center), {60, -66});
    titles->addChild(band);
    titles->addChild(boldLabel(lang().choosea, 64, Palette::PaleBlue, 760), {250, 28});
    titles->addChild(boldLabel(lang().ben, 74, Palette::White, 760), {250, 104});
}

void Smart_BenefitsView::onShow()
{
    addChild(boldLabel(lang().choosea + ' ' + lang().ben, 34, Palette::Blue, 640, 2, TextAlign::Center),
             {Globals::appCentre().x() - 320, 90});
    addChild(leadingHome(new HomeButton));
    BasicButton *guide = openingGuide(new GuideButton);
    addChild(guide, {Globals::appWidth() - guide->width(), 0});
    addCarousel(Globals::appWidth(), 446);
}
