/*
 * Checks the state behind the calculation: language, location and house in ApplicationModel,
 * packs, benefits and questions in PacksModel, and the queries that fill them. A test starts a
 * ModelHarness on a fixture database, optionally with stored choices, then uses the setters and
 * lets the pending answers arrive with settle(). Where loads overlap, the database's answers are
 * held and released in both orders, and the newest choice must win. The Records tests cover how
 * rows and codes become values and texts.
 */
#include "mobile/app/factory/NameFactory.h"
#include "mobile/app/factory/VOFactory.h"
#include "support/ModelHarness.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using App = ApplicationModel;
using Order = WatchedSqlEngine::Order;

// The store holds choices as an earlier session would have left them, and the changes run after
// the fixture's SQL.
ModelSetup places(const QVariantHash &store = {}, const QString &changes = {})
{
    return {.database = fixture("places.sql") + changes, .store = store};
}

// Keeps the order of the list, so the tests check the sorting along with the contents.
template<class Record>
QList<quint32> idsOf(const RefList<Record> &records)
{
    QList<quint32> ids;
    for (const Ref<Record> &record : records)
        ids << record->id;
    return ids;
}

// Country, region and city, with 0 in a place where nothing is chosen.
std::array<quint32, 3> location()
{
    return {App::countryId(), idOf(App::currentRegion()), idOf(App::currentCity())};
}

void chooseLanguage(quint32 id)
{
    App::setCurrentLanguage(findById(App::languages(), id));
}

TEST(ModelState, LanguageAndLocationOutliveARestartAndTheHouseDoesNot)
{
    ModelHarness models(places());
    EXPECT_THAT(location(), ElementsAre(0, 0, 0));
    EXPECT_THAT(idsOf(App::languages()), ElementsAre(2, 1, 3));
    EXPECT_THAT(idsOf(App::countries()).first(3), ElementsAre(3, 1, 4));
    // takeAnalytics() also empties the list, so a later call shows just what was reported since.
    EXPECT_THAT(models.takeAnalytics(), IsEmpty());

    chooseLanguage(2);
    // Choosing a country brings a region and a city with it once the answers are in: France leads
    // to 41 and 411.
    App::app()->setCountry(findById(App::countries(), CountryId::France));
    settle();
    EXPECT_THAT(location(), ElementsAre(4, 41, 411));
    EXPECT_FALSE(App::currentTripleDouble());

    App::app()->setRegion(App::regions().last());
    settle();
    EXPECT_EQ(App::currentSummerValue(), 3) << "a choice of region keeps the house";
    App::app()->setCity(App::cities().last());
    // The area decides the type of house: 150 makes it a Farm, and after the restart it is a Flat
    // again.
    App::setCurrentGroundfloorSize(150);
    settle();
    EXPECT_EQ(App::currentHouseType()->name, "Farm");
    EXPECT_THAT(models.takeAnalytics(),
                ElementsAre("event ACTION - FR|SELECT COUNTRY|France", "event ACTION - FR|SELECT REGION|Normandie",
                            "event ACTION - FR|SELECT CITY|Rouen"));

    // Language and location come back from the store, without being reported again as choices. The
    // house starts from its defaults.
    models.restart();
    EXPECT_THAT(location(), ElementsAre(4, 42, 422));
    EXPECT_EQ(lang().home, "Start");
    EXPECT_EQ(App::currentHouseType()->name, "Flat");
    EXPECT_EQ(App::currentSummerValue(), 2);
    EXPECT_EQ(App::currentSize(Facade::West), 4);
    EXPECT_THAT(models.takeAnalytics(), ElementsAre("event ACTION - FR|BENEFIT SELECTED|Summer Comfort"));
}

TEST(ModelState, WhatWasStoredButNoLongerExistsFallsBack)
{
    // Stored ids on the left, the resulting location on the right. An unknown country discards
    // region and city too. Region 41 belongs to France, so Belgium falls back to 12 and its city
    // 121. City 122 is not in region 11, so that region's 111 takes its place.
    const std::pair<std::array<quint32, 3>, std::array<quint32, 3>> cases[] = {
        {{77, 12, 122}, {0, 0, 0}},
        {{1, 41, 411}, {1, 12, 121}},
        {{1, 11, 122}, {1, 11, 111}},
    };
    for (const auto &[stored, expected] : cases) {
        const ModelHarness models(places({{StoreKey::Language, "XX"},
                                          {StoreKey::Country, stored[0]},
                                          {StoreKey::Region, stored[1]},
                                          {StoreKey::City, stored[2]}}));
        EXPECT_EQ(App::language(), "EN");
        EXPECT_EQ(location(), expected);
    }
}

