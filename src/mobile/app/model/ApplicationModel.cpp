/*
 * Loads the language and the location through chains of database queries in which each answer
 * starts the next step, and holds the house parameters the calculator works with. Language,
 * location and glazing each have a chain of their own, and renewing one drops the answers still
 * due on it. The glazing resources join the texts with the country, so a change of either rebuilds
 * them. The parameter setters write the value first, then report it and calculate.
 */
#include "mobile/app/model/ApplicationModel.h"

#include "mobile/app/factory/NameFactory.h"
#include "mobile/app/factory/VOFactory.h"
#include "mobile/app/model/CalculatorModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/model/DataModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"

namespace {

// Events are filed under the country's code, so nothing is tracked before a country is known.
void report(const QString &action, const QString &label)
{
    if (const Ref<Country> country = ApplicationModel::currentCountry())
        Globals::trackEvent("ACTION - " + country->country_code, action, label);
}

// calculate() takes no arguments, so the caller must have written the new value before this call.
void reportAndCalculate(const QString &action, const QString &label)
{
    report(action, label);
    CalculatorModel::calc()->calculate();
}

/// Stores one level of the location and clears the levels below it.
void storeChoice(const char *key, quint32 id, std::initializer_list<const char *> below = {})
{
    SettingsStore store = Globals::sharedData();
    store.setValue(key, id);
    // The lower ids belong to the old choice. If they stayed, storedOrFirst() would look up an old
    // city's id among the new region's cities.
    for (const char *lower : below)
        store.clear(lower);
}

/// The record whose id is stored under `key`; else the first, which is then stored.
template<class Record>
Ref<Record> storedOrFirst(const RefList<Record> &records, const char *key)
{
    SettingsStore store = Globals::sharedData();
    Ref<Record> record = findById(records, store.value(key).toUInt());
    // With an empty list the result is null and the stored id is left alone.
    if (!record && !records.isEmpty()) {
        record = records.first();
        store.setValue(key, record->id);
    }
    return record;
}

// Tries the stored code, then EN, and at last makes a record of its own, so the result is never
// null, even for an empty list.
Ref<Language> storedLanguage(const RefList<Language> &languages)
{
    const Language english{LanguageId::English, "English", "EN"};
    for (const QString &code : {Globals::sharedData().value(StoreKey::Language).toString(), english.code}) {
        const auto found = std::ranges::find(languages, code, &Language::code);
        if (found != languages.end())
            return *found;
    }
    return std::make_shared<Language>(english); // the built-in texts need no row
}

// Builds new records at each call, so two calls never share one: compare options by id, not by
// pointer.
RefList<Heating> options(std::initializer_list<Heating> list)
{
    RefList<Heating> records;
    for (const Heating &option : list)
        records << std::make_shared<Heating>(option);
    return records;
}

} // namespace

void ApplicationModel::initLang()
{
    // The list and the texts of a language share one chain, so the newest request replaces
    // whichever is still under way.
    DataModel::db()->getLanguages({m_languageChain.renew(), [this](const Rows &rows) {
                                       m_languages = VOFactory::objectToLanguages(rows);
                                       setCurrentLanguage(storedLanguage(m_languages));
                                   }});
}

// `language` must not be null. Its code is stored and current at once, but lang() keeps the old
// texts until the rows arrive; only languageInit() tells that both agree.
void ApplicationModel::setCurrentLanguage(const Ref<Language> &language)
{
    ApplicationModel *self = app();
    Globals::sharedData().setValue(StoreKey::Language, language->code);
    self->m_language = language;

    // The code is captured by value because the handler may run after this function has returned.
    const auto setTranslations = [self, code = language->code](const Rows &rows) {
        self->m_lang = VOFactory::objectToTranslations(rows, code);
        self->setDBLang(); // only now, for it to carry the new texts
        emit self->languageInit();
    };
    DataModel::db()->getValuesForLanguage({self->m_languageChain.renew(), setTranslations}, language->id);
}

void ApplicationModel::initLoc()
{
    DataModel::db()->getCountries({this, [this](const Rows &rows) {
                                       m_countries = VOFactory::objectToCountries(rows);
                                       const quint32 storedId = Globals::sharedData().value(StoreKey::Country).toUInt();
                                       // A first start, or a stored country that is no longer
                                       // listed, ends here with currentCountry() still null, so
                                       // listeners of locationInit() must allow for that.
                                       if (const Ref<Country> country = findById(m_countries, storedId))
                                           setLocalisation(country);
                                       else
                                           emit locationInit();
                                   }});
}

void ApplicationModel::setCountry(const Ref<Country> &country)
{
    // Must come before setLocalisation(), whose chain reads the stored ids.
    storeChoice(StoreKey::Country, country->id, {StoreKey::Region, StoreKey::City});
    setLocalisation(country);
    // Comes after setLocalisation(), which has set m_country, so the event is filed under the new
    // country.
    report("SELECT COUNTRY", country->name);
}

