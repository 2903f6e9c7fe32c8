/*
 * Decides how results are proposed, and handles the taps that lead on from them.
 */
#include "mobile/app/component/result/ResultActions.h"

#include "mobile/app/component/dealer/Share.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/view/Destinations.h"
#include "mobile/core/Globals.h"

bool proposesPerFacade()
{
    const quint32 type = ApplicationModel::currentCountry()->type;
    return type == CountryType::Detailed || type == CountryType::Packs;
}

void makeEnhanceButton(DisplayObject *button)
{
    using App = ApplicationModel;
    // Takes the last comfort's id as the highest level, so the list must be in rising order and
    // not empty. With a last id of 3, the button shows at 2 and hides at 3.
    const auto follow = [button] { button->setVisible(App::currentSummerValue() < App::comforts().last()->id); };
    follow();
    button->listen(App::app(), &App::comfortChanged, follow);
    button->onTap(button, [] { App::setCurrentSummerValue(App::currentSummerValue() + 1); });
}

void mailResult()
{
    Globals::trackEvent(ButtonClick, "RESULT - MAIL");
    showShare();
}

void findInstaller()
{
    Globals::trackEvent(ButtonClick, "RESULT - INSTALLERS");
    // Set before the screen is shown.
    ApplicationModel::app()->viaResult = true;
    showScreen(Screen::Dealers);
}
