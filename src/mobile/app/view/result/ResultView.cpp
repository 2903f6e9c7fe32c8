/*
 * Composes the tablet's results around the centre of the display. build() makes the lasting parts,
 * and onResize() places them by the landscape or portrait layout, then throws away the title,
 * action buttons, tab bar and panels and makes them anew. The country decides which parts exist,
 * and the placing code tells the cases apart by which members are null. open() is the one place
 * that shows or hides the side panels and marks their tab.
 */
#include "mobile/app/view/result/ResultView.h"

#include "Images.h"
#include "mobile/app/component/Palette.h"
#include "mobile/app/component/ScreenFrame.h"
#include "mobile/app/component/parameter/Parameter.h"
#include "mobile/app/component/result/Compass.h"
#include "mobile/app/component/result/GlazingRows.h"
#include "mobile/app/component/result/PackPanels.h"
#include "mobile/app/component/result/ResultActions.h"
#include "mobile/app/component/result/ResultButtons.h"
#include "mobile/app/component/result/ResultVisuals.h"
#include "mobile/app/component/result/SavingsTables.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/model/Installers.h"
#include "mobile/app/view/Destinations.h"
#include "mobile/core/text/FittedText.h"

/// From the centre of the display: top-left corners, but for the rose and the visual, which have their own origins.
struct ResultView::Layout
{
    QPointF title;
    qreal titleWidth;
    qreal titleWidthBesideHeader;
    QPointF compass;
    QPointF fourRows;
    QPointF packHeader;
    QPointF table;

    // With candidate products.
    QPointF candidateRow;
    QPointF visual;
    qreal houseScale;
    QPointF enhance;

    // With one product for each pack.
    QPointF housePackHeader;
    QPointF housePackRow;
    QPointF carousel;

    // The buttons are laid out backwards from this place, one pitch at a time.
    QPointF lastAction;
    QPointF actionPitch;
    qreal actionScale;
    // The bar's right edge. The bar grows to the left from it, so a second tab does not move the
    // edge.
    qreal tabBarRight;
    QPointF sidePanel;
};

namespace {

constexpr QSizeF ActionSize(348, 110);
constexpr QSizeF TabSize(186, 90);

// Needs a current country to be set.
quint32 countryType()
{
    return ApplicationModel::currentCountry()->type;
}

/// The countries with pictures of their own take no enquiries.
bool showsHouse()
{
    return countryRules().resultPicture() == CountryRules::ResultPicture::House;
}

ResultVisual *newVisual()
{
    if (showsHouse())
        return new HouseVisual;
    if (countryRules().resultPicture() == CountryRules::ResultPicture::Product)
        return new KoreanVisual(22, 580);
    return new ComfortPyramid;
}

void sendEnquiry()
{
    Globals::trackEvent(ButtonClick, "RESULT - ENQUIRY");
    Globals::openLink(Config::EnquiryAddress);
}

} // namespace

const ResultView::Layout &ResultView::layout()
{
    static constexpr Layout Landscape{
        .title = {-852, -604},
        .titleWidth = 1680,
        .titleWidthBesideHeader = 900,
        .compass = {-474, -152},
        .fourRows = {-858, 200},
        .packHeader = {84, -640},
        .table = {86, -464},
        .candidateRow = {-858, -462},
        .visual = {-524, -320},
        .houseScale = 1.8,
        .enhance = {145, 330},
        .housePackHeader = {-852, -458},
        .housePackRow = {-858, -282},
        .carousel = {-852, -150},
        .lastAction = {479, 440},
        .actionPitch = {387, 0},
        .actionScale = 1,
        .tabBarRight = 827,
        .sidePanel = {52, -480},
    };
    static constexpr Layout Portrait{
        .title = {-586, -868},
        .titleWidth = 1172,
        .titleWidthBesideHeader = 530,
        .compass = {290, -336},
        .fourRows = {-616, -612},
        .packHeader = {-34, -864},
        .table = {-592, 44},
        .candidateRow = {-242, -756},
        .visual = {0, -596},
        .houseScale = 2,
        .enhance = {-534, 834},
        .housePackHeader = {-34, -770},
        .housePackRow = {-616, -756},
        .carousel = {-575, -602},
        .lastAction = {168, 668},
        .actionPitch = {0, 152},
        .actionScale = 1.2,
        .tabBarRight = 590,
        .sidePanel = {-610, 834},
    };
    // Chosen anew on each call, so a reference kept across a turn of the display would still give
    // the former orientation's places.
    return Globals::isLandscape() ? Landscape : Portrait;
}

