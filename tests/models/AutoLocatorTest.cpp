/*
 * Runs the search for the user's city against a local web server that hands out prepared XML. A
 * position from the sensor leads to a geocoding request, its answer to a region, and the region to
 * one distance request after another for its cities; the nearest one is stored. search() drives
 * these steps through the model's signals and returns the city's name or the kind of error, which
 * the tests compare.
 */
#include "platform/net/Http.h"
#include "support/ModelHarness.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

namespace {

using App = ApplicationModel;
using Answer = std::optional<WebServer::Answer>;

// The components keep the given order, and the long name is the same for all, so a region can be
// found by its short code and type alone. A second, empty result follows the filled one.
Answer place(const QList<std::pair<QByteArray, QByteArray>> &components)
{
    QByteArray xml = "<GeocodeResponse><status>OK</status><result>";
    for (const auto &[type, code] : components) {
        xml += "<address_component><long_name>Long</long_name><short_name>" + code + "</short_name><type>" + type
            + "</type><type>political</type></address_component>";
    }
    return {{200, xml + "</result><result/></GeocodeResponse>"}};
}

Answer inBelgium(const QByteArray &firstLevel, const QByteArray &secondLevel)
{
    return place(
        {{"administrative_area_level_2", secondLevel}, {"administrative_area_level_1", firstLevel}, {"country", "BE"}});
}

// The duration comes first and has a value of its own, 1, so reading the first value found would
// give the wrong number.
Answer metres(const QByteArray &value)
{
    return {{200,
             "<R><row><element><duration><value>1</value></duration><distance><value>" + value
                 + "</value></distance></element></row></R>"}};
}

/// Drives both steps as a location screen does, and tells how the search ended.
QString search(
    ModelHarness &models, const std::function<bool()> &isHanging = [] { return false; })
{
    AutoLocatorModel *locator = AutoLocatorModel::loc();
    // Ends the connections that have not fired when the search returns. They must not outlive it,
    // because their handlers write to the local outcome.
    QObject context;
    QString outcome;
    once(locator, &AutoLocatorModel::latlongFound, &context, [=] { locator->findLocation(); });
    // Every handler appends, so a search that ended twice would return both texts and match no
    // expectation.
    once(locator, &AutoLocatorModel::locationError, &context, [&] { outcome += "location error"; });
    once(locator, &AutoLocatorModel::connectionError, &context, [&] { outcome += "connection error"; });
    once(App::app(), &App::locationInit, &context, [&] { outcome += App::currentCity()->name; });

    locator->autolocate();
    models.advance(100ms); // the sensor's interval
    // Time passes only for the pause that follows a region's lookup, so no request times out by accident.
    qsizetype statements = 0;
    const bool ended = waitUntil([&] {
        settle();
        // A changed number of statements means that a lookup has just been made, and its pause may
        // pass. A test for a timeout has isHanging answer true, which moves the clock on in each
        // round until the request gives up.
        if (std::exchange(statements, models.sql().statements.size()) != statements || isHanging())
            models.advance(300ms);
        return !outcome.isEmpty();
    });
    return ended ? outcome : "no end";
}

class AutomaticLocation : public testing::Test
{
protected:
    // Without a value the server gives no answer at all, as the test of the timeout needs it.
    Answer geocoding = inBelgium("VLG", "OV");
    QList<Answer> distances; ///< in the order of the requests: Sint-Niklaas, Ghent, Ieper
    // Has to stand before the harness, whose configuration takes the server's host. Each distance
    // request uses up one answer, so a test must supply as many as the search will ask for.
    WebServer server{[this](const WebServer::Request &request) {
        return request.url.path().contains("geocode") ? geocoding : distances.takeFirst();
    }};
    ModelHarness models{{.database = fixture("places.sql"),
                         .config = {{Config::MapsHost, server.host()}},
                         .position = GeoPosition{51.05, -3.725}}};
};

TEST_F(AutomaticLocation, StoresTheNearestCityOfTheRegion)
{
    distances = {metres("12000"), metres("8000"), metres("8000")};
    EXPECT_EQ(search(models), "Ghent") << "of equals, the one measured first";
    // The position is cleared once the search has ended.
    EXPECT_TRUE(std::isnan(AutoLocatorModel::lat()));

    // One request for the region and one for each of its three cities.
    ASSERT_EQ(server.requests.size(), 4);
    EXPECT_EQ(server.requests[0].url.toEncoded(), "/maps/api/geocode/xml?latlng=51.05,-3.725&sensor=false&language=en");
    // The ampersand in the city's name has to be encoded, or it would end the parameter in the
    // middle of the name.
    EXPECT_EQ(server.requests[1].url.toEncoded(),
              "/maps/api/distancematrix/xml?origins=Sint-Niklaas%20%26%20Co,Belgium&destinations=51.05,-3.725"
              "&sensor=false&language=en");
    // Starting again shows that the city was stored and not merely kept in memory.
    models.restart();
    EXPECT_EQ(App::currentCity()->name, "Ghent");
}

TEST_F(AutomaticLocation, EveryAnswerLeadsToAnEnd)
{
    const Answer noRoad{{200, "<R><row><element><status>ZERO_RESULTS</status></element></row></R>"}};
    const Answer notXml{{200, "<html><p>Sign in"}};
    // The body is a valid distance, so the status alone must make this a connection error.
    const Answer serverError{{500, metres("1")->body}};
    // A city without a road or with an unreadable distance is passed over: of no road, an empty
    // value and 90000, the third city wins. If none can be measured, it is a location error. An
    // answer that is not XML or a failed one ends the search at once, so two answers are enough
    // for a region of three cities.
    const struct
    {
        Answer geocoding;
        QList<Answer> distances;
        const char *outcome;
    } cases[] = {
        {inBelgium("VLG", "WAL"), {metres("5")}, "Namur"},
        {place({{"country", "FR"}, {"country", "BE"}, {"administrative_area_level_1", "WAL"}}), {metres("5")}, "Namur"},
        {geocoding, {noRoad, metres(""), metres("90000")}, "Ieper"},
        {geocoding, {noRoad, noRoad, metres("far")}, "location error"},
        {geocoding, {metres("5"), notXml}, "location error"},
        {geocoding, {metres("5"), serverError}, "connection error"},
        {inBelgium("XX", "YY"), {}, "location error"},
        {place({{"country", "US"}, {"administrative_area_level_1", "VLG"}}), {}, "location error"},
        {place({}), {}, "location error"},
        {notXml, {}, "location error"},
        {serverError, {}, "connection error"},
    };
    for (const auto &each : cases) {
        geocoding = each.geocoding;
        distances = each.distances;
        EXPECT_EQ(search(models), each.outcome) << "case " << &each - cases;
    }
    // The last case that found a city gave Ieper, and the errors after it must leave it stored.
    EXPECT_EQ(App::currentCity()->name, "Ieper") << "an error changes nothing";
}

TEST_F(AutomaticLocation, WithoutAConnectionOrAnAnswerItIsAConnectionError)
{
    geocoding.reset();
    // Time starts to run once the request has reached the server, so it is this request that times
    // out and not an earlier step.
    EXPECT_EQ(search(models, [this] { return !server.requests.isEmpty(); }), "connection error");
    EXPECT_GE(Clock::now(), Http::Timeout);
    EXPECT_LT(Clock::now(), Http::Timeout + 1s);

    models.device().online = false;
    EXPECT_EQ(search(models), "connection error");
    // Still the one request from before: offline, the search ends without asking the server.
    EXPECT_EQ(server.requests.size(), 1);
}

TEST(AutomaticLocationOnTheStandIns, FindsOurOwnCities)
{
    const StandInServer standIns;
    const std::pair<GeoPosition, const char *> cases[] = {
        {{51.03, 3.70}, "Ghent"},
        {{45.75, 4.84}, "Lyon"},
        {{37.55, 126.99}, "Seoul"},
        {{-40, -120}, "location error"},
    };
    for (const auto &[position, outcome] : cases) {
        ModelHarness models({.config = standIns.config(), .position = position});
        EXPECT_EQ(search(models), outcome);
    }
}

} // namespace
