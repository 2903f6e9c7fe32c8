#include "mobile/app/view/Screens.h"

#include "mobile/app/view/dealer/DealerSettingsView.h"
#include "mobile/app/view/dealer/DealersView.h"
#include "mobile/app/view/home/Smart_SplashView.h"
#include "mobile/app/view/home/SplashView.h"

QList<Destination> allScreens()
{
    return {
        {Screen::Home, ViewClass::of<SplashView>(), ViewClass::of<Smart_SplashView>()},
        {Screen::Dealers, ViewClass::of<DealersView>(), ViewClass::of<DealersView>()},
        {Screen::DealerSettings, ViewClass::of<DealerSettingsView>(), {}},
    };
}
