#include "mobile/app/view/StartupProblemView.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/core/text/MobileText.h"
#include "platform/device/Device.h"

StartupProblemView::StartupProblemView(const QString &problem)
{
    const auto *text =
        addChild(new MobileText(problem, Typeface::GillSans, 26, Palette::Body, 520, TextAlign::Center, 8), {40, 80});
    const qreal height = 240 + text->height();
    buildPanel("Pane Pilot cannot start", height);
    onTap(addChild(new ToggleButton(290, 82, "Quit"), {155, height - 110}), [] { Device::instance()->quit(); });
}
