/*
 * Checks the tablet's map against the country pictures themselves. `pointsOf` reads sample points
 * from a shape's pixels, the map layer carries them to the stage, and the tests tap there or look
 * at the colour drawn. Stage positions include `Globals::scaleFactor()` while the driver's touches
 * do not, so each helper converts between the two. Choosing a country or toggling the map starts a
 * slide, and the clock must pass its end before the next step, except where a test interrupts it
 * on purpose.
 */
#include "Images.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/location/Location.h"
#include "mobile/app/component/location/LocationButtons.h"
#include "mobile/app/component/location/MapLayer.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/Globals.h"
#include "support/Testing.h"

using testing::ElementsAre;

namespace {

constexpr Milliseconds Slide = 320ms;

QImage shapeOf(const Country &country)
{
    return Images::getImage("Ct_" + country.country_code);
}

int alphaAt(const QImage &picture, QPointF point)
{
    // Points are in device-independent units: at a pixel ratio of 2, (4, 4) reads pixel (8, 8).
    // Anything outside the picture counts as transparent.
    const QPoint pixel = (point * picture.devicePixelRatio()).toPoint();
    return picture.valid(pixel) ? qAlpha(picture.pixel(pixel)) : 0;
}

/// Points all over a country's shape, in its layer. The last lies farthest inland.
QList<QPointF> pointsOf(const Country &country)
{
    const QImage shape = shapeOf(country);
    // Widens a square around the point until one of its corners is not fully opaque. If the
    // corners hold at 0, 1 and 2 but fail at 3, the depth is 3. A point on the sea or on a soft
    // edge gets 0, and 12 is the cap.
    const auto depthAt = [&](QPointF point) {
        const auto isLand = [&](qreal dx, qreal dy) { return alphaAt(shape, point + QPointF(dx, dy)) == 255; };
        int r = 0;
        while (r < 12 && isLand(r, r) && isLand(r, -r) && isLand(-r, r) && isLand(-r, -r))
            ++r;
        return r;
    };
    // The map sorts by depth, which puts the deepest point last. Among equal depths Qt lists the
    // newest first, so the last is the one found first, nearest the top.
    QMultiMap<int, QPointF> byDepth;
    const QSizeF size = shape.deviceIndependentSize();
    // Small countries are sampled more finely: 20 units across give 10 columns, while 400 give 50
    // rather than 200.
    const int step = size.width() > 300 ? 8 : 2;
    for (int y = 0; y < size.height(); y += step) {
        for (int x = 0; x < size.width(); x += step) {
            if (const int depth = depthAt(QPointF(x, y)); depth > 0)
                byDepth.insert(depth, QPointF(country.x_cor + x, country.y_cor + y));
        }
    }
    // Empty for a shape without opaque pixels, so callers that take `last()` need a country that
    // has a picture.
    return byDepth.values();
}

class Map : public testing::Test
{
protected:
    // Looked up at every call and not kept: there is no layer during a slide, and a turn brings
    // another view.
    MapLayer *layer() const { return app.find<MapLayer>(); }
    QPointF onScreen(QPointF point) const { return layer()->mapToStage(point) / Globals::scaleFactor(); }
    static Ref<Country> country(quint32 id) { return findById(ApplicationModel::countries(), id); }

    // Sets the model directly, as a choice made elsewhere would, and not by a tap on the map.
    void choose(quint32 id)
    {
        ApplicationModel::app()->setCountry(country(id));
        settle();
        app.advance(Slide);
    }
    void toggle()
    {
        app.tap<EmptyButton>();
        app.advance(Slide);
    }
    // The lists still exist behind the large map, so finding one proves nothing. What counts is
    // that the topmost object at its centre is the dropdown itself.
    bool listsCanBeReached()
    {
        return app.has<Location>()
            && dynamic_cast<DropdownButton *>(
                   app.stage().objectAt(AppDriver::centreOf(app.find<DropdownButton>()) * Globals::scaleFactor()));
    }
    bool isHighlighted(quint32 id) const
    {
        // The deepest point keeps clear of borders and soft edges, whose mixed colours could fall
        // on either side of the limit.
        const QPointF pixel = layer()->mapToStage(pointsOf(*country(id)).last());
        return app.grab().pixelColor(pixel.toPoint()).red() < 80;
    }