TEST(ModelState, OfOverlappingChoicesTheNewestWins)
{
    for (const Order order : {Order::NewestFirst, Order::OldestFirst}) {
        ModelHarness models(places());
        QList<std::array<quint32, 3>> heard;
        int languageLoads = 0;
        QObject::connect(App::app(), &App::locationInit, [&] { heard << location(); });
        QObject::connect(App::app(), &App::languageInit, [&] { ++languageLoads; });

        // Holding the answers lets the choices below overlap, as they would on a slow device.
        models.sql().hold();
        App::app()->setCountry(findById(App::countries(), CountryId::Belgium));
        models.sql().releaseOne();
        models.sql().releaseOne(); // its regions are in, its cities are not
        // The reference is kept because the list it came from is replaced when France's regions
        // arrive.
        const Ref<Region> staleRegion = App::regions().last();
        chooseLanguage(3);
        App::app()->setCountry(findById(App::countries(), CountryId::France));
        // It belongs to Belgium, so it must not end up beside France in the location.
        App::app()->setRegion(staleRegion); // from a list that was still on the screen
        chooseLanguage(2);
        models.sql().release(order);

        // One announcement, made when country, region and city fit together. An entry for Belgium
        // or a half-loaded place would fail here.
        EXPECT_THAT(heard, ElementsAre(ElementsAre(4, 41, 411)));
        EXPECT_THAT(idsOf(App::regions()), ElementsAre(41, 42));
        // Two languages were chosen, but the load of the first was overtaken and must not be
        // announced.
        EXPECT_EQ(languageLoads, 1);
        EXPECT_EQ(lang().next, "Next");
        EXPECT_THAT(App::langDB()->tabNomVitrage, ElementsAre("Hush", "Calm", "Plain"));
        EXPECT_EQ(App::langDB()->tabDescription[0].thickness, "Dicke: 36mm");
    }
}

TEST(ModelState, EachSetterReportsAndCalculates)
{
    ModelHarness models(places({{StoreKey::Country, 1}}));
    const std::pair<std::function<void()>, const char *> cases[] = {
        {[] { App::setCurrentSize(Facade::East, 0); }, "EAST WINDOW SIZE|No"},
        {[] { App::setCurrentSize(Facade::West, 4); }, "WEST WINDOW SIZE|Extra-large"},
        {[] { App::setCurrentSummerValue(2); }, "SUMMER COMFORT|Medium"},
        {[] { App::setCurrentWindowType(2); }, "WINDOW TYPE|Double Glazing"},
        {[] { App::setCurrentHeatingType(3); }, "HEATING TYPE|Heating Oil"},
        {[] { App::setCurrentTripleDouble(true); }, "PERFORMANCE LEVEL|High"},
        {[] { App::setCurrentAllGlassEqual(false); }, "SOLUTION|Optimized"},
        {[] { App::setCurrentFuturWindows(3); }, "FUTUR WINDOWS|Advanced Blue"},
        {[] { App::setCurrentAirco(false); }, "AIRCO|false"},
    };
    // Drops what the start itself reported, so that each round sees one setter's event.
    models.takeAnalytics();
    for (const auto &[set, report] : cases) {
        models.sql().statements.clear();
        set();
        EXPECT_THAT(models.takeAnalytics(), ElementsAre(QString("event ACTION - BE|PARAMETERS ") + report));
        // A setter asks the database by itself, without a call to calculate(), and does so once.
        EXPECT_EQ(models.sql().statements.size(), 1) << report;
    }
}

TEST(ModelState, TheSimulatorsResourcesFollowTheCountry)
{
    ModelHarness models(places());
    // There is nothing to show before a country is chosen, so callers have to expect null here.
    EXPECT_EQ(App::langDB(), nullptr);

    models.chooseLocation(CountryId::Belgium);
    // FieldsAre matches the fields by position, so reordering the struct's fields breaks this
    // check, and adding one stops it from compiling.
    EXPECT_THAT(App::langDB()->tabDescription[0],
                testing::FieldsAre("Double Glazing\nClassic",
                                   "Double Glazing without any specific acoustic\nperformance", "Thickness: 24mm",
                                   "RW = 32 dB"));
    // The paths are built from the glazing's own name. Belgium has it at index 2, whereas France
    // lists Hush first, so the index has to follow the country.
    EXPECT_THAT(App::langDB()->tabUrlSonsFiltrer[2],
                ElementsAre("Ressources/Sons/hush_Avions_V1.mp3", "Ressources/Sons/hush_chien_Pa.mp3",
                            "Ressources/Sons/hush_Traffic_routier_V1.mp3"));

    models.chooseLocation(CountryId::France);
    models.chooseLocation(CountryId::Netherlands); // names a glazing that does not exist
    EXPECT_EQ(App::langDB()->tabDescription[0].criterion, "RatR = 39 dB");
}

