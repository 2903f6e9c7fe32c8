/*
 * Builds the table that ties each place the user can go to the classes that show it. The table is
 * handed to setDestinations, after which showScreen and isShown look a screen up by its name and
 * take the class for the device. An empty class means that the device lacks the screen: showScreen
 * then logs a warning and shows nothing.
 */
#include "mobile/app/view/Screens.h"

#include "mobile/app/view/benefit/BenefitInfoViews.h"
#include "mobile/app/view/benefit/BenefitsViews.h"
#include "mobile/app/view/dealer/DealerSettingsView.h"
#include "mobile/app/view/dealer/DealersView.h"
#include "mobile/app/view/home/Smart_SplashView.h"
#include "mobile/app/view/home/SplashView.h"
#include "mobile/app/view/location/NewLocationPortraitView.h"
#include "mobile/app/view/location/NewLocationView.h"
#include "mobile/app/view/location/Smart_LocationView.h"
#include "mobile/app/view/pack/PackChoiceViews.h"
#include "mobile/app/view/pack/PackInfoViews.h"
#include "mobile/app/view/parameter/ParameterViews.h"
#include "mobile/app/view/result/ResultView.h"
#include "mobile/app/view/result/Smart_ResultView.h"
#include "mobile/app/view/simulator/NoiseLabView.h"
#include "mobile/app/view/wizard/WizardViews.h"

QList<Destination> allScreens()
{
    // Tablet and phone share this one class, so a single value serves both columns.
    const auto simulator = ViewClass::inStagePixels<NoiseLabView, GetBackView>();
    // The tablet's class comes before the phone's. Both have the same type, so a swap compiles
    // without complaint. The order of the rows is free, but a screen needs one row: the search
    // stops at the first match. LocationPortrait can stay empty for the phone, since showScreen
    // turns Location into it on tablets only.
    return {
        {Screen::Home, ViewClass::of<SplashView>(), ViewClass::of<Smart_SplashView>()},
        {Screen::Results, ViewClass::of<ResultView>(), ViewClass::of<Smart_ResultView>()},
        {Screen::Location, ViewClass::of<NewLocationView>(), ViewClass::of<Smart_LocationView>()},
        {Screen::LocationPortrait, ViewClass::of<NewLocationPortraitView>(), {}},
        {Screen::Dealers, ViewClass::of<DealersView>(), ViewClass::of<DealersView>()},
        {Screen::DealerSettings, ViewClass::of<DealerSettingsView>(), {}},
        {Screen::Parameters, ViewClass::of<ParameterView>(), ViewClass::of<Smart_ParameterView>()},
        {Screen::WindowSizes, ViewClass::of<SecondParameterView>(), ViewClass::of<Smart_SecondParameterView>()},
        {Screen::Wizard, ViewClass::of<WizardView>(), ViewClass::of<Smart_WizardView>()},
        {Screen::Settings, {}, ViewClass::of<Smart_SettingsView>()},
        {Screen::PackChoice, ViewClass::of<CombinedView>(), ViewClass::of<Smart_CombinedView>()},
        {Screen::PackMatrix, {}, ViewClass::of<Smart_CompareView>()},
        {Screen::PackInfo, ViewClass::of<PackInfoView>(), ViewClass::of<Smart_PackInfoView>()},
        {Screen::Benefits, ViewClass::of<BenefitsView>(), ViewClass::of<Smart_BenefitsView>()},
        {Screen::BenefitInfo, ViewClass::of<BenefitInfoView>(), ViewClass::of<Smart_BenefitInfoView>()},
        {Screen::NoiseLab, simulator, simulator},
    };
}
