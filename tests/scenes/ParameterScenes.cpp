/*
 * Registers the pictures of the parameter, settings and wizard screens, and of the settings panel
 * in the tablet results. open() is the base of most scenes: it returns a step that shows a screen
 * and then runs a further step, if one is given. The wizard steps go on from there by tapping
 * "next", as often as the layout needs to reach the same question. settingsPage() takes another
 * way, through calculated results.
 */
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/button/EditorButtons.h"
#include "mobile/app/component/result/ResultButtons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CalculatorModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/Scroller.h"
#include "scenes/Gallery.h"

namespace {

using Reach = std::function<void(AppDriver &)>;

// `then` may be left out. It is tested before the call because calling an empty std::function
// throws. Both arguments are captured by copy, as the step runs long after open() has returned.
Reach open(Screen screen, const Reach &then = {})
{
    return [=](AppDriver &app) {
        // Set before the screen is shown, and for every screen opened here, not only the wizard.
        ApplicationModel::app()->viaWizard = true;
        app.show(screen);
        if (then)
            then(app);
    };
}

// Moves the content directly instead of dragging it. With a scroller 800 high and content of 2000,
// y becomes -1200, which puts the content's bottom edge on the scroller's. The content is expected
// to be the taller of the two.
void scrollToEnd(AppDriver &app)
{
    const Scroller *scroller = app.find<Scroller>();
    scroller->content()->setY(scroller->height() - scroller->content()->height());
}

void openPickList(AppDriver &app)
{
    app.tap<DropdownButton>();
}

/// To the second half of the two-part question, which is Belgium's third.
void openSecondPart(AppDriver &app)
{
    // Every question is answered before the wizard opens: those with selector_type 3 get 2, all
    // others 1.
    for (const Ref<Question> &question : PacksModel::questions())
        PacksModel::setQuestionValue(question->id, question->selector_type == 3 ? 2 : 1);
    open(Screen::Wizard)(app);
    // Layouts group the questions differently, so the taps on "next" differ: three on a phone,
    // none on a tablet in landscape, one in portrait.
    const int pages = !Globals::isTablet() ? 3 : Globals::isLandscape() ? 0 : 1;
    for (int page = 0; page < pages; ++page) {
        // The button shows its text in capitals, and it is found by the text shown.
        app.tapText(lang().next.toUpper());
        app.advance(1s);
    }
}

/// Through `pages` pages of the wizard, as the tablet in landscape, the tablet in portrait and the phone count them.
Reach wizardPage(int landscape, int portrait, int phone)
{
    return [=](AppDriver &app) {
        open(Screen::Wizard)(app);
        const int pages = !Globals::isTablet() ? phone : Globals::isLandscape() ? landscape : portrait;
        for (int page = 0; page < pages; ++page) {
            app.tapText(lang().next.toUpper());
            app.advance(1s);
        }
    };
}

/// The settings panel of the tablet results, on the page of the tab at that place among those not highlighted.
Reach settingsPage(int tab)
{
    return [=](AppDriver &app) {
        // The results need a finished calculation, so this comes before the screen is shown. The
        // panel is opened next, since the tabs are in it.
        CalculatorModel::calc()->calculate();
        settle();
        app.show(Screen::Results);
        app.tap<ResultsSettingsButton>();
        // What a place holds depends on the country: place 1 is the windows page for France but
        // the area page for Egypt.
        app.tap<SettingsIconButton>(tab);
        app.advance(1s);
    };
}

const Scenes Parameters{
    {"ParameterView-packs", {.country = CountryId::Belgium}, open(Screen::Parameters)},
    {"ParameterView-airco", {.country = CountryId::Spain}, open(Screen::Parameters)},
    {"ParameterView-house-types", {.country = CountryId::England}, open(Screen::Parameters)},
    {"ParameterView-india", {.country = CountryId::India}, open(Screen::Parameters)},
    {"ParameterView-korea", {.country = CountryId::Korea}, open(Screen::Parameters)},
    {"ParameterView-egypt", {.country = CountryId::Egypt}, open(Screen::Parameters)},
    {"ParameterView-brazil", {.country = CountryId::Brazil}, open(Screen::Parameters)},
    {"DDPopup-heating", {.country = CountryId::France}, open(Screen::Parameters, openPickList)},
    {"SecondParameterView", {.country = CountryId::India}, open(Screen::WindowSizes)},
    {"ResultView-settings-windows", {.country = CountryId::France}, settingsPage(1), Scene::Tablet},
    {"ResultView-settings-solution", {.country = CountryId::Germany}, settingsPage(1), Scene::Tablet},
    {"ResultView-settings-comfort-india", {.country = CountryId::India}, settingsPage(0), Scene::Tablet},
    {"ResultView-settings-area-egypt", {.country = CountryId::Egypt}, settingsPage(1), Scene::Tablet},
    {"ResultView-settings-heating-spain", {.country = CountryId::Spain}, settingsPage(1), Scene::Tablet},
    {"Smart_SettingsView", {.country = CountryId::France}, open(Screen::Settings), Scene::Phone},
    {"Smart_SettingsView-end", {.country = CountryId::England}, open(Screen::Settings, scrollToEnd), Scene::Phone},
    {"Smart_SettingsView-korea", {.country = CountryId::Korea}, open(Screen::Settings, scrollToEnd), Scene::Phone},
    {"Smart_SettingsView-packs", {.country = CountryId::Spain}, open(Screen::Settings, scrollToEnd), Scene::Phone},
    {"Smart_SettingsView-india", {.country = CountryId::India}, open(Screen::Settings, scrollToEnd), Scene::Phone},
    {"WizardView", {.country = CountryId::Belgium}, open(Screen::Wizard)},
    {"WizardView-two-parts", {.country = CountryId::Belgium}, openSecondPart},
    {"WizardView-safety", {.country = CountryId::Belgium}, wizardPage(1, 1, 4)}, // its answers run long
    // Its question wraps inside a phrase. The tablet shows it on the first page.
    {"WizardView-noise", {.country = CountryId::Belgium}, wizardPage(0, 0, 2), Scene::Phone},
    {"WizardView-egypt", {.country = CountryId::Egypt}, open(Screen::Wizard)},
};

} // namespace