TEST(Records, TranslationsAreCleanedAndBadRowsLeaveTheDefault)
{
    // An escaped line break becomes a real one, whether it has one backslash, two, or stands
    // before an actual break. Only the first two \' are unescaped, so the third keeps its
    // backslash. An empty text, a number and a null leave the earlier text in place.
    const std::pair<QVariant, const char *> cases[] = {
        {R"(a\nb\nc)", "a\nb\nc"},
        {R"(a\\nb)", "a\nb"},
        {"a\\\nb", "a\nb"},
        {R"(l\'a l\'b l\'c)", R"(l'a l'b l\'c)"},
        {"", "Or"},
        {12, "Or"},
        {{}, "Or"},
    };
    for (const auto &[value, text] : cases) {
        // The first row sets a known text, the second has a key without a member and must be
        // passed over, and the third carries the value under test.
        const Rows rows{
            {{"key", "or"}, {"value", "Or"}}, {{"key", "none"}, {"value", "x"}}, {{"key", "or"}, {"value", value}}};
        // The member has an underscore because "or" is a reserved word in C++.
        EXPECT_EQ(VOFactory::objectToTranslations(rows, "EN").or_, text);
    }
}

TEST(Records, ParameterCodesReadAsTheTextsOfTheLanguageAndCountry)
{
    using namespace NameFactory;
    ModelHarness models({.database = fixture("roads.sql")});
    models.chooseLocation(CountryId::Belgium);
    // The outer parentheses keep the macro from splitting the list at its commas. Codes outside
    // the range, such as 5 for a size, give an empty text, and so does size 0, although the
    // analytics call it "No".
    EXPECT_THAT((QStringList{idToWindowsize(0), idToWindowsize(4), idToWindowsize(5), idToWindowType(3),
                             idToWindowType(4), idToSummerValue(2), idToSummerValue(0), idToHeatingName(3),
                             idToHeatingName(4), idToComfortName(3)}),
                ElementsAre("", "Extra-Large", "", "Triple", "", "Medium", "", "Heating Oil", "", "Ultra"));

    // Korea has no name for comfort 3, which is Ultra in Belgium. The name for 2 stays English
    // although the language is Korean, unlike the sizes and heating types.
    models.chooseLocation(CountryId::Korea);
    chooseLanguage(LanguageId::Korean);
    settle();
    EXPECT_THAT((QStringList{idToComfortName(2), idToComfortName(3), idToWindowsize(1), idToHeatingName(2)}),
                ElementsAre("Advanced", "", "작음", "가스"));
}

TEST(Records, OnlyAOneIsATrueFlag)
{
    ModelHarness models(
        places({},
               "DELETE FROM COUNTRIES; INSERT INTO COUNTRIES (id, _name, isRatr) VALUES "
               "(1, 'a', 1), (2, 'b', '1'), (3, 'c', 0), (4, 'd', 'true'), (5, 'e', NULL), (6, 'f', 2)"));
    // The number 1 and the text '1' count as true. 0, 2, 'true' and NULL do not, so the flag is
    // not a test for anything other than zero.
    for (const Ref<Country> &country : App::countries())
        EXPECT_EQ(country->isRatr, country->id <= 2) << country->id;
}

