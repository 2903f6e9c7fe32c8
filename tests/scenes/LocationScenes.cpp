/*
 * Registers the pictures of the location screen and of the popups that come up over it. choose()
 * and openTab() do nothing to the app themselves: they return a step that keeps their arguments,
 * because the table below is built before any app runs. The other steps are plain functions, and
 * some run these steps in turn.
 */
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/location/LocationButtons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/view/popup/Preloader.h"
#include "mobile/core/Globals.h"
#include "scenes/Gallery.h"

namespace {

using Reach = std::function<void(AppDriver &)>;

// The country is looked up by id when the step runs, since the list belongs to the running app.
Reach choose(quint32 country)
{
    return [country](AppDriver &app) {
        ApplicationModel::app()->setCountry(findById(ApplicationModel::countries(), country));
        settle();
        app.advance(1s);
    };
}

// The two orientations use different button classes, each with its own index. The layout is asked
// only when the step runs, after a tablet has been turned.
Reach openTab(qsizetype inLandscape, qsizetype inPortrait)
{
    return [=](AppDriver &app) {
        if (Globals::isLandscape())
            app.tap<LocContinentButton>(inLandscape);
        else
            app.tap<LocPContinentButton>(inPortrait);
    };
}

void returnToMap(AppDriver &app)
{
    app.show(Screen::Location);
}

void zoomIn(AppDriver &app)
{
    returnToMap(app);
    // The pinch is centred 40 to the right of the app's centre and 260 below it.
    app.pinch(Globals::appCentre() + QPointF(40, 260), 100, 290);
}

/// The gallery's device has no position sensor, so the search gives up.
void waitInVainForAPosition(AppDriver &app)
{
    app.tap<LocAutoButton>();
    // Must outlast the search, or the picture would be taken before the popup appears.
    app.advance(31s);
}

void openCountries(AppDriver &app)
{
    // The first call makes the step and the second runs it, so Belgium is already chosen when the
    // list opens.
    choose(CountryId::Belgium)(app);
    app.tap<DropdownButton>();
}

const Scenes Location{
    {"NewLocationView-first-run", {}},
    {"NewLocationView-chosen", {}, choose(CountryId::France)},
    {"NewLocationView-canada", {}, choose(CountryId::Canada), Scene::Tablet},
    {"NewLocationView-russia", {}, choose(CountryId::Russia), Scene::Tablet},
    {"NewLocationView-brazil", {.country = CountryId::Brazil}, returnToMap, Scene::Tablet},
    {"NewLocationView-second-tab", {}, openTab(1, 1), Scene::Tablet},
    {"NewLocationView-third-tab", {}, openTab(2, 2), Scene::Tablet},
    {"NewLocationView-zoomed", {.country = CountryId::Belgium}, zoomIn, Scene::Tablet},
    {"SimplePopup-location-not-found", {}, waitInVainForAPosition},
    // As an automatic location puts it up while it waits for the maps service.
    {"Preloader", {}, [](AppDriver &app) { app.place(new Preloader(true)); }},
    {"DDPopup-country", {}, openCountries},
    {"SimplePopup-no-country", {}, [](AppDriver &app) { app.tap<OverflowBottomButton>(); }},
};

} // namespace
