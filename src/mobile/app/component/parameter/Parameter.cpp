/*
 * Shows the settings editors as pages of one tall stack behind a window, with a column of tabs
 * that slide the stack to their page. Nothing is built before onShow, which works out the pages
 * once and gives the same list to the content and to the tabs, so that both agree on order and
 * offsets. A tap on a tab then moves m_stack and swaps the highlight.
 */
#include "mobile/app/component/parameter/Parameter.h"

#include "mobile/app/component/SidePanel.h"
#include "mobile/app/component/button/EditorButtons.h"
#include "mobile/app/component/parameter/Editors.h"
#include "mobile/app/component/result/ResultButtons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/Scroller.h"
#include "platform/display/Tween.h"

namespace {

constexpr QRect Stretch(30, 30, 4, 4);
constexpr qreal TabPitch = 150;

// In the order of EditorKind.
constexpr const char *TabIcons[] = {"SettingsIconWindowSize", "SettingsIconComfort", "SettingsIconWindows",
                                    "SettingsIconHeating", "SettingsIconGroundfloor"};

/// As the user sees it, from the top-left corner.
struct Layout
{
    QPointF title;
    QRectF window;
    QPointF button;
};

constexpr Layout Landscape{{150, 56}, {150, 130, 640, 900}, {295, 984}};
constexpr Layout Portrait{{64, 48}, {220, 110, 780, 600}, {872, 693}};

} // namespace

Parameter::Parameter(std::function<void()> close)
    : m_close(std::move(close))
{
}

void Parameter::onShow()
{
    const EditorColumn pages = panelEditors(*ApplicationModel::currentCountry());
    buildContent(pages);
    buildTabs(pages);
    // Has to come after buildTabs: until this call every tab shows both its plain and its
    // highlighted button.
    highlight(0);
}

void Parameter::buildContent(const EditorColumn &pages)
{
    const bool landscape = Globals::isLandscape();
    const Layout &layout = landscape ? Landscape : Portrait;
    Sprite *upright = buildSidePanel(this, "ChangeSettingsIcon", lang().changesettings, layout.title);

    // Between the frame and the content.
    auto *ground = new Sprite;
    addChildAt(ground, 1);
    ground->addChild(scaledPoolBmp("SettingsBG", Stretch, 682, landscape ? 971 : 1171),
                     {108, landscape ? 125.0 : 25.0});
    ground->addChild(scaledPoolBmp("SettingsSideBG", Stretch, 100, sidePanelLength() - 48), {24, 24});

    m_stack = new Sprite;
    // In portrait the window-size editor raises its title by this headroom, and the shift brings
    // it back into the window. It is applied within the stack, so the tabs can ignore it.
    m_stack->addChild(newEditors(pages, false), {0, landscape ? 0 : editor::WindowSize::CompactHeadroom});
    upright->addChild(new Scroller(m_stack, layout.window.width(), layout.window.height(),
                                   {.paged = true, .showScrollBar = false, .noScroll = true}),
                      layout.window.topLeft());
    onTap(upright->addChild(new PacksCompassButton, layout.button), m_close);
}

void Parameter::buildTabs(const EditorColumn &pages)
{
    // A highlight is larger than its tab. They all lie under the tabs, so that none takes a neighbour's taps.
    Sprite *highlights = addChild(new Sprite);
    highlights->setTouchEnabled(false);
    for (const EditorSlot &page : pages.editors) {
        // Taken before the append, so it is the position that the new tab will have.
        const qsizetype index = m_tabs.size();
        // The icon goes by the kind and not by the position: without a comfort page, windows is
        // tab 1 but still takes icon 2.
        const char *icon = TabIcons[size_t(page.kind)];
        const char *background = index == 0 ? "SettingsActiveTop" : "SettingsActive";
        // The tabs stand at 44, 194, 344 and so on.
        const QPointF pos(0, 44 + TabPitch * qreal(index));
        m_tabs.append(
            {addChild(new SettingsIconButton(110, 140, icon), pos),
             highlights->addChild(new SettingsActiveIconButton(158, 204, background, icon), pos + QPointF(12, -20))});
        // The offset is copied, because the list of pages is a local of onShow and gone by the
        // time of a tap. A page at 1800 is reached by moving the stack to -1800.
        onTap(m_tabs.last().button, [this, index, top = page.y] {
            highlight(index);
            Tween::to(m_stack, 500ms, {{Tween::Y, -top}}, QEasingCurve::OutExpo);
        });
    }
}

void Parameter::highlight(qsizetype page)
{
    // Goes through the whole list, so the tab left behind is restored without having to remember
    // which one it was.
    for (qsizetype index = 0; index < m_tabs.size(); ++index) {
        m_tabs[index].button->setVisible(index != page);
        m_tabs[index].highlight->setVisible(index == page);
    }
}
