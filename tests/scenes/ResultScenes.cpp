/*
 * Registers the pictures of the results screen for each kind of country, with its panels on a
 * tablet and its menu and tabs on a phone. Every scene goes through results(), which changes the
 * house if asked, calculates, shows the screen and then runs any further steps. tap() and tab()
 * supply those steps.
 */
#include "mobile/app/component/result/ResultButtons.h"
#include "mobile/app/component/result/ResultHover.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CalculatorModel.h"
#include "scenes/Gallery.h"

namespace {

using App = ApplicationModel;
using Steps = std::function<void(AppDriver &)>;

// The only one of these setups that also sets a heading; all French scenes here share it.
const AppSetup InFrance{.country = CountryId::France, .heading = 14};
const AppSetup InBelgium{.country = CountryId::Belgium};
const AppSetup InIndia{.country = CountryId::India};
const AppSetup InKorea{.country = CountryId::Korea};
const AppSetup InEgypt{.country = CountryId::Egypt};
const AppSetup InLithuania{.country = CountryId::Lithuania};
const AppSetup InRussia{.country = CountryId::Russia};

/// The results of a house that `describe` has changed, and then `steps`.
Steps results(Steps steps = {}, std::function<void()> describe = {})
{
    return [=](AppDriver &app) {
        // The house has to change before calculate(), or the results would still be those of the
        // default house. settle() then lets pending work finish before the screen is shown.
        if (describe)
            describe();
        CalculatorModel::calc()->calculate();
        settle();
        app.show(Screen::Results);
        if (steps)
            steps(app);
    };
}

// Makes a plain function of the member template call, so that a tap on a button class can be
// passed to results() by name, as in tap<ResultHandleButton>.
template<class Button>
void tap(AppDriver &app)
{
    app.tap<Button>();
}

Steps tab(int index)
{
    return results([index](AppDriver &app) {
        // The handle opens the menu that holds the content buttons, so it has to be tapped first.
        // tab(2) then taps the button at index 2.
        app.tap<ResultHandleButton>();
        app.tap<HoverContentButton>(index);
    });
}

// Passed to results() without being called, as these setters need a running app. South gets the
// largest windows of the two facades and East none, so the facades differ clearly.
void mixedFacades()
{
    App::setCurrentSummerValue(SummerLevel::Medium);
    App::setCurrentHeatingType(HeatingType::Gas);
    App::setCurrentSize(Facade::South, WindowSizeCode::ExtraLarge);
    App::setCurrentSize(Facade::East, WindowSizeCode::None);
}

const Scenes Results{
    {"ResultView-detailed", InFrance, results()},
    {"ResultView-detailed-mixed", InFrance, results({}, mixedFacades)},
    {"ResultView-packs", InBelgium, results()},
    {"ResultView-packs-russian", {.country = CountryId::Romania, .language = "RU"}, results()},
    {"ResultView-india", InIndia, results()},
    {"ResultView-india-uncooled", InIndia, results({}, [] { App::setCurrentAirco(false); })},
    {"ResultView-korea", InKorea, results()},
    {"ResultView-egypt", InEgypt, results()},
    {"ResultView-house-packs", InLithuania, results()},
    {"ResultView-russia", InRussia, results()},

    {"ResultView-settings", InFrance, results(tap<ResultsSettingsButton>), Scene::Tablet},
    {"ResultView-change-pack", InBelgium, results(tap<ResultsPacksButton>), Scene::Tablet},
    {"ResultView-change-pack-mexico", {.country = CountryId::Mexico}, results(tap<ResultsPacksButton>), Scene::Tablet},

    {"ResultView-menu", InBelgium, results(tap<ResultHandleButton>), Scene::Phone},
    {"ResultView-menu-india", InIndia, results(tap<ResultHandleButton>), Scene::Phone},
    {"ResultView-tab-glazing", InFrance, tab(1), Scene::Phone},
    {"ResultView-tab-savings", InFrance, tab(2), Scene::Phone},
    {"ResultView-tab-korea", InKorea, tab(1), Scene::Phone},
    {"ResultView-tab-egypt", InEgypt, tab(1), Scene::Phone},
};

} // namespace
