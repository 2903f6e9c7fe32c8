/*
 * Builds the pack choice for tablet and phone and the phone's comparison, each wholly within
 * onShow. The screens pass nothing to each other: a chosen pack goes into PacksModel, and
 * showScreen then opens the next screen.
 */
#include "mobile/app/view/pack/PackChoiceViews.h"

#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/carousel/CoverFlow.h"
#include "mobile/app/component/carousel/CoverStrips.h"
#include "mobile/app/component/pack/PackFrame.h"
#include "mobile/app/component/pack/PackTable.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "platform/device/Device.h"

CombinedView::CombinedView()
{
    Globals::trackPage("CHOOSE PACK");
}

void CombinedView::onShow()
{
    addChild(newPackFrame(SubStep::Choose));
    addChild(new PackTable,
             Globals::appCentre() + (Globals::isLandscape() ? QPointF(-628, -118) : QPointF(-400, -158)));
}

void CombinedView::onResize()
{
    // The table's place is worked out in onShow alone, so a turn opens the screen again instead of
    // moving its parts.
    showScreen(Screen::PackChoice);
}

Smart_CombinedView::Smart_CombinedView()
{
    Globals::trackPage("CHOOSE PACK");
}

void Smart_CombinedView::onShow()
{
    addChild(new ScreenFrame({.step = Step::Packs, .subStep = SubStep::Choose, .title = lang().compare_our_packs}));

    constexpr qreal Scale = 0.7;
    const bool paged = Device::canListNetworkInterfaces();
    const qreal width = paged ? 590 : 640;
    Sprite *carousel = paged ? static_cast<Sprite *>(new CoverAndroidPacks(width, width)) : new CoverPacks(width);
    // At 0.7 a width of 640 spans 448, whose half is the 224 taken from the centre below; 590
    // spans 413 from the same left edge.
    carousel->setScale(Scale);
    addChild(carousel, Globals::appCentre() - QPointF(224, 220));

    auto *compare = new ToggleButton(568, ToggleButton::PlateHeight, lang().compare);
    addChild(compare, {Globals::appCentre().x() - 284, Globals::appHeight() - 100});
    onTap(compare, [] { showScreen(Screen::PackMatrix); });
}

Smart_CompareView::Smart_CompareView()
{
    Globals::trackPage("PACK INFO");
}

void Smart_CompareView::onShow()
{
    const auto choose = [](const Ref<Pack> &pack) {
        // The choice is stored before the screen changes, so that the new screen already finds
        // this pack current.
        PacksModel::choosePack(pack);
        showScreen(Screen::PackChoice);
    };
    onTap(addChild(new SmartBackButton), [] { showScreen(Screen::PackChoice); });
    addChild(new PackMatrix(choose), Globals::appCentre());
}
