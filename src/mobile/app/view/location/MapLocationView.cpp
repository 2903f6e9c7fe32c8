/*
 * Shows continent maps in a masked window and keeps them in step with the model's location. A tap
 * on the map sets the country in the model, and the model's locationInit signal runs update(),
 * which highlights the country and slides to the small map. One number, the opening, places the
 * sheet, the toggle and the window's corners. During a slide the layers are hidden and already
 * stand where the goal needs them, and checkCountries() reveals the right one at the end.
 */
#include "mobile/app/view/location/MapLocationView.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/ScreenFrame.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/location/Location.h"
#include "mobile/app/component/location/MapLayer.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/view/Destinations.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/FittedText.h"
#include "platform/display/Gestures.h"
#include "platform/display/Shape.h"
#include "platform/display/Tween.h"

#include <ranges>

namespace {

constexpr Milliseconds SlideTime = 300ms;
constexpr QRgb Sea = 0xCDE9FA; // as the art's palette has it

} // namespace

MapLocationView::MapLocationView(Layout layout)
    : m_layout(std::move(layout))
{
}

void MapLocationView::onShow()
{
    // In the wrong orientation nothing is built, so the sprite members stay null.
    if (handOver())
        return;

    m_centred = addChild(new Sprite);
    m_centred->addChild(poolBmp(m_layout.background))->centreOn();
    m_location = m_centred->addChild(new Location, m_layout.lists);
    Sprite *sheetWindow = m_centred->addChild(new Sprite);
    // The mask stays fixed while the sheet moves inside it, so whatever slides beyond this window
    // is cut off.
    sheetWindow->setMask(m_layout.sheetWindow);
    m_sheet = sheetWindow->addChild(poolBmp(m_layout.sheet));
    buildWindow();
    // Must follow buildWindow(), because addLayer() puts the twin's layers into m_window.
    buildContinents(*m_centred);
    addAutoButton(*m_centred, {m_layout.autoButton, QSizeF(284, 100)});
    addAcceptButton(*m_centred, m_layout.acceptButton);
    m_toggleZone = m_centred->addChild(new EmptyButton(240, 170));
    onTap(m_toggleZone, [this] { toggleSettings(); });
    buildTitles();
    m_guide = addChild(openingGuide(new GuideButton));
    resized();

    // With a country the lists count as open from the start, though the large map covers them.
    m_location->setVisible(false);
    if (ApplicationModel::currentCountry())
        followCountry();
    else
        selectTab(Continent::Europe);
    // Selects the tab of the country's continent if that has a layer here. Without a country it
    // selects Europe once more.
    checkCountries();
    listen(ApplicationModel::app(), &ApplicationModel::locationInit, [this] { update(); });
}

void MapLocationView::onResize()
{
    if (handOver())
        return;
    m_centred->setPos(Globals::appCentre());
    m_guide->setPos({Globals::appWidth() - 121, 16});
    // Any resize goes back to the large map at once, without a slide. The layers have to be reset
    // along with it, since setOpening() does not place them.
    setOpening(0);
    resetLayers(m_layout.large);
}

// True means that the other twin has been asked for, so the caller must return without touching
// its own parts.
bool MapLocationView::handOver() const
{
    if (Globals::orientation() == m_layout.orientation)
        return false;
    showScreen(Globals::isLandscape() ? Screen::Location : Screen::LocationPortrait);
    return true;
}

void MapLocationView::buildWindow()
{
    m_window = m_centred->addChild(new Sprite);
    // The sea fills the bounds of the large window. Its outline, and that of the small one, comes
    // from the mask that setOpening() sets.
    m_window->addChild(new Box(m_layout.large.window.boundingRect(), rgb(Sea)));
    listen(new TapGesture(m_window), &TapGesture::recognized, [this](QPointF stagePos) { tapMap(stagePos); });
    listen(new TransformGesture(m_window), &TransformGesture::changed,
           [this](QPointF offset, qreal scale, QPointF centre) { transformEurope(offset, scale, centre); });
}

void MapLocationView::buildTitles()
{
    Sprite *titles = m_centred->addChild(new Sprite, m_layout.titles);
    titles->setTouchEnabled(false);
    // One line each, above the map; every language's title takes one. The second runs on the first's phrase, and a
    // language whose first line asks for another form names it.
    const auto line = [](const QString &text, qreal size) {
        constexpr qreal Width = 880;
        return new MobileText(cutToLines(text, Typeface::GillSansBold, size, Width, 1), Typeface::GillSansBold, size,
                              Palette::Blue, Width);
    };
    const QString ending = languageRules().locationTitleEnding();
    titles->addChild(line(lang().chooseyour, 64));
    titles->addChild(line(ending.isEmpty() ? inPhrase(lang().location) : ending, 74), {0, 70});
}

MapLayer *MapLocationView::addLayer(Continent continent, MapLayer *layer)
{
    return m_layers[continent] = m_window->addChild(layer);
}

void MapLocationView::assignTab(Continent continent, BasicButton *tab)
{
    m_tabs[continent] = tab;
    onTap(tab, [this, continent] {
        // A tap on the selected tab is ignored, so its layer is not hidden and revealed again.
        if (m_selected != continent)
            selectTab(continent);
    });
}