    /// The current country lies whole in the window, and a tap on it chooses it.
    void checkShape(const Country &country, const char *map)
    {
        SCOPED_TRACE(country.name.toStdString() + " on the " + map + " map");
        const QList<QPointF> points = pointsOf(country);
        const MapLayer *shown = layer();
        // Fails for a point outside the window, where nothing is hit, and for one covered by
        // something that does not belong to the layer.
        const auto isInWindow = [&](QPointF point) {
            const DisplayObject *hit = app.stage().objectAt(shown->mapToStage(point));
            return hit && hit->parentSprite() == shown;
        };
        EXPECT_TRUE(std::ranges::all_of(points, isInWindow));
        EXPECT_TRUE(isHighlighted(country.id));

        app.takeAnalytics();
        app.tap(onScreen(points.last()));
        EXPECT_THAT(app.takeAnalytics(),
                    ElementsAre("event ACTION - " + country.country_code + "|SELECT COUNTRY|" + country.name));
        // Even a tap on the current country starts a slide, which has to end before the caller
        // goes on.
        app.advance(Slide);
    }
    void checkShapesBelow(quint32 id)
    {
        for (const Ref<Country> &each : ApplicationModel::countries()) {
            if (each->id >= id)
                continue;
            // A choice leaves the small map beside the lists, so one toggle brings the large one.
            // The tap in the second check slides back, ready for the next country.
            choose(each->id);
            checkShape(*each, "small");
            toggle();
            checkShape(*each, "large");
        }
    }

