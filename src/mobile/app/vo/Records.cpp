/*
 * Works out on request what the records don't store: a country's continent from CountryRules,
 * names from the text table.
 */
#include "mobile/app/vo/Records.h"

#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"

Continent Country::continent_id() const
{
    return CountryRules(*this).continent();
}

QString Heating::name() const
{
    return lang().text(key);
}

QString Benefit::name() const
{
    return lang().text(key());
}
