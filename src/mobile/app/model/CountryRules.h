#pragma once

#include "mobile/app/vo/Records.h"

#include <utility>

// What sets one country or language apart from the others. Each rule is decided here, once, from the record and
// the few ids and codes of the database that carry rules of their own; screens, components and models ask the rule
// and never compare an id or a code themselves.

/// The climates of climates.tsv that carry rules of their own.
namespace Climates {
/// Cold climates of the detailed countries: their façades get the triple glazing of the first product.
inline constexpr std::pair<quint32, quint32> ColdClimates[] = {{44, 47}, {51, 54}};
/// With all glass equal at the second level, the climates after this one get the second product.
inline constexpr quint32 LastClimateLevelledToFirstProduct = 50;
/// Russian climates that use the packs of another: 74 those of 71, 72 those of 70.
inline constexpr std::pair<quint32, quint32> PackClimates[] = {{74, 71}, {72, 70}};
} // namespace Climates

/// The rules of one country, or of none (before one is chosen, which counts as any ordinary country).
class CountryRules
{
public:
    explicit CountryRules(const Country *country);
    explicit CountryRules(const Country &country)
        : CountryRules(&country)
    {
    }

    /// Brazil's packs from this id on go with advanced future windows, those before it with basic ones.
    static constexpr quint32 FirstAdvancedBrazilPack = 49;
    /// Egypt's products, ids of products.tsv, by colour (bronze, green, blue, grey), light transmission (low, high)
    /// and comfort level (1 to 3).
    static constexpr quint32 EgyptProducts[4][2][3] = {
        {{129, 130, 131}, {132, 129, 133}},
        {{134, 134, 135}, {136, 137, 138}},
        {{139, 139, 140}, {141, 142, 143}},
        {{144, 145, 146}, {147, 148, 149}},
    };
    /// The product of the answers to Egypt's three questions: colour 1 to 4, light transmission 1 or 2, comfort 1 to
    /// 3. An unknown colour gets the first product.
    static quint32 egyptProduct(quint32 color, quint32 comfort, quint32 lightTransmission);

    static bool isColdClimate(quint32 climate);
    /// The climate whose packs a region of that climate is offered.
    static quint32 packClimate(quint32 climate);

    // Where the country stands.
    Continent continent() const;
    /// Its shape is drawn above the continent's map, not in it.
    bool raisesShapeOnMap() const;
    /// The portrait location screen draws it on the map of Europe.
    bool hasShapeOnEuropeMap() const;
    /// Its shape stands in an inset of the map of Europe, which the portrait screen leaves to the sea.
    bool hasInsetOnEuropeMap() const;
    /// The portrait location screen offers it by a button on the map of Asia.
    bool hasButtonOnAsiaMap() const;

    /// The country whose packs that country is offered.
    static quint32 packCountry(quint32 country);
    /// The country whose heating prices that country pays.
    static quint32 heatingCountry(quint32 country);

    /// Without a country, the benefits are Belgium's.
    quint32 benefitsCountry() const;

    // What the house is asked and how it is counted.
    /// Areas in square feet, up to 3000; elsewhere square metres, up to 300.
    bool countsInSquareFeet() const;
    quint32 largestArea() const;
    /// " ft²" or " m²", after an area.
    QString areaUnit() const;
    /// New windows start at the lower performance.
    bool startsWithLowPerformance() const;
    /// The present glazing and the future sash are asked, with two comfort levels, and the candidates are read by
    /// product alone.
    bool choosesFutureSash() const;
    /// Three questions fix the product from a table; they bring their own texts.
    bool takesProductFromAnswers() const;
    /// The future windows are reflective or neutral, each kind with packs of its own, and they are asked in every
    /// climate.
    bool packsFollowFutureWindows() const;
    /// The type of heating is asked.
    bool asksHeating() const;
    /// Cooling with air conditioning counts in the savings.
    bool countsCooling() const;
    /// The summer-comfort columns of its results hold the gain itself.
    bool comfortColumnsHoldGain() const;
    /// The packs depend on the region's climate.
    bool packsDependOnClimate() const;
    /// A wish for the second level of acoustic comfort or safety is met by the first.
    bool firstLevelMeetsSecondWish() const;
    /// On a tablet, its wizard asks so little that one page shows it all.
    bool asksOnOnePage() const;

    // What the results show.
    enum class ResultPicture { None, House, Product, ComfortPyramid };
    /// The picture of a country of candidate products: the house, or one of its own.
    ResultPicture resultPicture() const;
    /// The results have pictures of their own, and take no enquiries.
    bool hasOwnResultPictures() const { return resultPicture() > ResultPicture::House; }
    /// Under the savings table stands the comfort table, and the savings are named with the comfort.
    bool showsComfortTable() const;
    /// It has installers to find, where the reseller allows.
    bool hasInstallers() const;
    /// The phone result's menu leads to the installer locator, where the reseller allows.
    bool menuFindsInstallers() const;

    // How its packs and benefits are named.
    bool namesPacksWithoutWordPack() const;
    /// The carousel sets the names of its packs smaller.
    bool setsCoverPackNamesSmaller() const;
    /// Its pack names are set smaller everywhere.
    bool hasLongPackNames() const;
    /// Its pack cards set the names smaller.
    bool hasLongPackCardNames() const;
    /// It sells decorative glass under the design benefit.
    bool sellsDecorativeGlass() const;
    /// Some paragraphs of the benefits are worded for it in English.
    bool rewordsBenefitsInEnglish() const;

    // Its pages and links.
    /// Whether its own pages are written in that language.
    bool speaks(const QString &languageCode) const;
    /// A reader of another language gets its one English page, whatever was asked.
    bool hasOneForeignPage() const;
    /// The designer app is linked from its French store.
    bool linksAtelierInFrenchStore() const;

private:
    bool isOneOf(std::initializer_list<quint32> ids) const;
    /// Korea and Egypt sell a range of their own, shown in pictures of their own, without installers or a heating.
    bool hasOwnRange() const;

    quint32 m_id = 0;
    QString m_code;
    bool m_hasAircoOption = false;
    quint32 m_type = 0;
};

/// The rules of one language, or of none.
class LanguageRules
{
public:
    explicit LanguageRules(const Language *language);
    LanguageRules(quint32 id, QString code);

    /// Nouns keep their capital inside a phrase.
    bool capitalisesNouns() const;
    /// A button that names an action puts the verb after its object ("Ergebnis teilen", "결과 공유").
    bool putsVerbLast() const;
    /// Its words are long: the tablet's pack header sets the names smaller.
    bool hasLongWords() const;
    /// The home screen's hint before its "or" runs longer, so the "or" stands further left.
    bool runsLongBeforeHomeOr() const;
    /// The installer button's label stands higher.
    bool raisesButtonLabels() const;
    /// The second line of the location screen's title, where the word changes after the first; else empty.
    QString locationTitleEnding() const;
    /// The code that the installer locator knows it by.
    QString locatorCode() const;
    bool isEnglish() const;
    /// The texts of decorative glass exist in it.
    bool hasDecorativeGlassTexts() const;
    /// A pack in `packLanguage` has a second translation for its readers.
    bool readsSecondDescriptionOf(quint32 packLanguage) const;
    enum class NoiseLabEdition { French, Italian, Spanish, Portuguese };
    /// The edition of the noise app in the Android store.
    NoiseLabEdition noiseLabEdition() const;

private:
    quint32 m_id = 0;
    QString m_code;
};

/// The rules of the chosen country and language.
CountryRules countryRules();
LanguageRules languageRules();
