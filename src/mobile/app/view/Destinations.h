#pragma once

#include "mobile/core/view/ViewContainer.h"

/// Where the user can go. Screens and components name these, never each other's classes.
enum class Screen {
    Home,
    Location,
    LocationPortrait, ///< tablet only
    Parameters,
    WindowSizes,
    Wizard,
    Settings, ///< phone only
    Results,
    Dealers,
    DealerSettings,
    PackChoice,
    PackMatrix, ///< phone only
    PackInfo,
    Benefits,
    BenefitInfo,
    NoiseLab,
};

struct Destination
{
    Screen screen;
    ViewClass tablet;
    ViewClass phone;
};

/// The application hands its table in at start-up (Screens.cpp).
void setDestinations(QList<Destination> destinations);

/// Shows a new instance of the screen's class for this device, and on a tablet for its orientation. It removes the
/// caller's own screen at once.
void showScreen(Screen screen);
bool isShown(Screen screen);

inline void showHome()
{
    showScreen(Screen::Home);
}

/// Loads the offer of the location and then shows the home. The wait outlives the caller's screen, and a second
/// call while the offer loads renews it, so that one home is shown.
void loadOfferThenShowHome();
/// Shows the home at once where the offer matches the location, else as above. Either way a pending wait ends.
void showHomeWithOffer();
