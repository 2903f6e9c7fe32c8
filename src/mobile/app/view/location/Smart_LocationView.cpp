/*
 * Builds the phone's location screen in one pass on show, back to front: background, card, a group
 * with heading, lists and automatic button, and last the accept button on the view itself.
 */
#include "mobile/app/view/location/Smart_LocationView.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/location/Location.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/MobileText.h"

void Smart_LocationView::onShow()
{
    const QPointF centre = Globals::appCentre();
    Bitmap *background = addChild(poolBmp("BG", PictureSet::Phone));
    background->setX(centre.x() - background->width() / 2);
    // Half of 640 centres the card sideways, while 336 is 12 short of half its height, so it hangs
    // 12 below the middle.
    addChild(scaledPoolBmp("ParamBG", {100, 100, 440, 200}, 640, 696, PictureSet::Phone), centre - QPointF(320, 336));

    Sprite &group = *addChild(new Sprite, centre - QPointF(260, 310));
    group.addChild(new MobileText(lang().location, Typeface::GillSansBold, 28, Palette::Blue, 880), {0, 20});
    group.addChild(new Location, {0, 100});
    addAutoButton(group, {256, -11, 312, 108});
    addAcceptButton(*this, centre + QPointF(-10, 340));
}