TEST(Queries, CodesAreBoundAndSomeCountriesReadAnothersRows)
{
    // The one row asked for below belongs to country 9, so Scotland can get it only by reading
    // that country's settings.
    ModelHarness models(
        places({}, "INSERT INTO HEATING_SETTINGS_COUNTRY (id, heating_id, country_id) VALUES (90, 2, 9)"));
    QObject context;
    QList<Rows> answers;
    const RowsCallback keep(&context, [&](const Rows &rows) { answers << rows; });

    // Put straight into the SQL, these quotes would change the condition and match rows. As bound
    // values they are plain text that no code equals.
    DataModel::db()->getCountryByCode(keep, "BE' OR '1' = '1");
    DataModel::db()->getRegionByCodeAndCountry(keep, "' OR 1 --", 1);
    DataModel::db()->getHeatingSettings(keep, HeatingType::Gas, CountryId::Scotland);
    // Answers come after control returns to the event loop, so a caller cannot count on them in
    // the same step.
    EXPECT_THAT(answers, IsEmpty());
    settle();
    // ASSERT, because the next line indexes into the third answer. The answers arrive in the order
    // of the calls.
    ASSERT_THAT(answers, ElementsAre(IsEmpty(), IsEmpty(), testing::SizeIs(1)));
    EXPECT_EQ(answers[2][0]["id"], 90);
}

TEST(Queries, AFailureNeverAnswersAndNothingIsEverWritten)
{
    ModelHarness models(places());
    const QString file = models.device().storagePath("myDB.db");
    QObject context;
    QStringList heard;
    const auto run = [&](const QString &sql) {
        auto *request = new SQLiteRequest({&context, [&](const Rows &) { heard << "rows"; }}, sql);
        QObject::connect(request, &SQLiteRequest::finished, [&] { heard << "finished"; });
        settle();
        // Returns what was heard and empties the list, so each run starts from nothing.
        return std::exchange(heard, {});
    };

    // Finding no rows is a success: the callback gets an empty list, and then finished follows.
    EXPECT_THAT(run("SELECT id FROM CITIES WHERE id = 0"), ElementsAre("rows", "finished"));
    // A failed statement gives neither rows nor finished, so waiting for one of them would last
    // forever.
    EXPECT_THAT(run("SELECT nothing FROM NOWHERE"), IsEmpty());
    EXPECT_THAT(run("DELETE FROM CITIES"), IsEmpty());
    QFile::remove(file);
    // This needs no table, so it fails for want of the file alone. SQLite would by default create
    // a missing database on opening, which the next line rules out.
    EXPECT_THAT(run("SELECT 1"), IsEmpty());
    EXPECT_FALSE(QFile::exists(file));
}

/// The active benefits, in the order of their positions.
QList<quint32> offeredBenefits()
{
    // A list of its own, so removing and sorting leave the model's order alone.
    RefList<Benefit> benefits = PacksModel::benefits();
    benefits.removeIf([](const Ref<Benefit> &each) { return !each->active; });
    std::ranges::sort(benefits, {}, &Benefit::position);
    return idsOf(benefits);
}