void ApplicationModel::setRegion(const Ref<Region> &region)
{
    storeChoice(StoreKey::Region, region->id, {StoreKey::City});
    // Set before the chain starts, since loadCities() asks for the cities of m_region.
    m_region = region;
    report("SELECT REGION", region->name);
    runLocationChain(LocationStep::Cities);
}

void ApplicationModel::setCity(const Ref<City> &city)
{
    storeChoice(StoreKey::City, city->id);
    m_city = city;
    report("SELECT CITY", city->name);
    runLocationChain(LocationStep::HouseTypes);
}

void ApplicationModel::setLocalisation(const Ref<Country> &country)
{
    // setDBLang() and the region query both read m_country, so it has to be set first.
    m_country = country;
    setDBLang();
    runLocationChain(LocationStep::Regions);
}

// A chain that is dropped half-way leaves its remaining steps to the one that replaces it.
void ApplicationModel::runLocationChain(LocationStep from)
{
    m_locationChain.renew();
    // Starts no later than the step that was still open. If a city is chosen while the cities are
    // loading, HouseTypes falls back to Cities, and the reload finds the new city by its stored
    // id. Done is the highest value and so never holds a chain back. This relies on the order of
    // the enum.
    from = std::min(from, m_locationStep);
    if (from == LocationStep::Regions)
        loadRegions();
    else if (from == LocationStep::Cities)
        loadCities();
    else
        loadHouseTypes();
}

void ApplicationModel::loadRegions()
{
    // Marks the step as open until its answer arrives, for runLocationChain() to see if the chain
    // is dropped meanwhile.
    m_locationStep = LocationStep::Regions;
    const auto regionsHandler = [this](const Rows &rows) {
        m_regions = VOFactory::objectToRegions(rows);
        m_region = storedOrFirst(m_regions, StoreKey::Region);
        // Needs m_region, whose sizes and summer value it copies. Any change of country therefore
        // resets the house as well.
        setDefaults();
        loadCities();
    };
    DataModel::db()->getRegionsForCountry({m_locationChain.context(), regionsHandler}, countryId());
}

void ApplicationModel::loadCities()
{
    m_locationStep = LocationStep::Cities;
    const auto citiesHandler = [this](const Rows &rows) {
        m_cities = VOFactory::objectToCities(rows);
        m_city = storedOrFirst(m_cities, StoreKey::City);
        loadHouseTypes();
    };
    DataModel::db()->getCitiesForRegion({m_locationChain.context(), citiesHandler}, idOf(m_region));
}

void ApplicationModel::loadHouseTypes()
{
    if (!m_country || !m_country->hasHouseTypeOption)
        return finishLocationChain();
    m_locationStep = LocationStep::HouseTypes;
    const auto houseTypesHandler = [this](const Rows &rows) {
        m_houseTypes = VOFactory::objectToHouseTypes(rows);
        // Uses the ground floor area, which setDefaults() may have put back earlier in this chain.
        matchHouseType();
        finishLocationChain();
    };
    DataModel::db()->getHouseTypesForCountry({m_locationChain.context(), houseTypesHandler}, countryId());
}

void ApplicationModel::finishLocationChain()
{
    // Set before the signal, so that a listener which changes the location at once isn't sent back
    // to an earlier step.
    m_locationStep = LocationStep::Done;
    emit locationInit();
}

// Only an exact area matches: at the default of 100, a type of size 100 is found and one of 110 is
// not. Of several equal sizes the last wins; without a match the type is null.
void ApplicationModel::matchHouseType()
{
    m_houseType = nullptr;
    for (const Ref<HouseType> &type : std::as_const(m_houseTypes)) {
        if (type->size == m_house.groundfloorSize)
            m_houseType = type;
    }
}

void ApplicationModel::setDBLang()
{
    // Drops a half-loaded set, which may belong to the former country or language. The old
    // m_langDB stays in use until a new set is complete.
    m_glazingChain.renew();
    if (m_country)
        loadGlazings(m_country, {});
}

// Calls itself from each answer, with `loaded` one longer. With 0 loaded it asks for dbSolution1,
// with 1 for dbSolution2, and once GlazingCount are there it builds the Solution. An id without a
// row ends the chain and leaves m_langDB as it was.
void ApplicationModel::loadGlazings(const Ref<Country> &country, const RefList<DBSolution> &loaded)
{
    if (loaded.size() == Solution::GlazingCount) {
        m_langDB = std::make_shared<Solution>(loaded, m_lang, country->isRatr);
        return;
    }
    const auto append = [this, country, loaded](const Rows &rows) {
        if (const Ref<DBSolution> glazing = VOFactory::objectToSolution(rows))
            loadGlazings(country, loaded + RefList<DBSolution>{glazing});
    };
    // The size of `loaded` is the index here, so GlazingCount must not exceed the number of ids.
    const QList ids{country->dbSolution1, country->dbSolution2, country->dbSolution3};
    DataModel::db()->getSolution({m_glazingChain.context(), append}, ids[loaded.size()]);
}

