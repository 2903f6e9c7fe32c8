/*
 * Brings the app to the dealer locator, its mail panel, the failures of the share panel and the
 * reseller form, and registers each as a gallery scene. The locator steps build on each other:
 * openLocator() waits for the live page, openContactPanel() taps a mail link in it, and
 * findNoMailProgram() sends from the panel that this opens. The share steps differ in the address
 * they type.
 */
#include "mobile/app/component/dealer/ContactMail.h"
#include "mobile/app/component/dealer/Share.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/text/InputText.h"
#include "scenes/Gallery.h"
#include "support/LocatorPage.h"
#include "support/TestEnvironment.h"

namespace {

const AppSetup InGhent{.country = CountryId::Belgium, .city = "Ghent"};

// Returns the page so that a caller can go on tapping in it. Used directly as a scene's step, its
// result is dropped.
LocatorPage openLocator(AppDriver &app)
{
    app.show(Screen::Dealers);
    LocatorPage page(app);
    page.waitUntilLive();
    return page;
}

void openContactPanel(AppDriver &app)
{
    openLocator(app).tapLink("info@");
    LocatorPage::require([&] { return app.has<ContactMail>(); });
}

void findNoMailProgram(AppDriver &app)
{
    // Set first, so that the device already refuses links when send is tapped.
    app.device().opensLinks = false;
    openContactPanel(app);
    app.advance(1s);
    app.tapText(lang().send);
}

void mistypeAddress(AppDriver &app)
{
    app.show(Screen::Results);
    showShare();
    app.advance(1s);
    // This domain has no dot, unlike the one in failToSend(), so the picture shows a rejected
    // address and not a failed call.
    app.find<InputText>()->setText("anna.peeters@example");
    app.tapText(lang().send);
}

/// The gallery configures no gateway, which fails every call as one that cannot be reached would.
void failToSend(AppDriver &app)
{
    app.show(Screen::Results);
    showShare();
    app.advance(1s);
    // A well-formed address, so that sending gets as far as the gateway.
    app.find<InputText>()->setText("anna.peeters@example.com");
    app.tapText(lang().send);
    // The line may be broken between its sentences.
    if (!waitUntil([&] { return app.texts().replaceInStrings("\n", " ").contains(lang().mailFailed); }))
        throw std::runtime_error("The panel does not say that the mail failed");
}

void fillInResellerForm(AppDriver &app)
{
    // Filled in before the screen is shown, so that the form can open with these values.
    Globals::dealerSettings() = {true,
                                 true,
                                 "Sample Glazing Works",
                                 "Glass Lane 12",
                                 "9000 Ghent",
                                 "+1 555 555 0101",
                                 "www.glazing.example",
                                 "info@glazing.example"};
    app.show(Screen::DealerSettings);
}

const Scenes Dealer{
    {"DealersView", InGhent, openLocator},
    {"ContactMail", InGhent, openContactPanel},
    {"ContactMail-no-mail-program", InGhent, findNoMailProgram},
    {"Share-wrong-address", InGhent, mistypeAddress},
    {"Share-failed", InGhent, failToSend},
    {"DealerSettingsView", InGhent, fillInResellerForm, Scene::Tablet},
};

} // namespace
