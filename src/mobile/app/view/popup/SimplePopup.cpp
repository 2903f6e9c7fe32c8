/*
 * Builds a popup whose panel and button follow the height of its message, and opens it with the
 * accept label for plain notices and the no-connection notice.
 */
#include "mobile/app/view/popup/SimplePopup.h"

#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/text/MobileText.h"
#include "mobile/core/view/OverlayManager.h"

SimplePopup::SimplePopup(const QString &title, const QString &message, const QString &acceptLabel)
{
    qreal height = 220;
    if (!message.isEmpty()) {
        const auto *text =
            addChild(new MobileText(message, Typeface::GillSans, 24, 0x111111, 560, TextAlign::Center), {20, 100});
        // A text 80 high ends at 180, so the panel is 340 high and the button stands at 240, 60
        // below the text.
        height = 260 + text->height();
    }
    buildPanel(title, height);
    onTap(addChild(new ToggleButton(290, 82, acceptLabel), {160, height - 100}), hidePopup);
}

void showMessage(const QString &title, const QString &message)
{
    showPopup(new SimplePopup(title, message, lang().accept));
}

void showNoConnection()
{
    showMessage(lang().noconnection, lang().noconnection_txt);
}
