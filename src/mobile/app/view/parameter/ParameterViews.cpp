/*
 * Lays out the parameter pages and the phone's settings from a few shared pieces. Each onShow
 * makes its editors, hands them to buildPage or straight to buildCard, then adds the buttons at
 * the bottom. buildPage chooses between the phone's scrolling card and the tablet's sheet with a
 * house. The tablet classes answer a turn by opening their own screen again.
 */
#include "mobile/app/view/parameter/ParameterViews.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/ScreenFrame.h"
#include "mobile/app/component/parameter/EditorSlots.h"
#include "mobile/app/component/parameter/Editors.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/Scroller.h"
#include "mobile/core/text/FittedText.h"

namespace {

constexpr qreal ColumnWidth = 584;

} // namespace

EditorsView::EditorsView()
{
    Globals::trackPage("PARAMETERS");
}

void EditorsView::buildPage(Sprite *editors)
{
    if (!Globals::isTablet()) {
        addChild(new ScreenFrame({.step = Step::Parameters}));
        // The card ends 100 above the bottom edge: at an app height of 960 it runs from 110 to
        // 860.
        buildCard(editors, 110, Globals::appHeight() - 210);
        return;
    }
    addChild(new ScreenFrame({.background = "PackInfo", .step = Step::Parameters, .title = lang().parameters}));
    const QRectF sheet = ScreenFrame::sheet();
    Bitmap *house = addChild(poolBmp(Globals::isLandscape() ? "ParamsBigHouse" : "ParamsPortrait"));
    house->setPos({sheet.right() - house->width() - 30, sheet.center().y() - house->height() / 2});
    addChild(editors, {sheet.left() + 60, Globals::appCentre().y()});
}

void EditorsView::buildCard(Sprite *editors, qreal top, qreal cardHeight)
{
    const qreal middle = Globals::appCentre().x();
    addChild(scaledPoolBmp("ParamBG", {100, 100, 440, 200}, 640, cardHeight, PictureSet::Phone), {middle - 320, top});
    addChild(fittedText(lang().parameters, Typeface::GillSansBold, 34, Palette::DarkBlue, 560, TextAlign::Center),
             {middle - 280, top + 28});
    addChild(new Box({middle - 280, top + 88, 560, 2}, rgb(Palette::Tint)));
    // The window starts just under the rule and ends 40 above the card's lower edge: a card of 750
    // leaves it 620.
    addChild(new Scroller(editors, ColumnWidth, cardHeight - 130), {middle - 280, top + 90});
}

void EditorsView::addButton(const QString &label, qreal width, qreal offset, std::function<void()> action)
{
    onTap(addChild(new OverflowBottomButton(width, 90, label), bottomButtonPos(width) + QPointF(offset, 0)),
          std::move(action));
}

void EditorsView::goNext()
{
    // Tracked before leaving, while this screen is still the one shown.
    Globals::trackEvent(ButtonClick, "PARAMETERS - NEXT");
    leaveParameters(this);
}

void FirstParameterPage::onShow()
{
    buildPage(newEditors(parameterEditors(*ApplicationModel::currentCountry(), Globals::appType()), true));
    addButton(lang().next, 360, 0, [this] { goNext(); });
}

void SecondParameterPage::onShow()
{
    const bool tablet = Globals::isTablet();
    auto *column = new Sprite;
    // buildPage puts a tablet column's origin at mid-height, so the editor has to start 340 above
    // it. In the phone's scroller the origin is the top.
    column->addChild(new editor::WindowSize(tablet), {0, tablet ? -340.0 : 0.0});
    // Gives the column a touch area of its own, so that a drag can also begin on the empty space
    // around the editor.
    if (!tablet)
        column->setHitArea({0, 0, ColumnWidth, 800});
    buildPage(column);

    const qreal width = tablet ? 360 : 300;
    // Half a button plus half the gap: 192 on a tablet leaves 24 between the two buttons, 154 on a
    // phone leaves 8.
    const qreal offset = width / 2 + (tablet ? 12 : 4);
    addButton(lang().back, width, -offset, [] { showScreen(Screen::Parameters); });
    addButton(lang().next, width, offset, [this] { goNext(); });
}

void ParameterView::onResize()
{
    showScreen(Screen::Parameters);
}

void SecondParameterView::onResize()
{
    // Names its own screen, so a turn here does not throw the user back to the first page.
    showScreen(Screen::WindowSizes);
}

void Smart_SettingsView::onShow()
{
    // Skips buildPage and with it the ScreenFrame, so the card can start at 30; it still ends 100
    // above the bottom.
    buildCard(newEditors(phoneSettingsEditors(*ApplicationModel::currentCountry()), false), 30,
              Globals::appHeight() - 130);
    addButton(lang().next, 360, 0, [this] { leaveSettings(this); });
}