void ResultView::build()
{
    addChild(new ScreenFrame({.background = "Result", .step = Step::Result, .guideAction = "RESULT - GUIDE"}));
    m_page = addChild(new Sprite);
    buildProposal();
    m_table = refreshed(m_page->addChild(new Table));
    if (ApplicationModel::currentCountry()->hasPacks())
        buildPackHeader();
    // Only these countries get a visual and an enhance button. The two are made together, which
    // lets placeProposal() test m_visual alone before it places both.
    if (countryType() == CountryType::Candidates) {
        m_visual = refreshed(m_page->addChild(newVisual()));
        m_enhance = m_page->addChild(new IncreaseButton(630, 120, lang().enhanceYourSavings));
        makeEnhanceButton(m_enhance);
    }
    // Added last, which is what puts it over the table and the visual.
    m_fittings = m_page->addChild(new Sprite);
}

void ResultView::buildProposal()
{
    // m_compass is set only together with the four rows, so placeProposal() can use it to tell
    // them from the single row.
    if (proposesPerFacade()) {
        m_compass = refreshed(m_page->addChild(new Compass));
        m_rows = new Results;
    } else {
        m_rows = new OneResult;
    }
    refreshed(m_page->addChild(m_rows));
}

void ResultView::buildPackHeader()
{
    m_packInfo = refreshed(m_page->addChild(new PackInfo), &PackInfo::change);
    m_packInfoButton = m_page->addChild(new InfoButton);
    onTap(m_packInfoButton, [] {
        Globals::trackEvent(ButtonClick, "RESULT - PACK INFO");
        showScreen(Screen::PackInfo);
    });
}

void ResultView::onResize()
{
    // With the page's origin in the centre, the layout's coordinates can be used as they stand,
    // whatever the size of the display.
    m_page->setPos(Globals::appCentre());
    placeProposal();
    m_table->setPos(layout().table);

    // The tab picture and the side panels go too, so their members refer to removed parts until
    // buildTabBar() and buildPanels() set them again. open() uses them and must stay the last
    // call.
    m_fittings->removeChildren();
    buildTitle();
    buildActions();
    buildTabBar();
    buildPanels();
    open(Panel::None);
}

void ResultView::placeProposal()
{
    const Layout &at = layout();
    m_rows->refresh();
    // The compass decides first: with it the rows take the place for four, even if there is a
    // visual. Without either, the row belongs to a house pack.
    m_rows->setPos(m_compass ? at.fourRows : m_visual ? at.candidateRow : at.housePackRow);
    if (m_compass)
        m_compass->setPos(at.compass);
    if (m_visual) {
        m_visual->setPos(at.visual);
        // Only the house is drawn to the layout's scale. The other visuals keep their own size.
        m_visual->setScale(showsHouse() ? at.houseScale : 1);
        m_enhance->setPos(at.enhance);
    }
    if (m_packInfo) {
        // Brought up to date before its width is read for the button. A header 900 wide at (-852,
        // -458) puts the button at (-68, -429).
        m_packInfo->change();
        m_packInfo->setPos(m_compass ? at.packHeader : at.housePackHeader);
        m_packInfoButton->setPos(m_packInfo->pos() + QPointF(m_packInfo->width() - 116, 29));
    }
}

void ResultView::buildTitle()
{
    const quint32 type = countryType();
    const bool landscape = Globals::isLandscape();
    const bool recommends = type == CountryType::Candidates || type == CountryType::Packs;
    // In these countries the pack header stands to the right of the title, which therefore gets
    // less width and smaller type: in portrait 530 units instead of 1172, and a size of 50 instead
    // of 64.
    const bool besideHeader = type == CountryType::Packs;
    const bool centred = type == CountryType::Candidates && !landscape;

    const QString text = recommends ? lang().recommendedGlazingForYourHome : lang().proposedglazing;
    const qreal width = besideHeader ? layout().titleWidthBesideHeader : layout().titleWidth;
    MobileText *title = fittedText(text, Typeface::GillSansBold, besideHeader ? 50 : 64, Palette::Blue, width,
                                   centred ? TextAlign::Center : TextAlign::Left, besideHeader && !landscape ? 2 : 1);
    // The title lies over the page, so it must not take touches meant for what is under it.
    m_fittings->addChild(title, layout().title)->setTouchEnabled(false);
}

