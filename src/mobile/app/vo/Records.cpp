#include "mobile/app/vo/Records.h"

#include "mobile/app/model/ApplicationModel.h"

Continent Country::continent_id() const
{
    switch (id) {
    case CountryId::India:
    case CountryId::Russia:
    case CountryId::Korea:
        return Continent::Asia;
    case CountryId::Egypt:
        return Continent::Africa;
    case CountryId::Brazil:
    case CountryId::Mexico:
        return Continent::America;
    default:
        return Continent::Europe;
    }
}

QString Heating::name() const
{
    return lang().text(key);
}

QString Benefit::name() const
{
    return lang().text(key());
}
