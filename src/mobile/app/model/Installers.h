#pragma once

#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/Globals.h"

/// Whether the installer locator is offered: the reseller can switch it off, and some countries have none.
inline bool offersInstallers()
{
    return Globals::dealerSettings().showDealerLocator && countryRules().hasInstallers();
}