void ApplicationModel::setDefaults()
{
    // Resets all parameters, heating, glazing and air conditioning included. The chosen pack and
    // benefit lie outside House and survive.
    m_house = {};
    m_house.tripleDouble = !countryRules().startsWithLowPerformance();
    // Without a region the sizes stay Small and the summer value Low.
    if (m_region) {
        m_house.sizes = {m_region->n_size, m_region->e_size, m_region->s_size, m_region->w_size};
        m_house.summerValue = m_region->s_id;
    }
}

RefList<Heating> ApplicationModel::heatings()
{
    return options({{HeatingType::Electric, "electric"}, {HeatingType::Oil, "fuel"}, {HeatingType::Gas, "gas"}});
}

RefList<Heating> ApplicationModel::comforts()
{
    if (countryRules().choosesFutureSash())
        return options({{SummerLevel::Low, "comfortstandard"}, {SummerLevel::Medium, "comfortadvanced"}});
    return options({{SummerLevel::Low, "comfortbasic"},
                    {SummerLevel::Medium, "comfortplus"},
                    {SummerLevel::High, "comfortultra"}});
}

void ApplicationModel::setCurrentSize(Facade::Index facade, quint32 size)
{
    // Listed in the order of the Facade indices, as the sizes in setDefaults() are.
    constexpr PerFacade<const char *> Names{"NORTH", "EAST", "SOUTH", "WEST"};
    house().sizes[facade] = size;
    // The size code is the index into the labels: 0 reports "No", 2 "Medium". A code past the end
    // gives an empty label but is stored all the same.
    reportAndCalculate(QString("PARAMETERS %1 WINDOW SIZE").arg(Names[facade]),
                       QStringList{"No", "Small", "Medium", "Large", "Extra-large"}.value(size));
}

void ApplicationModel::setCurrentSummerValue(quint32 level)
{
    house().summerValue = level;
    // The levels start at 1, so the empty first entry only fills index 0.
    report("PARAMETERS SUMMER COMFORT", QStringList{"", "Low", "Medium", "High"}.value(level));
    // Listeners hear of the new level before the calculation starts, which is why this setter
    // doesn't use reportAndCalculate().
    emit app()->comfortChanged();
    CalculatorModel::calc()->calculate();
}

void ApplicationModel::setCurrentWindowType(quint32 type)
{
    house().windowType = type;
    reportAndCalculate("PARAMETERS WINDOW TYPE",
                       QStringList{"", "Single Glazing", "Double Glazing", "Triple Glazing"}.value(type));
}

void ApplicationModel::setCurrentHeatingType(quint32 type)
{
    house().heatingType = type;
    // This label is the shown text in the current language, unlike the fixed English ones of the
    // other parameters.
    reportAndCalculate("PARAMETERS HEATING TYPE", NameFactory::idToHeatingName(type));
}

void ApplicationModel::setCurrentTripleDouble(bool high)
{
    house().tripleDouble = high;
    reportAndCalculate("PARAMETERS PERFORMANCE LEVEL", high ? "High" : "Low");
}

void ApplicationModel::setCurrentAllGlassEqual(bool simplified)
{
    house().allGlassEqual = simplified;
    reportAndCalculate("PARAMETERS SOLUTION", simplified ? "Simplified" : "Optimized");
}

void ApplicationModel::setCurrentGroundfloorSize(quint32 area)
{
    house().groundfloorSize = area;
    // The house type follows from the area and must be matched again before the calculation.
    app()->matchHouseType();
    CalculatorModel::calc()->calculate();
}

void ApplicationModel::setCurrentFuturWindows(quint32 code)
{
    house().futurWindows = code;
    reportAndCalculate("PARAMETERS FUTUR WINDOWS",
                       QStringList{"", "Basic", "Advanced Neutral", "Advanced Blue", "Advanced Green"}.value(code));
}

void ApplicationModel::setCurrentAirco(bool on)
{
    house().airco = on;
    reportAndCalculate("PARAMETERS AIRCO", on ? "true" : "false");
}

void ApplicationModel::setCurrentPack(quint32 id)
{
    app()->m_pack = id;
    // An id without a pack is kept as the current one and reported with an empty label.
    const Ref<Pack> pack = PacksModel::getPack(id);
    reportAndCalculate("PACK SELECTED", pack ? pack->name : QString());
}

void ApplicationModel::setCurrentBenefit(quint32 id)
{
    app()->m_benefit = id;
    const Ref<Benefit> benefit = PacksModel::getBenefit(id);
    report("BENEFIT SELECTED", benefit ? benefit->name() : QString());
}
