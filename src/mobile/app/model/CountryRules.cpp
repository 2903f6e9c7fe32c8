/*
 * Answers yes-or-no questions and small lookups about a country or a language by comparing its id,
 * code or type with fixed values. The constructors copy what they need from the record, so a rules
 * object is a snapshot that does not follow a later choice. Without a record the id is 0 and the
 * code empty, and the rules fall through to their defaults. countryRules() and languageRules()
 * build a new object from the current choice at each call.
 */
#include "mobile/app/model/CountryRules.h"

#include "mobile/app/model/ApplicationModel.h"

using namespace CountryId;

// Copies the fields and keeps no pointer, so the record may go away afterwards. On null the
// members keep their defaults.
CountryRules::CountryRules(const Country *country)
{
    if (country) {
        m_id = country->id;
        m_code = country->country_code;
        m_hasAircoOption = country->hasAircoOption;
        m_type = country->type;
    }
}

bool CountryRules::isOneOf(std::initializer_list<quint32> ids) const
{
    return std::ranges::count(ids, m_id) > 0;
}

// Colour 2, light transmission 2 and comfort 3 read [1][1][2], product 138. The check on the
// colour also keeps 0 from wrapping round in color - 1. Any light transmission other than 1 counts
// as 2, and any comfort other than 1 or 2 counts as 3, so the indices stay inside the table.
quint32 CountryRules::egyptProduct(quint32 color, quint32 comfort, quint32 lightTransmission)
{
    if (color < 1 || color > std::size(EgyptProducts))
        return EgyptProducts[0][0][0];
    return EgyptProducts[color - 1][lightTransmission == 1 ? 0 : 1][comfort == 1 ? 0 : comfort == 2 ? 1 : 2];
}

// Both ends of a range belong to it: 47 and 51 are cold, 48 to 50 are not.
bool CountryRules::isColdClimate(quint32 climate)
{
    return std::ranges::any_of(Climates::ColdClimates, [climate](const auto &range) {
        return climate >= range.first && climate <= range.second;
    });
}

// Looks up once, without following chains: 74 becomes 71, while 73 comes back as it is.
quint32 CountryRules::packClimate(quint32 climate)
{
    const auto *pair = std::ranges::find(Climates::PackClimates, climate, &std::pair<quint32, quint32>::first);
    return pair != std::end(Climates::PackClimates) ? pair->second : climate;
}

// Europe is the default, so a country elsewhere has to be listed here; Canada is not, and counts
// as Europe, where it has its inset.
Continent CountryRules::continent() const
{
    if (isOneOf({India, Russia, Korea}))
        return Continent::Asia;
    if (m_id == Egypt)
        return Continent::Africa;
    if (isOneOf({Brazil, Mexico}))
        return Continent::America;
    return Continent::Europe;
}

bool CountryRules::raisesShapeOnMap() const
{
    return isOneOf({Belgium, Luxembourg, Portugal, Sweden, Wales, Switzerland, Czechia, Finland});
}

// Rests on the order of the ids: a country numbered after Canada is not drawn on this map.
bool CountryRules::hasShapeOnEuropeMap() const
{
    return m_id < Canada;
}

bool CountryRules::hasInsetOnEuropeMap() const
{
    return m_id == Canada;
}

bool CountryRules::hasButtonOnAsiaMap() const
{
    return m_id == India;
}

// Differs from heatingCountry(): the Netherlands take Belgium's packs but keep their own heating
// prices, and Wales keeps its own packs but pays England's prices.
quint32 CountryRules::packCountry(quint32 country)
{
    switch (country) {
    case Luxembourg:
    case Netherlands:
        return Belgium;
    case Portugal:
        return Spain;
    case Latvia:
    case Estonia:
        return Lithuania;
    default:
        return country;
    }
}

quint32 CountryRules::heatingCountry(quint32 country)
{
    switch (country) {
    case Luxembourg:
        return Belgium;
    case Wales:
    case Scotland:
    case Ireland:
        return England;
    default:
        return country;
    }
}

quint32 CountryRules::benefitsCountry() const
{
    return m_id != 0 ? m_id : Belgium;
}

bool CountryRules::countsInSquareFeet() const
{
    return m_id == India;
}

// The limit and the unit both follow countsInSquareFeet(), so they cannot disagree.
quint32 CountryRules::largestArea() const
{
    return countsInSquareFeet() ? 3000 : 300;
}

QString CountryRules::areaUnit() const
{
    return countsInSquareFeet() ? " ft²" : " m²";
}

bool CountryRules::startsWithLowPerformance() const
{
    return m_id == France;
}

// CalculatorModel passes this on as CandidateChoice::bySash, which changes both the bounds and the
// values that are compared.
bool CountryRules::choosesFutureSash() const
{
    return m_id == Korea;
}

// CalculatorModel asks this only for a country of the type Candidates; with another type the
// answer has no effect on its road.
bool CountryRules::takesProductFromAnswers() const
{
    return m_id == Egypt;
}

bool CountryRules::packsFollowFutureWindows() const
{
    return m_id == Brazil;
}

// asksHeating(), countsCooling() and hasInstallers() all build on this, so a country added here
// loses all three at once.
bool CountryRules::hasOwnRange() const
{
    return isOneOf({Korea, Egypt});
}

