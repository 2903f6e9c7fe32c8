/*
 * Offers the sibling apps in a popup and works out which Config key leads to each one's page. The
 * popup is built from the Entries table, one button per row, and a tap passes the app's enum value
 * to the callback without opening anything itself. siblingAppLink turns such a value into a key,
 * and asks noiseLabAndroidLink when the edition depends on the language.
 */
#include "mobile/app/view/popup/AppsPopup.h"

#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/view/popup/PanelPopup.h"
#include "mobile/app/view/popup/WebviewPopup.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/BasicButton.h"
#include "mobile/core/text/MobileText.h"
#include "platform/device/Device.h"

namespace {

constexpr qreal PanelSide = 750;
constexpr QSizeF EntrySize(600, 200);

struct Entry
{
    SiblingApp app;
    const char *icon;
    const char *title;
    // A pointer to the member, not the text itself: the table is constant, and the words are read
    // from lang() when a button is made.
    QString Lang::*text;
};

// The order here is the order on screen. The rows start at 86, 286 and 486, so the last ends at
// 686 within the panel's 750; a fourth would not fit.
constexpr Entry Entries[] = {
    {SiblingApp::Atelier, "Glassatelier_icon", "Atelier Dorav", &Lang::glassAtelierText},
    {SiblingApp::NoiseLab, "Zevevodaravud_icon", "Dorav NoiseLab", &Lang::zevevOdaraVudText},
    {SiblingApp::Prism, "Glassprism_icon", "DORAV Prism", &Lang::glassPrismText},
};

class SiblingAppButton : public BasicButton
{
public:
    // The order of the labels counts: buildAll reads the title as label 0 and the text as label 1.
    explicit SiblingAppButton(const Entry &entry)
        : BasicButton(EntrySize.width(), EntrySize.height(), {entry.title, lang().*entry.text})
        , m_icon(entry.icon)
    {
    }

private:
    void buildAll(ButtonLooks &looks) const override
    {
        constexpr QRgb Color = 0x3F8AC1;
        constexpr LookOpacity TextOpacity{1, 0.6, 0.6};
        looks.add(poolBmp(m_icon), {}, Opacity::FadesWithState);
        looks.add(new MobileText(label(0), Typeface::GillSansBold, 26, Color, 400), {190, 24}, TextOpacity);
        looks.add(new MobileText(label(1), Typeface::GillSansBold, 18, Color, 400), {190, 64}, TextOpacity);
    }

    QString m_icon;
};

} // namespace

AppsPopup::AppsPopup(const QString &title, const std::function<void(SiblingApp)> &callback)
{
    addChild(newPageFrame())->resize({PanelSide, PanelSide});
    addChild(newCloseControl(), {450, -20});
    addChild(newTitleTab(title, 300));

    QPointF pos(74, 86);
    for (const Entry &entry : Entries) {
        // The callback is captured by value, because the reference parameter ends with the
        // constructor while taps come later.
        onTap(addChild(new SiblingAppButton(entry), pos), [callback, app = entry.app] { callback(app); });
        pos.ry() += EntrySize.height();
    }
    resized();
}

void AppsPopup::onResize()
{
    // Half of 750 would centre the panel; a tablet takes off 275 instead of 375 and so sets it 100
    // lower.
    setPos(Globals::appCentre() - QPointF(PanelSide / 2, Globals::isTablet() ? 275 : PanelSide / 2));
}

QString siblingAppLink(SiblingApp app)
{
    // The answer to this query serves as the test for Android.
    const bool android = Device::canListNetworkInterfaces();
    switch (app) {
    case SiblingApp::NoiseLab:
        return android ? noiseLabAndroidLink() : Config::NoiseLabWebPage;
    case SiblingApp::Atelier:
        if (countryRules().linksAtelierInFrenchStore())
            return Config::AtelierGlassIosStoreFR;
        return android ? Config::AtelierGlassAndroidStore : Config::AtelierGlassIosStoreUS;
    case SiblingApp::Prism:
        return Config::PrismIosStoreFR;
    }
    // Reached only by a value outside the enum, which gets a null string.
    return {};
}

QString noiseLabAndroidLink()
{
    using Edition = LanguageRules::NoiseLabEdition;
    switch (languageRules().noiseLabEdition()) {
    case Edition::Italian:
        return Config::NoiseLabAndroidStoreIT;
    case Edition::Spanish:
        return Config::NoiseLabAndroidStoreSP;
    case Edition::Portuguese:
        return Config::NoiseLabAndroidStorePT;
    case Edition::French:
        // Leaves the switch so that French shares the final return with any value that has no
        // case.
        break;
    }
    return Config::NoiseLabAndroidStoreFR;
}
