#pragma once

#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/Globals.h"

/// Whether the installer locator is offered: the reseller can switch it off, and some countries have none.
inline bool offersInstallers()
{
    const Ref<Country> country = ApplicationModel::currentCountry();
    return Globals::dealerSettings().showDealerLocator && country->country_code != "CA"
        && country->id != CountryId::Korea && country->id != CountryId::Egypt;
}
