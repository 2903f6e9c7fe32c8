#include "mobile/app/view/StartupProblemView.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/core/text/MobileText.h"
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

StartupProblemView::StartupProblemView(const QString &problem)
{
    const auto *text =
        addChild(new MobileText(problem, Typeface::GillSans, 26, Palette::Body, 520, TextAlign::Center, 8), {40, 80});
    const qreal height = 240 + text->height();
    buildPanel("Pane Pilot cannot start", height);
    onTap(addChild(new ToggleButton(290, 82, "Quit"), {155, height - 110}), quitAfterFailure);
    Stage::instance()->setHandlesBackKey(true); // the Back key leaves as Quit does
    listen(Stage::instance(), &Stage::backKeyReleased, quitAfterFailure);
}
