/*
 * Lets a reseller edit the dealer settings on a form with two yes-or-no choices and seven texts.
 * onShow fills it from the shared settings in Globals, and onResize moves only the picture and the
 * accept button. Choices go straight into the shared settings, whereas texts wait in their fields
 * until accept copies and stores them.
 */
#include "mobile/app/view/dealer/DealerSettingsView.h"

#include "mobile/app/component/dealer/DealerButtons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/view/Destinations.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/InputText.h"

namespace {

constexpr QRectF CardArea(190, 230, 900, 1100);

/// Top to bottom.
constexpr QString DealerSettings::*Texts[] = {
    &DealerSettings::dealerName,  &DealerSettings::dealerAddress, &DealerSettings::dealerTown,
    &DealerSettings::dealerTel,   &DealerSettings::dealerSite,    &DealerSettings::dealerMail,
    &DealerSettings::dealerOther,
};

} // namespace

void DealerSettingsView::onShow()
{
    addChild(poolBmp("DealerSettingsBG"), CardArea.topLeft());
    m_visual = addChild(poolBmp("DealerSettingsVisual"));
    addChoice(&DealerSettings::showDealerLocator, 300);
    addChoice(&DealerSettings::showDealerInfo, 440);
    for (const auto text : Texts) {
        // The number of fields so far gives the row, so the first stands at 580 and the seventh at
        // 1180.
        InputText *field = addChild(new InputText, {390, 580 + 100.0 * m_fields.size()});
        field->setText(Globals::dealerSettings().*text);
        m_fields.append({field, text});
    }
    m_accept = addChild(new BackButton(250, 120, lang().accept));
    onTap(m_accept, [this] { accept(); });
    resized();
}

// Everything else is placed from the top-left corner.
void DealerSettingsView::onResize()
{
    // Halfway between the card's corner and the display's. At a width of 2048, x is (1090 + 2048)
    // / 2 = 1569, the middle of the space right of the card; portrait uses y, for the space below.
    const QPointF free = (CardArea.bottomRight() + QPointF(Globals::appWidth(), Globals::appHeight())) / 2;
    m_visual->centreOn(Globals::isLandscape() ? QPointF(free.x(), CardArea.center().y())
                                              : QPointF(CardArea.center().x(), free.y()));
    m_accept->setPos({Globals::appWidth() - m_accept->width(), Globals::appHeight() - m_accept->height()});
}

void DealerSettingsView::addChoice(bool DealerSettings::*flag, qreal y)
{
    auto *no = addChild(new BButton(200, 100, lang().no), {600, y});
    auto *yes = addChild(new BButton(200, 100, lang().yes), {800, y});
    const auto choose = [=](bool value) {
        Globals::dealerSettings().*flag = value;
        no->setActive(!value);
        yes->setActive(value);
    };
    // Run once with the present value, so that the right button is active from the start.
    choose(Globals::dealerSettings().*flag);
    onTap(no, [choose] { choose(false); });
    onTap(yes, [choose] { choose(true); });
}

void DealerSettingsView::accept()
{
    DealerSettings &settings = Globals::dealerSettings();
    for (const auto &[field, text] : std::as_const(m_fields))
        settings.*text = field->text();
    {
        // The inner block closes the store before showHome removes this screen.
        SettingsStore store = Globals::sharedData();
        settings.writeTo(store);
    }
    showHome();
}
