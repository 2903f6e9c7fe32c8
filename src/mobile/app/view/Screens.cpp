#include "mobile/app/view/Screens.h"

#include "mobile/app/view/home/Smart_SplashView.h"
#include "mobile/app/view/home/SplashView.h"

QList<Destination> allScreens()
{
    return {
        {Screen::Home, ViewClass::of<SplashView>(), ViewClass::of<Smart_SplashView>()},
    };
}
