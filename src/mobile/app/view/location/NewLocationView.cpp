#include "mobile/app/view/location/NewLocationView.h"

#include "mobile/app/component/location/LocationButtons.h"
#include "mobile/app/component/location/MapLayer.h"
#include "mobile/app/model/ApplicationModel.h"

namespace {

/// The map window from `left` to its right edge, which never moves. The cut at the lower left holds the toggle.
QPolygonF windowFrom(qreal left)
{
    const qreal width = 905 - left;
    const QPolygonF outline(
        {{0, 0}, {0, 952}, {22, 972}, {138, 972}, {236, 1126}, {width - 52, 1126}, {width, 1060}, {width, 0}});
    return outline.translated(left, -504);
}

} // namespace

NewLocationView::NewLocationView()
    : MapLocationView({
        .orientation = Orientation::Landscape,
        .background = "LocLandscapeBGAndroid",
        .sheet = "LocLandscapeCenter",
        .sheetWindow = {-916, -424, 824, 1060},
        .titles = {-920, -730},
        .lists = {-866, -404},
        .autoButton = {716, -622},
        .acceptButton = {648, 654},
        .large = {.sheet = {-916, -422},
                  .toggleZone = {-916, 460},
                  .europe = {-746, -642},
                  .otherLayers = {-746, -642},
                  .window = windowFrom(-905)},
        .small = {.sheet = {-336, -422},
                  .toggleZone = {-346, 460},
                  .europe = {-456, -642},
                  .otherLayers = {-456, -642},
                  .window = windowFrom(-295)},
    })
{
}

// America has no tab: its map shows only for a current country that lies there.
void NewLocationView::buildContinents(Sprite &centred)
{
    using enum Continent;
    for (const Continent continent : {Europe, Africa, America, Asia})
        addLayer(continent, new MapLayer(continent, ApplicationModel::countries()));

    constexpr qreal TabsY = -618;
    assignTab(Europe, centred.addChild(new LocContinentButton(306, 90, "Europe", "eu"), {-116, TabsY}));
    assignTab(Africa, centred.addChild(new LocContinentButton(218, 90, "Africa"), {190, TabsY}));
    assignTab(Asia, centred.addChild(new LocContinentButton(212, 90, "Asia", "as"), {408, TabsY}));
}
