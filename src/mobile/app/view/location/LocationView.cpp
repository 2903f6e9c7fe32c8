/*
 * Gives the location screens a button that searches for the device's place and one that accepts
 * the chosen country and leads home. The search has two steps, coordinates first and then the
 * location, under a wait indicator that goes away on success and on either error.
 */
#include "mobile/app/view/location/LocationView.h"

#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/location/LocationButtons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/AutoLocatorModel.h"
#include "mobile/app/view/Destinations.h"
#include "mobile/app/view/popup/Preloader.h"
#include "mobile/app/view/popup/SimplePopup.h"
#include "mobile/core/Globals.h"

LocationView::LocationView()
{
    Globals::trackPage("LOCATION");
}

void LocationView::addAutoButton(Sprite &parent, const QRectF &place)
{
    onTap(parent.addChild(new LocAutoButton(place.width(), place.height()), place.topLeft()), [this] { autoLoc(); });
}

void LocationView::addAcceptButton(Sprite &parent, QPointF pos)
{
    onTap(parent.addChild(new OverflowBottomButton(280, 90, lang().accept), pos), [this] { goNext(); });
}

void LocationView::autoLoc()
{
    Globals::trackEvent(ButtonClick, "LOCATION - AUTOLOCATION");

    // The wait indicator does the listening, so the screen hears of the search just as long as that shows.
    Preloader *wait = addChild(new Preloader(true));
    AutoLocatorModel *locator = AutoLocatorModel::loc();
    wait->waitFor(locator, &AutoLocatorModel::latlongFound, [wait, locator] {
        // Set up before findLocation() is called, so that even an immediate answer is heard.
        wait->waitFor(locator, &AutoLocatorModel::locationFound, [wait] { wait->remove(); });
        locator->findLocation();
    });
    // Both error listeners stand from the start, so a failure in the second step ends the wait as
    // well.
    wait->waitFor(locator, &AutoLocatorModel::locationError, [wait] {
        wait->remove();
        showMessage(lang().location, lang().locationnotfound);
    });
    wait->waitFor(locator, &AutoLocatorModel::connectionError, [wait] {
        wait->remove();
        showNoConnection();
    });
    // Comes last, when the listeners for the first step and for the errors are in place.
    locator->autolocate();
}

void LocationView::goNext()
{
    // The offer is loaded only once there is a country. Until then the user gets a message and
    // stays on this screen.
    if (!ApplicationModel::currentCountry())
        return showMessage(lang().selectCountry);
    loadOfferThenShowHome();
}