bool CountryRules::asksHeating() const
{
    return !hasOwnRange();
}

// The record's option alone is not enough: a country with its own range counts no cooling even
// when the option is set.
bool CountryRules::countsCooling() const
{
    return m_hasAircoOption && !hasOwnRange();
}

bool CountryRules::comfortColumnsHoldGain() const
{
    return m_id == Brazil;
}

bool CountryRules::packsDependOnClimate() const
{
    return m_id == Russia;
}

bool CountryRules::firstLevelMeetsSecondWish() const
{
    return m_code == "RO";
}

bool CountryRules::asksOnOnePage() const
{
    return m_code == "CA" || isOneOf({Egypt, Brazil});
}

// The two ids are tested before the type, since a country of the type Candidates would otherwise
// get the house. hasOwnResultPictures() compares with House by order, so the enumerators after it
// must be the countries' own pictures.
CountryRules::ResultPicture CountryRules::resultPicture() const
{
    if (m_id == Korea)
        return ResultPicture::Product;
    if (m_id == Egypt)
        return ResultPicture::ComfortPyramid;
    return m_type == CountryType::Candidates ? ResultPicture::House : ResultPicture::None;
}

bool CountryRules::showsComfortTable() const
{
    return m_id != Russia;
}

bool CountryRules::hasInstallers() const
{
    return m_code != "CA" && !hasOwnRange();
}

bool CountryRules::menuFindsInstallers() const
{
    return hasInstallers() || m_id == Egypt; // in Egypt the menu is the one way to the locator
}

bool CountryRules::namesPacksWithoutWordPack() const
{
    return m_id == Romania;
}

bool CountryRules::setsCoverPackNamesSmaller() const
{
    return m_id == Russia;
}

bool CountryRules::hasLongPackNames() const
{
    return m_id == Italy;
}

bool CountryRules::hasLongPackCardNames() const
{
    return isOneOf({Belgium, Luxembourg, Netherlands, Spain, Portugal, Italy});
}

bool CountryRules::sellsDecorativeGlass() const
{
    return m_id == Romania;
}

bool CountryRules::rewordsBenefitsInEnglish() const
{
    return m_id == Russia;
}

// The country's code is compared with a language's code, so this holds only where the two are
// written alike.
bool CountryRules::speaks(const QString &languageCode) const
{
    return m_code == languageCode;
}

bool CountryRules::hasOneForeignPage() const
{
    return m_code == "KO";
}

// Goes by the order of the ids, so a country numbered after the Netherlands gets the link without
// being named here.
bool CountryRules::linksAtelierInFrenchStore() const
{
    return m_id > Netherlands;
}

LanguageRules::LanguageRules(const Language *language)
    : LanguageRules(language ? language->id : 0, language ? language->code : QString())
{
}

LanguageRules::LanguageRules(quint32 id, QString code)
    : m_id(id)
    , m_code(std::move(code))
{
}

bool LanguageRules::capitalisesNouns() const
{
    return m_code == "DE";
}

bool LanguageRules::putsVerbLast() const
{
    return m_code == "DE" || m_code == "KO";
}

bool LanguageRules::hasLongWords() const
{
    return m_code == "DE";
}

bool LanguageRules::runsLongBeforeHomeOr() const
{
    return m_code == "RO";
}

bool LanguageRules::raisesButtonLabels() const
{
    return m_code == "CZ";
}

QString LanguageRules::locationTitleEnding() const
{
    return m_code == "CZ" ? "polohu" : QString();
}

QString LanguageRules::locatorCode() const
{
    return m_code == "INEN" ? "EN" : m_code;
}

bool LanguageRules::isEnglish() const
{
    return m_id == LanguageId::English || m_id == LanguageId::IndianEnglish;
}

// Narrower than isEnglish(): Indian English is not included.
bool LanguageRules::hasDecorativeGlassTexts() const
{
    return m_id == LanguageId::English || m_id == LanguageId::Romanian;
}

// The pairs run from reader to pack: a Portuguese reader of a Spanish pack gets the second
// description, a Spanish reader of a Portuguese pack does not.
bool LanguageRules::readsSecondDescriptionOf(quint32 packLanguage) const
{
    // 17 is a language that the list no longer shows; its readers got the English packs' second translation.
    constexpr quint32 UnlistedLanguage = 17;
    constexpr std::pair<quint32, quint32> Pairs[] = {{LanguageId::Portuguese, LanguageId::Spanish},
                                                     {UnlistedLanguage, LanguageId::English}};
    return std::ranges::count(Pairs, std::pair(m_id, packLanguage)) > 0;
}

// Spanish is recognised by either of two codes. French is the default, also for an empty code.
LanguageRules::NoiseLabEdition LanguageRules::noiseLabEdition() const
{
    if (m_code == "IT")
        return NoiseLabEdition::Italian;
    if (m_code == "ES" || m_code == "SP")
        return NoiseLabEdition::Spanish;
    if (m_code == "PT")
        return NoiseLabEdition::Portuguese;
    return NoiseLabEdition::French;
}

CountryRules countryRules()
{
    return CountryRules(ApplicationModel::currentCountry().get());
}

LanguageRules languageRules()
{
    return LanguageRules(ApplicationModel::currentLanguage().get());
}
