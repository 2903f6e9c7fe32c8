/*
 * Builds the phone's results as a stack of tabs around the centre of the display and shows one by
 * hiding the others. build() fills a sprite for each entry of resultTabs(), then adds the menu and
 * its handle over them and opens the first tab. What a tab holds depends on whether the country
 * proposes glazing per facade, has packs, or has a picture of its own. Parts with figures are
 * wrapped in refreshed(), so they follow later calculations without a rebuild.
 */
#include "mobile/app/view/result/Smart_ResultView.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/ScreenFrame.h"
#include "mobile/app/component/result/Compass.h"
#include "mobile/app/component/result/GlazingRows.h"
#include "mobile/app/component/result/PackPanels.h"
#include "mobile/app/component/result/ResultActions.h"
#include "mobile/app/component/result/ResultButtons.h"
#include "mobile/app/component/result/ResultHover.h"
#include "mobile/app/component/result/ResultVisuals.h"
#include "mobile/app/component/result/SavingsTables.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/view/Destinations.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/FittedText.h"

namespace {

// A tab's origin is the centre of the display. Its content fits one of 640 by 960.
constexpr qreal Top = -280;
constexpr qreal TableX = -306;
constexpr qreal RowHeight = 140;
constexpr QPointF FirstRow(-292, Top);
constexpr QPointF CandidateRow(-242, Top);
// Centred across, and ending at 346 + 120 = 466, just inside the 480 from the centre to the foot
// of a display 960 high.
constexpr QRectF WideButton(-284, 346, 568, 120);
// Unlike the values above, this counts from the top of the display, as the handle and the menu are
// not inside a tab.
constexpr qreal HandleY = 100;

quint32 countryType()
{
    return ApplicationModel::currentCountry()->type;
}

} // namespace

void Smart_ResultView::build()
{
    Bitmap *scenery = addChild(poolBmp("ResultBG", PictureSet::Phone));
    // Scaled before it is placed, since the y that sets its foot on the lower edge depends on the
    // scaled height.
    scenery->setScale(Globals::appWidth() / scenery->width());
    scenery->setY(Globals::appHeight() - scenery->height());
    addChild(new ScreenFrame({.step = Step::Result}));

    for (const ResultTab &tab : resultTabs()) {
        Sprite *content = addTab(tab.title);
        switch (tab.kind) {
        case ResultTab::First:
            m_firstTab = content;
            buildFirstTab();
            break;
        case ResultTab::Glazing:
            m_glazingTab = content;
            buildGlazingTab();
            break;
        case ResultTab::Savings:
            m_savingsTab = content;
            buildSavingsTab();
            break;
        }
    }
    // Comes after the tabs, so that the menu lies over them, and before the first choice of a tab,
    // because showTab() also hides the menu.
    buildMenu();
    toggleCompass();
}

Sprite *Smart_ResultView::addTab(const QString &title)
{
    constexpr qreal TitleWidth = 480; // clear of the handle
    Sprite *tab = addChild(new Sprite, Globals::appCentre());
    // The tab's own y is taken off so that the title's middle stays 146 below the top of the
    // display at any height: with the centre at 480 it is placed at -334.
    tab->addChild(
        withMiddleAt(fittedText(title, Typeface::GillSansBold, 38, Palette::Blue, TitleWidth, TextAlign::Center),
                     {-TitleWidth / 2, 146 - tab->y()}));
    return tab;
}

void Smart_ResultView::buildFirstTab()
{
    const bool hasPacks = ApplicationModel::currentCountry()->hasPacks();
    if (proposesPerFacade()) {
        auto *compass = new Compass;
        compass->setScale(0.94);
        // The pack header takes the upper part of the tab, so the compass moves down from 40 to
        // 136 to make room.
        refreshed(m_firstTab->addChild(compass, {0, hasPacks ? 136.0 : 40.0}));
    } else if (hasPacks) {
        // One row lower than usual, at -280 + 140 = -140, because the pack header starts at -320.
        refreshed(m_firstTab->addChild(new OneResult, FirstRow + QPointF(0, RowHeight)));
        m_firstTab->addChild(poolBmp("ResultHouse", PictureSet::Phone))->centreOn({0, 170});
    } else {
        buildCandidate();
    }
    if (hasPacks)
        buildPackHeader();
    if (countryType() != CountryType::Packs)
        buildWideButton();
}