// From the last one back. The installer button keeps its place where it is hidden.
void ResultView::buildActions()
{
    QPointF pos = layout().lastAction;
    const auto add = [&](BasicButton *button, std::function<void()> action) {
        button->setScale(layout().actionScale);
        onTap(m_fittings->addChild(button, pos), std::move(action));
        // In landscape the share button stands at x 479, the installer button at 92 and the
        // enquiry at -295, all at y 440. In portrait they go upwards instead, at y 668, 516 and
        // 364.
        pos -= layout().actionPitch;
    };

    add(new ShareButton(ActionSize.width(), ActionSize.height(), shareResultLabel()), mailResult);
    auto *installers = new DealerButton(ActionSize.width(), ActionSize.height(), lang().dealers);
    add(installers, findInstaller);
    installers->setVisible(offersInstallers());
    if (showsHouse())
        add(new ShareButton(ActionSize.width(), ActionSize.height(), "Send an enquiry"), sendEnquiry);
}

void ResultView::buildTabBar()
{
    const bool hasPacksTab = countryType() == CountryType::Packs;
    const qreal width = TabSize.width() * (hasPacksTab ? 2 : 1);
    // The landscape edge of 827 gives x 641 for one tab and 455 for two. As y counts from the
    // centre, half the height less the tab's 90 sets the bar on the lower edge: 678 on a display
    // 1536 high.
    Sprite *bar =
        m_fittings->addChild(new Sprite, {layout().tabBarRight - width, Globals::appHeight() / 2 - TabSize.height()});
    // One picture shows the whole bar, with the buttons over it. It stays empty here, and open()
    // gives it the image for the current state.
    m_tabs = bar->addChild(new Bitmap);
    onTap(bar->addChild(new ResultsSettingsButton), [this] { toggle(Panel::Settings); });
    if (hasPacksTab)
        onTap(bar->addChild(new ResultsPacksButton, {TabSize.width(), 0}), [this] { toggle(Panel::Packs); });
}

void ResultView::buildPanels()
{
    const auto closePacks = [this] { toggle(Panel::Packs); };
    // Only the side panel is kept in m_packsPanel. The carousel of the house packs is not, so
    // open() leaves it visible at all times.
    if (countryType() == CountryType::Packs)
        m_packsPanel = refreshed(m_fittings->addChild(new Packs(closePacks), layout().sidePanel), &Packs::showPack);
    else if (countryType() == CountryType::HousePacks)
        m_fittings->addChild(new Packs(closePacks), layout().carousel);
    m_settingsPanel = m_fittings->addChild(new Parameter([this] { toggle(Panel::Settings); }), layout().sidePanel);
}

void ResultView::toggle(Panel panel)
{
    // A tap on the open panel's tab closes it, and a tap on the other tab swaps the panels, so two
    // are never open together.
    open(panel == m_open ? Panel::None : panel);
}

void ResultView::open(Panel panel)
{
    // Set on every path, the closing one after a resize included, so that the next toggle()
    // compares with what is really shown.
    m_open = panel;
    m_settingsPanel->setVisible(panel == Panel::Settings);
    if (m_packsPanel)
        m_packsPanel->setVisible(panel == Panel::Packs);

    // In the order of Panel. In portrait no tab is marked.
    static const QStringList TwoTabs{"ResultsTabNone", "ResultsTabParameters", "ResultsTabPacks"};
    static const QStringList OneTab{"ResultsTabSimple", "ResultsTabSimpleActive"};
    const Panel marked = Globals::isLandscape() ? panel : Panel::None;
    // A packs panel means two tabs. In landscape, Settings is index 1 and gives
    // ResultsTabParameters with two tabs or ResultsTabSimpleActive with one. In portrait the index
    // is 0 even while a panel is open.
    m_tabs->setImage(Images::getImage((m_packsPanel ? TwoTabs : OneTab).at(qsizetype(marked))));
}