void MapLocationView::update()
{
    followCountry();
    slideTo(true);
}

void MapLocationView::followCountry()
{
    m_location->setVisible(true);
    const Ref<Country> country = ApplicationModel::currentCountry();
    // m_layers holds just the continents that the twin has added, so a country from elsewhere is
    // highlighted nowhere.
    if (country && m_layers.contains(country->continent_id()))
        m_layers[country->continent_id()]->highlight(country->id);
}

void MapLocationView::toggleSettings()
{
    // The visibility of the lists is the state that counts here, not m_opening, which takes values
    // between 0 and 1 during a slide.
    const bool opens = !m_location->isVisible();
    m_location->setVisible(true);
    // Must come before the timer below: this call renews m_slide, and the timer has to hang on the
    // new context.
    slideTo(opens);
    // Tied to the slide: a location that arrives meanwhile keeps the lists open.
    if (!opens)
        Clock::after(SlideTime, m_slide.context(), [this] { m_location->setVisible(false); });
}

void MapLocationView::slideTo(bool small)
{
    // Ends a slide that is still running, along with a pending hiding of the lists.
    QObject *slide = m_slide.renew();
    for (MapLayer *layer : m_layers | std::views::values)
        layer->setVisible(false);
    resetLayers(small ? m_layout.small : m_layout.large);

    const qreal goal = small ? 1 : 0;
    // std::lerp gives exactly the goal at progress 1, so the comparison can be exact. If the
    // window already stands right, the layers hidden above are shown again without a tween.
    if (m_opening == goal)
        return checkCountries();
    Tween::run(
        slide, SlideTime, QEasingCurve::OutCubic,
        [this, start = m_opening, goal](qreal progress) { setOpening(std::lerp(start, goal, progress)); },
        [this] { checkCountries(); });
}

void MapLocationView::setOpening(qreal opening)
{
    m_opening = opening;
    // In the portrait twin the sheet goes from 125 to -455, so at an opening of 0.5 it stands at
    // 125 - 290 = -165.
    const auto between = [opening](QPointF large, QPointF small) { return large + (small - large) * opening; };
    m_sheet->setPos(between(m_layout.large.sheet, m_layout.small.sheet));
    m_toggleZone->setPos(between(m_layout.large.toggleZone, m_layout.small.toggleZone));

    // On whole pixels, for clean edges.
    QPolygonF corners;
    // Corner i of the large window moves to corner i of the small one, so both polygons need the
    // same number of corners in the same order.
    for (qsizetype i = 0; i < m_layout.large.window.size(); ++i) {
        const QPointF corner = between(m_layout.large.window[i], m_layout.small.window[i]);
        // With a pixel scale of 2, 10.3 becomes 20.6, is rounded to 21 and ends as 10.5.
        corners << QPointF((corner * pixelScale()).toPoint()) / pixelScale();
    }
    QPainterPath outline;
    outline.addPolygon(corners);
    outline.closeSubpath();
    m_window->setMask(outline);
}

void MapLocationView::resetLayers(const Pose &pose)
{
    for (const auto &[continent, layer] : m_layers)
        layer->reset(continent == Continent::Europe ? pose.europe : pose.otherLayers);
}

// A country whose continent has no layer here leaves the window empty and the tabs as they are.
void MapLocationView::checkCountries()
{
    const Ref<Country> country = ApplicationModel::currentCountry();
    // The country's continent wins over the tab that the user last chose. Without a country that
    // tab stays.
    const std::optional<Continent> continent = country ? country->continent_id() : m_selected;
    if (continent && m_layers.contains(*continent))
        selectTab(*continent);
}

void MapLocationView::selectTab(Continent continent)
{
    m_selected = continent;
    for (const auto &[each, tab] : m_tabs)
        tab->setActive(each != continent);
    for (MapLayer *layer : m_layers | std::views::values)
        layer->setVisible(false);
    // std::map::at throws for a continent without a layer. A twin therefore needs a layer for each
    // tab it assigns, and one for Europe, which onShow() selects when there is no country.
    m_layers.at(continent)->reveal();
    tabSelected(continent);
}

void MapLocationView::tapMap(QPointF stagePos)
{
    const MapLayer *layer = m_selected ? m_layers.at(*m_selected) : nullptr;
    // The layers are hidden during a slide, so a tap is dropped then.
    if (!layer || !layer->isVisible())
        return;
    // Sets the model alone. The highlight and the slide follow from its signal, as they do for a
    // country chosen in another way.
    for (const Ref<Country> &country : layer->countriesAt(layer->mapFromStage(stagePos)))
        ApplicationModel::app()->setCountry(country);
}

void MapLocationView::transformEurope(QPointF offset, qreal scale, QPointF centre)
{
    MapLayer *europe = m_layers.at(Continent::Europe);
    // Europe is hidden during a slide and while another continent is selected, and must not move
    // unseen.
    if (!europe->isVisible())
        return;
    // The move comes first, then the zoom about the fingers' centre. That centre is given in the
    // window's coordinates, the same that the layer's position uses, since the window is its
    // parent.
    europe->setPos(europe->pos() + offset / pixelScale());
    europe->zoomBy(scale, m_window->mapFromStage(centre));
}
