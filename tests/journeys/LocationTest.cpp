#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/location/LocationButtons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/AutoLocatorModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/app/view/popup/DDPopup.h"
#include "mobile/app/view/popup/Preloader.h"
#include "mobile/app/view/popup/SimplePopup.h"
#include "support/Testing.h"
#include "support/WebServer.h"

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

constexpr GeoPosition NearGhent{51.04, 3.75};
constexpr GeoPosition MidAtlantic{30, -40};

class LocationScreen : public LayoutTest
{
protected:
    // The tablet name is the landscape one, so a test that compares with it must not have turned
    // the device.
    static QString screen() { return onPhone() ? "Smart_LocationView" : "NewLocationView"; }

    /// On a tablet's first run the large map covers the lists.
    static void uncoverLists(AppDriver &app)
    {
        if (onPhone())
            return;
        app.tap<EmptyButton>();
        // The tap starts a slide, and the lists take touches only once the clock has passed its
        // end.
        app.advance(400ms);
    }

    // With the default country of 0 the app opens on the location screen by itself. An empty
    // `position` gives a device that never reports one.
    AppSetup at(std::optional<GeoPosition> position, quint32 country = 0) const
    {
        return {.layout = GetParam(), .country = country, .config = server.config(), .position = position};
    }

    /// Lets the clock and the network run until `done`.
    static bool runUntil(AppDriver &app, const std::function<bool()> &done)
    {
        // Each poll also moves the app's clock by a millisecond, so its timers and the server's
        // answers progress together. The result is false if the wait gives up first.
        const bool reached = waitUntil([&] {
            app.advance(1ms);
            return done();
        });
        // `done` can turn true in the middle of a chain of work, so the rest is let through before
        // the caller looks.
        settle();
        return reached;
    }
    // The indicator goes on success and on failure alike, so callers must still check the outcome.
    // Start the search first: with no indicator on show this returns at once.
    static bool searchEnds(AppDriver &app)
    {
        return runUntil(app, [&] { return !app.has<Preloader>(); });
    }

    // As a fixture member it outlives the `AppDriver` that is local to each test body.
    StandInServer server;
};

TEST_P(LocationScreen, AFirstRunLeadsHomeAndARestartGoesStraightThere)
{
    AppDriver app({.layout = GetParam()});
    ASSERT_EQ(app.view(), screen());
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("page LOCATION"));
    // With nothing chosen, this OK only brings up the request for a country. The next one closes
    // that popup.
    app.tapText("OK");
    EXPECT_TRUE(app.shows("SELECT COUNTRY"));
    app.tapText("OK");

    uncoverLists(app);
    // One dash for each list without a choice: country, region and city.
    EXPECT_EQ(app.texts().count("-"), 3);
    for (const auto &[list, choice] : {std::pair{0, "Belgium"}, {1, "Flanders"}, {2, "Bruges"}}) {
        app.tap<DropdownButton>(list);
        app.tapText(choice);
        EXPECT_FALSE(app.has<DDPopup>());
    }
    EXPECT_THAT(app.texts(), IsSupersetOf({"Belgium", "Flanders", "Bruges"}));

    app.tapText("OK");
    EXPECT_EQ(app.view(), twin("SplashView"));
    EXPECT_TRUE(PacksModel::matchesLocation());
    // The restart shows that the choice was stored and not merely held in memory.
    app.restart();
    EXPECT_EQ(app.view(), twin("SplashView"));
    EXPECT_EQ(ApplicationModel::currentCity()->name, "Bruges");
}

TEST(TabletLocationScreen, OnASquareScreenIsReportedOnce)
{
    AppDriver app({.layout = {{1024, 1024}, 132}}); // not wider than high, so in portrait
    EXPECT_EQ(app.view(), "NewLocationPortraitView");
    // A landscape view opened first and then swapped for this one would add a second entry.
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("page LOCATION"));
}

TEST(TabletLocationScreen, ItsTitleIsOnePhraseOverTwoLinesInEitherOrientation)
{
    const std::pair<const char *, const char *> cases[] = {
        {"EN", "location"}, {"SE", "plats"}, {"DE", "Standort"}, {"CZ", "polohu"}};
    for (const auto &[language, secondLine] : cases) {
        SCOPED_TRACE(language);
        AppDriver app({.language = language});
        // The app starts in landscape, so the names stand in the order that the turn between them
        // brings.
        for (const char *view : {"NewLocationView", "NewLocationPortraitView"}) {
            EXPECT_EQ(app.view(), view);
            EXPECT_THAT(app.texts(), IsSupersetOf({lang().chooseyour, QString(secondLine)}));
            app.rotate();
        }
    }
}

