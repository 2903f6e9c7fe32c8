#include "mobile/app/component/dealer/ContactMail.h"
#include "mobile/app/component/dealer/Share.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/text/InputText.h"
#include "scenes/Gallery.h"
#include "support/LocatorPage.h"

namespace {

const AppSetup InGhent{.country = CountryId::Belgium, .city = "Ghent"};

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

void mistypeAddress(AppDriver &app)
{
    app.show(Screen::Results);
    showShare();
    app.advance(1s);
    app.find<InputText>()->setText("anna.peeters@example");
    app.tapText(lang().send);
}

void fillInResellerForm(AppDriver &app)
{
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
    {"Share-wrong-address", InGhent, mistypeAddress},
    {"DealerSettingsView", InGhent, fillInResellerForm, Scene::Tablet},
};

} // namespace
