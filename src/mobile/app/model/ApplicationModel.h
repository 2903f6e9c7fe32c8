#pragma once

#include "mobile/app/model/CountryRules.h"
#include "mobile/app/vo/Records.h"
#include "mobile/app/vo/lang/Solution.h"
#include "platform/base/Lifetime.h"
#include "platform/base/SoleInstance.h"

/// The state of the application: language and texts, location, and the parameters of the house.
/// Language and location outlive a restart. Of overlapping operations the newest wins.
/// Listen for an operation's signal before calling it: some come before the call returns.
class ApplicationModel : public QObject, public SoleInstance<ApplicationModel>
{
    Q_OBJECT

public:
    static ApplicationModel *app() { return instance(); }

    // The start-up chain.
    void checkVersion() { emit ready(); }
    void initLang();
    void initLoc();

    // Each of these ends with locationInit().
    void setCountry(const Ref<Country> &country);
    void setRegion(const Ref<Region> &region);
    void setCity(const Ref<City> &city);
    /// Applies a location whose three ids have just been stored.
    void setLocalisation(const Ref<Country> &country);

    /// Puts the house parameters back to the region's defaults, silently.
    void setDefaults();

    /// The current text table. What is written into it lasts until the next language load.
    static Lang &lang() { return app()->m_lang; }
    /// The acoustic simulator's resources for the current country; null until first built.
    static Ref<const LangVO> langDB() { return app()->m_langDB; }

    static RefList<Language> languages() { return app()->m_languages; }
    static RefList<Country> countries() { return app()->m_countries; }
    static RefList<Region> regions() { return app()->m_regions; }
    static RefList<City> cities() { return app()->m_cities; }
    static RefList<HouseType> houseTypes() { return app()->m_houseTypes; }
    static RefList<Heating> heatings();
    static RefList<Heating> comforts();

    static Ref<Language> currentLanguage() { return app()->m_language; }
    /// Ends with languageInit().
    static void setCurrentLanguage(const Ref<Language> &language);
    /// The current language's code.
    static QString language() { return currentLanguage() ? currentLanguage()->code : QString(); }

    // Null until a location is known.
    static Ref<Country> currentCountry() { return app()->m_country; }
    static Ref<Region> currentRegion() { return app()->m_region; }
    static Ref<City> currentCity() { return app()->m_city; }
    static quint32 countryId() { return idOf(currentCountry()); }
    static Ref<HouseType> currentHouseType() { return app()->m_houseType; }

    static quint32 currentSize(Facade::Index facade) { return house().sizes[facade]; }
    static quint32 currentSummerValue() { return house().summerValue; }
    static quint32 currentWinterValue() { return 1; }
    static quint32 currentWindowType() { return house().windowType; }
    static quint32 currentHeatingType() { return house().heatingType; }
    static bool currentTripleDouble() { return house().tripleDouble; }
    static bool currentAllGlassEqual() { return house().allGlassEqual; }
    static quint32 currentGroundfloorSize() { return house().groundfloorSize; }
    static quint32 currentFuturWindows() { return house().futurWindows; }
    static bool currentAirco() { return house().airco; }
    /// The air conditioning is on, in a country that offers it.
    static bool isCooled() { return currentAirco() && currentCountry() && currentCountry()->hasAircoOption; }
    static quint32 currentPack() { return app()->m_pack; }
    static quint32 currentBenefit() { return app()->m_benefit; }

    // Each setter reports to analytics (all but the area's) and starts a calculation, also for an unchanged value.
    static void setCurrentSize(Facade::Index facade, quint32 size);
    static void setCurrentSummerValue(quint32 level);
    static void setCurrentWindowType(quint32 type);
    static void setCurrentHeatingType(quint32 type);
    static void setCurrentTripleDouble(bool high);
    static void setCurrentAllGlassEqual(bool simplified);
    static void setCurrentGroundfloorSize(quint32 area);
    static void setCurrentFuturWindows(quint32 code);
    static void setCurrentAirco(bool on);
    static void setCurrentPack(quint32 id);
    /// Reports only; starts no calculation.
    static void setCurrentBenefit(quint32 id);

    // How the user came to the shown screen. Only screens set and read these.
    bool viaWizard = false;
    bool viaPackInfo = false;
    bool viaResult = false;

signals:
    void ready();
    void languageInit();
    void locationInit();
    void comfortChanged();

private:
    struct House
    {
        PerFacade<quint32> sizes{WindowSizeCode::Small, WindowSizeCode::Small, WindowSizeCode::Small,
                                 WindowSizeCode::Small};
        quint32 summerValue = SummerLevel::Low;
        quint32 windowType = WindowType::Single;
        quint32 heatingType = HeatingType::Electric;
        bool tripleDouble = true;
        bool allGlassEqual = false;
        quint32 groundfloorSize = 100;
        quint32 futurWindows = FuturWindows::Basic;
        bool airco = true;
    };
    enum class LocationStep { Regions, Cities, HouseTypes, Done };

    static House &house() { return app()->m_house; }

    void runLocationChain(LocationStep from);
    void loadRegions();
    void loadCities();
    void loadHouseTypes();
    void finishLocationChain();
    void matchHouseType();
    void setDBLang();
    void loadGlazings(const Ref<Country> &country, const RefList<DBSolution> &loaded);

    Lang m_lang;
    Ref<const LangVO> m_langDB;
    RefList<Language> m_languages;
    RefList<Country> m_countries;
    RefList<Region> m_regions;
    RefList<City> m_cities;
    RefList<HouseType> m_houseTypes;
    Ref<Language> m_language;
    Ref<Country> m_country;
    Ref<Region> m_region;
    Ref<City> m_city;
    Ref<HouseType> m_houseType;
    House m_house;
    quint32 m_pack = 1;
    quint32 m_benefit = 0;

    LocationStep m_locationStep = LocationStep::Done;
    Lifetime m_locationChain;
    Lifetime m_languageChain;
    Lifetime m_glazingChain;
};

/// The texts of the current language.
inline Lang &lang()
{
    return ApplicationModel::lang();
}

/// `word` as the screens set it after another word ("Share result"): in lower case, but in a language that writes
/// its nouns with a capital.
inline QString inPhrase(const QString &word)
{
    return languageRules().capitalisesNouns() ? word : word.toLower();
}

/// A verb and its object as one label ("Share result"), in the language's order.
inline QString verbAndObject(const QString &verb, const QString &object)
{
    return languageRules().putsVerbLast() ? object + ' ' + verb.toLower() : verb + ' ' + inPhrase(object);
}

/// The share button's label: the language's own, where it gives one, since joining `share` and `result` leaves
/// the noun in the wrong case in some; else the two joined.
inline QString shareResultLabel()
{
    return lang().shareResult.isEmpty() ? verbAndObject(lang().share, lang().result) : lang().shareResult;
}