TEST(Offer, PacksAndBenefitsFollowTheCountry)
{
    ModelHarness models(places());
    models.chooseLocation(CountryId::Belgium);
    EXPECT_THAT(idsOf(PacksModel::packs()), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(idsOf(PacksModel::questions()), ElementsAre(2, 3, 1));
    EXPECT_THAT(offeredBenefits(), ElementsAre(4, 1, 7));
    EXPECT_EQ(PacksModel::getBenefit(1)->position, 2) << "a row that names no benefit takes no position";
    EXPECT_EQ(PacksModel::getBenefit(4)->packAvailability.size(), 2);
    // The neighbours go round in a circle by id, 1, 4, 7, and not by position, which would be 4,
    // 1, 7. Packs do not go round: the first has none before it.
    EXPECT_THAT(idsOf<Benefit>({PacksModel::prevBenefit(), PacksModel::currentBenefit(), PacksModel::nextBenefit()}),
                ElementsAre(1, 4, 7));
    EXPECT_EQ(PacksModel::prevPack(), nullptr);
    EXPECT_EQ(idOf(PacksModel::nextPack()), 2);
    EXPECT_THAT(
        models.takeAnalytics().mid(1),
        ElementsAre("event ACTION - BE|PACK SELECTED|Start", "event ACTION - BE|BENEFIT SELECTED|Acoustic Comfort"));

    models.chooseLocation(CountryId::France);
    EXPECT_THAT(PacksModel::packs(), IsEmpty());
    EXPECT_THAT(offeredBenefits(), ElementsAre(2));

    // France offered just benefit 2, so the five expected here cannot be left over from it.
    // Without rows of its own, a country offers the whole list.
    models.chooseLocation(CountryId::Netherlands); // has Belgium's packs, and no benefit rows
    EXPECT_EQ(PacksModel::packs().size(), 4);
    EXPECT_THAT(offeredBenefits(), ElementsAre(1, 2, 3, 4, 7));
}

TEST(Offer, TheAdvisedPackIsTheCountrysElseTheThirdElseTheLast)
{
    ModelHarness models(places());
    // Country, region and the advised pack. Country 26 advises by region, 7 in 261 and 8 in 262,
    // which is why the table has a region at all.
    const std::array<quint32, 3> cases[] = {{1, 0, 2}, {3, 0, 3}, {19, 0, 6}, {26, 261, 7}, {26, 262, 8}, {31, 0, 48}};
    for (const auto &[country, region, advised] : cases) {
        models.chooseLocation(country, region);
        EXPECT_EQ(idOf(PacksModel::advicedPack()), advised);
    }
}

TEST(Offer, TheBestFitScoresMostAndATieKeepsTheCheaper)
{
    ModelHarness models(places());
    const struct
    {
        quint32 country;
        QList<std::pair<quint32, quint32>> answers; // by question
        quint32 bestFit;
    } cases[] = {
        {1, {}, 1},       {1, {{2, 2}}, 2},  {1, {{2, 1}, {3, 1}}, 3}, {1, {{2, 2}, {3, 1}}, 4},
        {1, {{1, 2}}, 1}, {19, {{4, 2}}, 6}, // in Romania the first level of safety will do
    };
    // The country is chosen anew each time, and this has to clear the answers: with those of the
    // fourth case still there, the fifth would not come out at pack 1.
    for (const auto &each : cases) {
        models.chooseLocation(each.country);
        for (const auto &[question, answer] : each.answers)
            PacksModel::setQuestionValue(question, answer);
        QObject context;
        // Stays 0 unless a result is ready when loaded is sent, so the check below proves that the
        // best fit was both applied and calculated by then.
        quint32 calculatedFor = 0;
        // Connected before calculateAnswers(), so that the signal cannot be missed.
        once(PacksModel::p(), &PacksModel::loaded, &context,
             [&] { calculatedFor = CalculatorModel::northResult() ? App::currentPack() : 0; });
        PacksModel::p()->calculateAnswers();
        settle();
        EXPECT_EQ(idOf(PacksModel::bestFit()), each.bestFit);
        EXPECT_EQ(calculatedFor, each.bestFit);
    }
}

TEST(Offer, EgyptAppliesItsAnswersAtOnce)
{
    ModelHarness models(places({{StoreKey::Country, 30}}));
    // Sets the values on the questions themselves, by their place in the list. The codes expected
    // below are one higher than the answers: 3, 2, 1 become 4, 3, 2.
    for (const auto &[question, answer] : {std::pair{0, 3}, {1, 2}, {2, 1}})
        PacksModel::questions()[question]->value = answer;
    bool loaded = false;
    QObject::connect(PacksModel::p(), &PacksModel::loaded, [&] { loaded = true; });
    PacksModel::p()->calculateAnswers();
    // There is no settle() before this, so loaded has to be sent within the call.
    EXPECT_TRUE(loaded);
    EXPECT_THAT(
        (std::array{PacksModel::egyptColor(), PacksModel::egyptComfort(), PacksModel::egyptLightTransmission()}),
        ElementsAre(4, 3, 2));
}

TEST(Offer, OfOverlappingLoadsTheNewestWinsAndIsAnnouncedOnlyWhenComplete)
{
    for (const Order order : {Order::NewestFirst, Order::OldestFirst}) {
        ModelHarness models(places({{StoreKey::Country, 31}}));
        int announced = 0;
        QObject::connect(PacksModel::p(), &PacksModel::loaded, [&] { ++announced; });

        // With the answers held, the first load, the answers' calculation and the second load are
        // under way together.
        models.sql().hold();
        PacksModel::p()->loadPacks();
        models.sql().releaseOne(); // the basic packs are in, their benefits are not
        PacksModel::p()->calculateAnswers();
        App::setCurrentFuturWindows(FuturWindows::AdvancedBlue);
        PacksModel::p()->loadPacks();
        models.sql().release(order);

        // The overtaken load must stay silent, and the newest must wait for its benefits before it
        // is announced.
        EXPECT_EQ(announced, 1);
        EXPECT_THAT(idsOf(PacksModel::packs()), ElementsAre(49));
        // If the overtaken load could still add its rows, the counts here would be higher than one
        // for benefit 3 and none for the rest.
        for (const Ref<Benefit> &benefit : PacksModel::benefits())
            EXPECT_EQ(benefit->packAvailability.size(), benefit->id == 3 ? 1 : 0);
    }
}

} // namespace
