/*
 * Registers the splash screens of several countries and the popups reached from them; the language
 * and apps popups go through openDrawer() first.
 */
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/view/popup/SimplePopup.h"
#include "mobile/core/Globals.h"
#include "scenes/Gallery.h"

namespace {

const AppSetup InGhent{.country = CountryId::Belgium};

/// On a phone the entries of the footer lie in the drawer.
void openDrawer(AppDriver &app)
{
    // A tablet needs no drawer, so callers can tap the footer entry straight away.
    if (Globals::isTablet())
        return;
    app.tapText(lang().infoandsettings);
    app.advance(1s);
}

void openLanguages(AppDriver &app)
{
    openDrawer(app);
    // The entry bears the current language's name, so it is looked up at run time and follows the
    // scene's setup.
    app.tapText(ApplicationModel::currentLanguage()->name);
}

void openApps(AppDriver &app)
{
    openDrawer(app);
    app.tapText("Norvane Dorav Apps");
}

const Scenes Home{
    {"SplashView-packs", InGhent},
    {"SplashView-simple", {.country = CountryId::France}},
    {"SplashView-packs-no-installers", {.country = CountryId::Canada}},
    {"SplashView-simple-no-installers", {.country = CountryId::Korea}},
    {"SplashView-drawer", InGhent, openDrawer, Scene::Phone},
    {"DDPopup-language", InGhent, openLanguages},
    {"AppsPopup", InGhent, openApps},
    {"SimplePopup-offline", InGhent, [](AppDriver &) { showNoConnection(); }},
    {"StartupProblemView", {.database = "DROP TABLE LANGUAGES"}},
};

} // namespace