TEST_P(LocationScreen, AConfirmationOutlivesTheScreenAndLeadsHomeOnce)
{
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "OK, then Back" : "OK twice, then another screen");
        AppDriver app(smallWorld(GetParam()));
        app.show(Screen::Location);
        auto *accept = app.find<OverflowBottomButton>();
        emit accept->tap({}); // not through the driver, which would wait for the packs
        app.takeAnalytics();
        if (back) {
            app.back();
        } else {
            // A second tap while the first confirmation is still under way must not lead home a
            // second time.
            emit accept->tap({});
            showScreen(Screen::Location);
        }
        settle();
        // Counted rather than matched as a whole list, because the two rounds pass through
        // different pages.
        EXPECT_EQ(app.takeAnalytics().count("page HOME"), 1);
    }
}

TEST_P(LocationScreen, AutoFindsTheNearestCityAndWaitsForTheConfirmation)
{
    AppDriver app(at(NearGhent));
    app.takeAnalytics();
    app.tap<LocAutoButton>();
    app.tap<OverflowBottomButton>();
    EXPECT_FALSE(app.has<SimplePopup>()) << "the wait indicator takes every touch";

    ASSERT_TRUE(searchEnds(app));
    // Finding a place fills in the lists but does not confirm them, so the screen stays.
    EXPECT_EQ(app.view(), screen());
    EXPECT_THAT(app.texts(), IsSupersetOf({"Belgium", "Flanders", "Ghent"}));
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("event BUTTON CLICK|LOCATION - AUTOLOCATION|"));
}

TEST_P(LocationScreen, AutoSaysWhyItFailedAndLeavesTheLocationAlone)
{
    // Each case breaks one link of the search. `message` points to a member of `Lang`, so the text
    // is looked up in the running app's language when it is compared.
    const struct
    {
        const char *cause;
        std::optional<GeoPosition> position;
        bool online;
        bool serviceUp;
        QString Lang::*message;
    } cases[] = {{"offline", NearGhent, false, true, &Lang::noconnection_txt},
                 {"no position", {}, true, true, &Lang::locationnotfound},
                 {"no such place", MidAtlantic, true, true, &Lang::locationnotfound},
                 {"service down", NearGhent, true, false, &Lang::noconnection_txt}};
    for (const auto &each : cases) {
        // The start is France because a search near Ghent that wrongly applied would change it to
        // Belgium.
        AppSetup setup = at(each.position, CountryId::France);
        if (!each.serviceUp)
            setup.config.remove(Config::MapsHost);
        AppDriver app(setup);
        app.device().online = each.online;
        app.show(Screen::Location);
        app.tap<LocAutoButton>();
        // Without a position the search ends only by running out of time. `searchEnds` moves the
        // clock a millisecond per poll, so the long wait is skipped here.
        if (!each.position)
            app.advance(30s);

        ASSERT_TRUE(searchEnds(app)) << each.cause;
        EXPECT_TRUE(app.has<SimplePopup>() && app.shows(lang().*each.message)) << each.cause;
        EXPECT_EQ(ApplicationModel::countryId(), CountryId::France) << each.cause;
    }
}

TEST_P(LocationScreen, ASearchInItsSecondStepStillAppliesAfterTheScreenIsLeft)
{
    AppDriver app(at(NearGhent, CountryId::France));
    app.show(Screen::Location);
    app.tap<LocAutoButton>();
    // The latitude is NaN until the sensor has reported, so a number means that the first step is
    // over.
    ASSERT_TRUE(runUntil(app, [] { return !std::isnan(AutoLocatorModel::lat()); }));
    app.back();

    ASSERT_TRUE(runUntil(app, [&] { return app.shows("Discover packs"); }));
    // The app began in France, so Ghent can only come from the search that was left behind.
    EXPECT_EQ(ApplicationModel::currentCity()->name, "Ghent");
    EXPECT_FALSE(app.has<Preloader>() || app.has<SimplePopup>());
}

TEST_P(LocationScreen, ASearchStillWaitingForThePositionEndsWhenTheScreenIsLeft)
{
    AppDriver app(at(NearGhent, CountryId::France));
    app.show(Screen::Location);
    app.tap<LocAutoButton>();
    ASSERT_TRUE(std::isnan(AutoLocatorModel::lat())) << "the sensor reports only after its first interval";
    app.back();
    // The position does arrive now, but the abandoned search must not go on to use it.
    app.advance(1s);
    ASSERT_FALSE(std::isnan(AutoLocatorModel::lat()));
    EXPECT_EQ(ApplicationModel::countryId(), CountryId::France);
    EXPECT_FALSE(app.has<Preloader>() || app.has<SimplePopup>());

    // A search made to the end asks the geocoder once: the one left behind never did.
    app.show(Screen::Location);
    app.tap<LocAutoButton>();
    ASSERT_TRUE(searchEnds(app));
    const auto isGeocoding = [](const HttpServer::Request &request) { return request.url.path().contains("geocode"); };
    EXPECT_EQ(std::ranges::count_if(server.requests, isGeocoding), 1);
}

// Supplies the layouts for the `TEST_P` cases. The plain `TEST`s above concern tablets alone and
// take no part.
ON_TABLET_AND_PHONE(LocationScreen);

} // namespace
