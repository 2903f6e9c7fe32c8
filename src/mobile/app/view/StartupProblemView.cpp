#include "mobile/app/view/StartupProblemView.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/FittedText.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

namespace {

/// What the one that started the application is told.
constexpr int StartFailed = 1;

void quitAfterFailure()
{
    Device::instance()->quit(StartFailed);
}

} // namespace

// The panel always fits on the screen, so that its title and Quit show however long the message is. The log has the
// whole message.
StartupProblemView::StartupProblemView(const QString &problem)
{
    constexpr qreal TextSize = 26;
    constexpr int LineGap = 8;
    constexpr qreal TextWidth = 520;
    constexpr qreal AroundText = 240;  // the title above it, Quit below it
    constexpr qreal ScreenMargin = 60; // above the title's tab and below the panel
    const int lines = std::max(1, int((Globals::appHeight() - AroundText - 2 * ScreenMargin) / (TextSize + LineGap)));
    // A long path is cut in its middle, so that the cause after it shows whole.
    const QString shown = cutToLines(shortenLongWords(problem, Typeface::GillSans, TextSize, TextWidth),
                                     Typeface::GillSans, TextSize, TextWidth, lines);
    const auto *text = addChild(
        new MobileText(shown, Typeface::GillSans, TextSize, Palette::Body, TextWidth, TextAlign::Center, LineGap),
        {40, 80});
    const qreal height = AroundText + text->height();
    buildPanel("Pane Pilot cannot start", height);
    onTap(addChild(new ToggleButton(290, 82, "Quit"), {155, height - 110}), quitAfterFailure);
    Stage::instance()->setHandlesBackKey(true); // the Back key leaves as Quit does
    listen(Stage::instance(), &Stage::backKeyReleased, quitAfterFailure);
}
