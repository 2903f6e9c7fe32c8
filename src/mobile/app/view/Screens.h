#pragma once

#include "mobile/app/view/Destinations.h"

/// Every screen, with its class on a tablet and on a phone.
QList<Destination> allScreens();