    // Opens on the location screen in landscape, without a country and with the large map over the
    // lists. Each test gets a fresh one.
    AppDriver app;
};

TEST_F(Map, EveryCountryIsInViewAndCanBeTappedInLandscape)
{
    checkShapesBelow(CountryId::Estonia);
}

TEST_F(Map, EveryCountryWithAShapeIsInViewAndCanBeTappedInPortrait)
{
    app.rotate();
    // The limit is exclusive, so it leaves out Canada, which has no shape in portrait.
    checkShapesBelow(CountryId::Canada);
}

TEST_F(Map, EveryShapeLiesOnItsCountry)
{
    // Indexed by the continent's number; the empty entry fills place 0.
    const QStringList maps{"", "EuropeMap", "AsiaMap", "AmericaMap", "AfricaMap"};
    for (const Ref<Country> &each : ApplicationModel::countries()) {
        const QImage map = Images::getImage(maps[int(each->continent_id())]);
        // A point beyond the map's edge has alpha 0 as well, so a shape that sticks out also
        // fails.
        const auto isSea = [&](QPointF point) { return alphaAt(map, point) < 64; };
        EXPECT_TRUE(std::ranges::none_of(pointsOf(*each), isSea)) << qPrintable(each->name);
    }
}

TEST_F(Map, CanadasInsetShowsOnlyWhereCanadaHasAShape)
{
    // The point of Canada's shape farthest inland, in the Europe layer, which both screens place alike.
    const QPointF inland = pointsOf(*country(CountryId::Canada)).last();
    // Maps the point anew at each call, because the turn changes where the layer lies. Canada is
    // not chosen here, so the limit is looser than the one for a highlight.
    const auto isTinted = [&] { return app.grab().pixelColor(layer()->mapToStage(inland).toPoint()).red() < 155; };
    EXPECT_TRUE(isTinted());
    app.rotate();
    EXPECT_FALSE(isTinted()) << "open sea in portrait";
    app.tap(onScreen(inland));
    EXPECT_EQ(ApplicationModel::currentCountry(), nullptr);
}

TEST_F(Map, ATapBesideACoastChoosesTheShapeAroundItAndOneOnOpenSeaNothing)
{
    app.tap(onScreen({300, 1000}));
    EXPECT_EQ(ApplicationModel::currentCountry(), nullptr);

    const Ref<Country> ireland = country(CountryId::Ireland);
    // Makes sure that the tap below really misses the land and lands on a transparent corner of
    // Ireland's picture.
    ASSERT_EQ(alphaAt(shapeOf(*ireland), {4, 4}), 0);
    app.tap(onScreen({ireland->x_cor + 4, ireland->y_cor + 4}));
    EXPECT_EQ(ApplicationModel::countryId(), CountryId::Ireland);
    EXPECT_FALSE(app.has<MapLayer>()) << "no map shows during the slide";
    app.advance(Slide);
    EXPECT_TRUE(listsCanBeReached());
}

TEST_F(Map, EuropeIsPannedAndPinchedWithinItsBoundsUntilTheNextSlide)
{
    const QPointF luxembourg = pointsOf(*country(CountryId::Luxembourg)).last();
    const QPointF start = onScreen(luxembourg);
    // The fingers go from 400 to 200 apart, which would halve the map, but 1 is its smallest
    // scale.
    app.pinch(start, 400, 200);
    EXPECT_EQ(layer()->scaleX(), 1);
    app.pinch(start, 200, 400);
    EXPECT_NEAR(layer()->scaleX(), 2, 0.1);
    // From a scale of 2, spreading the fingers fourfold would give 8, but the map stops short of
    // 3.
    app.pinch(onScreen(luxembourg), 200, 800);
    EXPECT_THAT(layer()->scaleX(), testing::AllOf(testing::Gt(2.5), testing::Lt(3)));

    const QPointF before = onScreen(luxembourg);
    app.drag(before, before + QPointF(-200, 100));
    // The point under the finger has to follow it at this scale too, to within 3 units.
    EXPECT_LT(QLineF(onScreen(luxembourg), before + QPointF(-200, 100)).length(), 3);
    EXPECT_EQ(ApplicationModel::currentCountry(), nullptr) << "neither a drag nor a pinch is a tap";

    app.tap(onScreen(luxembourg));
    app.advance(Slide);
    EXPECT_EQ(ApplicationModel::countryId(), CountryId::Luxembourg);
    // A pure translation: the slide drops both the zoom and the panning.
    EXPECT_EQ(layer()->transform(), QTransform::fromTranslate(-456, -642));
}

TEST_F(Map, TheTabsFollowTheCountryAndEachContinentKeepsItsHighlight)
{
    const auto selectedTabs = [this] {
        QStringList labels;
        // The selected tab is the one that is not active, since it cannot be tapped again.
        for (const BasicButton *tab : app.findAll<LocContinentButton>())
            labels << (tab->active() ? QStringList() : tab->shownTexts());
        return labels;
    };
    EXPECT_THAT(selectedTabs(), ElementsAre("EUROPE"));
    choose(CountryId::Spain);
    choose(CountryId::France);
    choose(CountryId::Russia);
    EXPECT_THAT(selectedTabs(), ElementsAre("ASIA"));
    const QPointF fixed = layer()->pos();
    app.drag(Globals::appCentre(), Globals::appCentre() + QPointF(200, 0));
    // Unlike Europe, the Asia map does not follow a drag.
    EXPECT_EQ(layer()->pos(), fixed);

    choose(CountryId::Brazil);
    // Brazil's continent has no tab, so none is marked.
    EXPECT_THAT(selectedTabs(), ElementsAre());
    app.tapText("EUROPE");
    // Europe kept the last country chosen there, France, although Russia and Brazil came after it.
    EXPECT_TRUE(isHighlighted(CountryId::France));
    EXPECT_FALSE(isHighlighted(CountryId::Spain));
}

TEST_F(Map, ShownWithACountryItTakesTwoTogglesToUncoverTheLists)
{
    choose(CountryId::Egypt);
    app.show(Screen::Location);
    EXPECT_TRUE(isHighlighted(CountryId::Egypt));
    // The first toggle still leaves the lists covered, the second uncovers them and the third
    // covers them again.
    for (const bool uncovered : {false, true, false}) {
        toggle();
        EXPECT_EQ(listsCanBeReached(), uncovered);
    }
}

TEST_F(Map, ALocationThatArrivesWhileTheListsCloseKeepsThemOpen)
{
    toggle();
    app.tap<EmptyButton>();
    // Stops partway through the closing slide of 320 ms, so that the choice below arrives in the
    // middle of it.
    app.advance(100ms);
    choose(CountryId::Italy);
    EXPECT_TRUE(listsCanBeReached());
}

TEST_F(Map, ATurnHandsOverEvenDuringASlide)
{
    toggle();
    app.tap<EmptyButton>();
    app.advance(100ms);
    app.takeAnalytics();
    app.rotate();
    // Goes well past the end of the interrupted slide, which must neither bring the landscape view
    // back nor report a page again.
    app.advance(1s);
    EXPECT_EQ(app.view(), "NewLocationPortraitView");
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("page LOCATION"));

    app.show(Screen::Location);
    EXPECT_EQ(app.view(), "NewLocationPortraitView");
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("page LOCATION")) << "the twin of this orientation, at once";
    app.rotate();
    EXPECT_EQ(app.view(), "NewLocationView");
}

TEST_F(Map, InPortraitAsiaIsOneButtonAndAfricaIsMissing)
{
    app.rotate();
    app.tapText("ASIA");
    app.tap<IndiaButton>();
    app.advance(Slide);
    EXPECT_EQ(ApplicationModel::countryId(), CountryId::India);
    EXPECT_TRUE(app.has<IndiaButton>() && listsCanBeReached());

    choose(CountryId::Egypt);
    // Portrait has no map for Egypt's continent, so the layer is gone altogether.
    EXPECT_FALSE(app.has<MapLayer>());
}

} // namespace
