/*
 * Supplies the portrait twin with its places, its three continent layers and the picture behind
 * the tabs. The constructor fills the layout for the base, which calls buildContinents() while it
 * builds the screen and tabSelected() whenever a tab is selected. The table Tabs ties each
 * continent to its label, its picture and its place, and serves both calls.
 */
#include "mobile/app/view/location/NewLocationPortraitView.h"

#include "Images.h"
#include "mobile/app/component/Palette.h"
#include "mobile/app/component/location/LocationButtons.h"
#include "mobile/app/component/location/MapLayer.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "platform/display/Shape.h"

namespace {

/// The country for which that rule holds.
Ref<Country> findWhere(bool (CountryRules::*rule)() const)
{
    const RefList<Country> countries = ApplicationModel::countries();
    const auto found =
        std::ranges::find_if(countries, [rule](const Ref<Country> &each) { return (CountryRules(*each).*rule)(); });
    // The first match counts. Null means that the rule holds for no country in the list, so
    // callers test the result before they use it.
    return found != countries.end() ? *found : nullptr;
}

struct Tab
{
    Continent continent;
    const char *label;
    const char *art;
    qreal x;
};
// The tabs start 412 apart and their buttons are 400 wide, which leaves gaps of 12.
constexpr Tab Tabs[] = {{Continent::Europe, "Europe", "LocPorTab1", -604},
                        {Continent::America, "America", "LocPorTab2", -192},
                        {Continent::Asia, "Asia", "LocPorTab3", 220}};
constexpr QPointF TabArt(-612, -666);

/// The map window, `height` high below its bevelled top. The cut at the lower left holds the toggle.
QPolygonF windowOf(qreal height)
{
    // The height moves the lower corners alone. For 804 the cut starts at 804 - 154 = 650. After
    // the shift by -516 it lies at 134 and the bottom edge at 288.
    const QPolygonF outline({{0, 0},
                             {0, height - 154},
                             {22, height - 130},
                             {136, height - 130},
                             {204, height},
                             {1220, height},
                             {1240, height - 20},
                             {1240, 0},
                             {1220, -40},
                             {20, -40}});
    return outline.translated(-612, -516);
}

} // namespace

// The windows differ by 1384 - 804 = 580 in height. The sheet, from 125 to -455, and the toggle
// zone, from 770 to 190, travel the same 580, so the three stay together throughout the slide. A
// change to one of these places needs the same change in the others.
NewLocationPortraitView::NewLocationPortraitView()
    : MapLocationView({
        .orientation = Orientation::Portrait,
        .background = "LocPortraitBG",
        .sheet = "LocPortraitCenter",
        .sheetWindow = {-612, 125, 1240, 774},
        .titles = {-624, -900},
        .lists = {80, 322},
        .autoButton = {440, -812},
        .acceptButton = {372, 902},
        .large = {.sheet = {-612, 125},
                  .toggleZone = {-612, 770},
                  .europe = {-712, -516},
                  .otherLayers = {-712, -516},
                  .window = windowOf(1384)},
        .small = {.sheet = {-612, -455},
                  .toggleZone = {-612, 190},
                  .europe = {-712, -916},
                  .otherLayers = {-712, -516},
                  .window = windowOf(804)},
    })
{
}

void NewLocationPortraitView::buildContinents(Sprite &centred)
{
    RefList<Country> shaped = ApplicationModel::countries();
    shaped.removeIf([](const Ref<Country> &country) { return !CountryRules(*country).hasShapeOnEuropeMap(); });
    MapLayer *europe = addLayer(Continent::Europe, new MapLayer(Continent::Europe, shaped));
    // A country in an inset has no shape here, so the sea takes the place of the inset, whose frame its shape spans.
    if (const Ref<Country> inset = findWhere(&CountryRules::hasInsetOnEuropeMap))
        europe->addOverMap(poolBmp("EuropeMapUnderInset"), {inset->x_cor, inset->y_cor});
    addLayer(Continent::America, new MapLayer)->addChild(new Box({600, 512, 200, 100}, rgb(Palette::Black)));

    // Added even when no country gets a button on it, as the Asia tab needs a layer to select.
    MapLayer *asia = addLayer(Continent::Asia, new MapLayer);
    if (const Ref<Country> india = findWhere(&CountryRules::hasButtonOnAsiaMap)) {
        // The tap sets the country in the model, just as a tap on a shape does, and the base
        // reacts to the signal.
        onTap(asia->addChild(new IndiaButton(570, 112, india->name), {416, 512}),
              [india] { ApplicationModel::app()->setCountry(india); });
    }

    // One picture serves the whole row of tabs. It is added before the buttons, so that they lie
    // above it, and it has to exist before the base selects a tab.
    m_tabArt = centred.addChild(poolBmp(Tabs[0].art), TabArt);
    for (const Tab &tab : Tabs)
        assignTab(tab.continent, centred.addChild(new LocPContinentButton(400, 90, tab.label), {tab.x, TabArt.y()}));
}

void NewLocationPortraitView::tabSelected(Continent continent)
{
    // The result of the search is used without a test. That holds because the continents with a
    // layer here are the three in Tabs, so a further layer needs its own row there.
    m_tabArt->setImage(Images::getImage(std::ranges::find(Tabs, continent, &Tab::continent)->art));
}