// These countries have no savings tab: their one table stands under the product.
void Smart_ResultView::buildCandidate()
{
    // Directly under the product's row: -280 + 140 = -140.
    constexpr qreal TableY = Top + RowHeight;
    refreshed(m_firstTab->addChild(new OneResult, CandidateRow));
    // Looked up when the page is built. With an airco the savings table takes the place of both
    // the comfort table and the drawing.
    if (ApplicationModel::currentAirco()) {
        refreshed(m_firstTab->addChild(new Savings, {TableX, TableY}));
        return;
    }
    // Moved up by RowTop so that the table's rows, not its upper edge, begin at TableY. With a
    // RowTop of 50 the table itself would stand at -190.
    refreshed(m_firstTab->addChild(new Comfort_Tab, {TableX, TableY - Comfort_Tab::RowTop}));
    Bitmap *drawing = m_firstTab->addChild(poolBmp("ResultSummer"));
    drawing->setScale(0.68);
    drawing->centreOn({0, 140});
}

void Smart_ResultView::buildPackHeader()
{
    constexpr QPointF Header(-308, Top - 40);
    refreshed(m_firstTab->addChild(new PackInfo, Header), &PackInfo::change);
    // The offset is from the header's corner, which puts the button at (158, -291).
    onTap(m_firstTab->addChild(new InfoButton(102, 102), Header + QPointF(466, 29)),
          [] { showScreen(Screen::PackInfo); });
}

void Smart_ResultView::buildWideButton()
{
    // The same button has two uses: with candidate products it goes to the enhancement, elsewhere
    // it only changes to the savings tab of this page.
    const bool enhances = countryType() == CountryType::Candidates;
    auto *button = new ToggleButton2(WideButton.width(), WideButton.height(),
                                     enhances ? lang().enhanceYourSavings : lang().discoverYourSavings);
    m_firstTab->addChild(button, WideButton.topLeft());
    if (enhances)
        makeEnhanceButton(button);
    else
        onTap(button, [this] { toggleSavings(); });
}

void Smart_ResultView::buildGlazingTab()
{
    using Picture = CountryRules::ResultPicture;
    if (proposesPerFacade()) {
        refreshed(m_glazingTab->addChild(new Results, FirstRow));
    } else if (const Picture picture = countryRules().resultPicture(); picture == Picture::Product) {
        refreshed(m_glazingTab->addChild(new KoreanVisual(20, 492), {0, Top}));
    } else if (picture == Picture::ComfortPyramid) {
        refreshed(m_glazingTab->addChild(new OneResult, CandidateRow));
        refreshed(m_glazingTab->addChild(new ComfortPyramid, {-8, -80}))->setScale(0.8);
    }
}

void Smart_ResultView::buildSavingsTab()
{
    const Savings *savings = refreshed(m_savingsTab->addChild(new Savings, {TableX, Top}));
    // The comfort rows continue where the savings table ends: if that is 200 high, they begin at
    // -280 + 200 = -80. The height is read once, here.
    if (countryRules().showsComfortTable())
        refreshed(m_savingsTab->addChild(new Comfort_Tab, {TableX, Top + savings->height() - Comfort_Tab::RowTop}));
    auto *back = new ToggleButton(WideButton.width(), WideButton.height(), lang().result);
    onTap(m_savingsTab->addChild(back, WideButton.topLeft()), [this] { toggleCompass(); });
}

void Smart_ResultView::buildMenu()
{
    m_menu =
        addChild(new ResultHover([this] { toggleCompass(); }, [this] { toggleGlass(); }, [this] { toggleSavings(); }));
    auto *handle = new ResultHandleButton;
    addChild(handle, {Globals::appWidth() - handle->width(), HandleY});
    // The menu reaches 24 units under the handle, which is added later and so covers the overlap.
    // With a handle at 580 and a menu 300 wide, the menu runs from 304 to 604.
    m_menu->setPos({handle->x() - m_menu->width() + 24, HandleY});
    onTap(handle, [this] { m_menu->setVisible(!m_menu->isVisible()); });
}

void Smart_ResultView::showTab(const Sprite *tab)
{
    for (Sprite *each : {m_firstTab, m_glazingTab, m_savingsTab}) {
        if (each)
            each->setVisible(each == tab);
    }
    // Each choice of a tab closes the menu, whether it came from the menu itself or from a button
    // on a tab.
    m_menu->setVisible(false);
}
