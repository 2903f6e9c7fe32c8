/*
 * Turns each tap on a home entry into a usage event and then a move to a screen, a page or a
 * popup. A derived screen creates its controls in build() and hands them to assign(), which routes
 * their taps to open(). onShow() resets the model before it calls build(), then waits for the
 * model's language signal, which closes the popup and shows the home afresh.
 */
#include "mobile/app/view/home/HomeView.h"

#include "mobile/app/factory/VOFactory.h"
#include "mobile/app/model/DataModel.h"
#include "mobile/app/model/Installers.h"
#include "mobile/app/view/Destinations.h"
#include "mobile/app/view/popup/AppsPopup.h"
#include "mobile/app/view/popup/DDPopup.h"
#include "mobile/app/view/popup/SimplePopup.h"
#include "mobile/app/view/popup/WebviewPopup.h"
#include "mobile/core/view/OverlayManager.h"

namespace {

void report(const QString &entry)
{
    Globals::trackEvent(ButtonClick, "HOME - " + entry);
}

// The wizard and the packs entry lead to the same screen. The flag, set before the move, is what
// tells them apart.
void openCalculator(bool viaWizard)
{
    ApplicationModel::app()->viaWizard = viaWizard;
    showScreen(Screen::Parameters);
}

void appSelected(SiblingApp app)
{
    Globals::openLink(siblingAppLink(app));
    hidePopup();
}

} // namespace

HomeView::HomeView()
{
    Globals::trackPage("HOME");
}

void HomeView::onShow()
{
    ApplicationModel::app()->setDefaults();
    build();
    // Also when the language was chosen on the home that a rotation has replaced by this one.
    waitFor(ApplicationModel::app(), &ApplicationModel::languageInit, [] {
        hidePopup();
        showHome();
    });
}

bool HomeView::isPackCountry()
{
    return ApplicationModel::currentCountry()->hasPacks();
}

void HomeView::assign(Entry entry, DisplayObject *control)
{
    // Hidden rather than left out, so a screen can add its installers button without a check of
    // its own.
    if (entry == Entry::Installers)
        control->setVisible(offersInstallers());
    onTap(control, [this, entry] { open(entry); });
}

void HomeView::open(Entry entry)
{
    switch (entry) {
    case Entry::Calculator:
        report("WIZARD");
        return openCalculator(true);
    case Entry::Packs:
        report("PACKS");
        return openCalculator(false);
    case Entry::Benefits:
        report("BENEFITS");
        return showScreen(Screen::Benefits);
    case Entry::Installers:
        report(Globals::isTablet() ? "INSTALLERS" : "DEALERS");
        // The locator is a remote page, so without a connection the user gets a message and stays
        // here.
        return Globals::online() ? showScreen(Screen::Dealers) : showNoConnection();
    case Entry::Location:
        report("LOCATION");
        return showScreen(Screen::Location);
    case Entry::Certification:
        report("TUV");
        return showPage("disclaimer", "tuv");
    case Entry::Language:
        report("LANGUAGE");
        return chooseLanguage();
    case Entry::Apps:
        report("NRV APPS");
        return showPopup(new AppsPopup("NRV Apps", appSelected));
    case Entry::Disclaimer:
        report("DISCLAIMER");
        return showPage("disclaimer");
    case Entry::Guide:
        report("GUIDE");
        return showGuide();
    }
}

void HomeView::chooseLanguage()
{
    showPopup(new DDPopup(lang().lang, ApplicationModel::languages(), ApplicationModel::currentLanguage()->id,
                          [this](quint32 id) { languageSelected(id); }));
}

// The popup hands over a bare id, and the record comes from the database through a callback. Rows
// that give no language leave the current one as it is. The popup is not closed here: that happens
// in onShow()'s wait for languageInit.
void HomeView::languageSelected(quint32 id)
{
    const auto setCurrentLanguage = [](const Rows &rows) {
        if (const Ref<Language> language = VOFactory::objectToLanguage(rows))
            ApplicationModel::setCurrentLanguage(language);
    };
    DataModel::db()->getLanguageById({lifetime(), setCurrentLanguage}, id);
}
