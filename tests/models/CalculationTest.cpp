/*
 * Checks the calculation from the choice of a location to the printed figures. The tests on the
 * models start a ModelHarness on a fixture database, choose a location, set the house through
 * static setters, calculate, and compare the figures and the product per façade. Those named after
 * a road cover one way of picking a product, while the Calculation tests cover failures,
 * overlapping runs and the command-line program. The SavingsFigures tests pass a SavingsInput
 * straight to computeFigures and need no database. The models are reached through statics, so
 * within a test a setting can carry over into the next step.
 */
#include "support/ModelHarness.h"

#include <QCoreApplication>
#include <QProcess>

#include <gmock/gmock.h>

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using App = ApplicationModel;

// The changes are appended to the fixture's SQL, so they run after it and can update, delete or
// copy the rows that it has put in.
ModelSetup roads(const QString &changes = {})
{
    return {.database = fixture("roads.sql") + changes};
}

// Sizes go in the order of Facade::All, which is north, east, south, west, with 0 for a façade
// without windows.
void setSizes(PerFacade<quint32> sizes)
{
    for (const Facade::Index facade : Facade::All)
        App::setCurrentSize(facade, sizes[facade]);
}

// The ElementsAre lists below rely on this order, as they name no fields: money, energy and CO₂
// for 1 and 30 years, then car, tree and comfort.
QStringList textsOf(const Figures &figures)
{
    return {figures.money_1, figures.money_30, figures.saving_1, figures.saving_30,     figures.co2_1,
            figures.co2_30,  figures.car,      figures.tree,     figures.comfort_summer};
}

TEST(DetailedRoad, TheColumnsFollowClimatePerformanceAndEqualGlass)
{
    // In the expected values, heating is 60 plus the product's number. Comfort is 21 at normal and
    // 22 at high performance, but becomes 20 plus the product's number once equal glass applies in
    // country 14. There power and region decide together: at power 2, region 14 takes product 1
    // and region 52 takes product 2.
    const struct
    {
        quint32 country, region;
        bool highPerformance, equalGlass;
        int power; // of every product
        quint32 product;
        double heating;
        quint32 comfort;
    } cases[] = {
        {4, 4, false, false, 1, 2, 62, 21},   {4, 4, true, false, 1, 1, 61, 22},
        {4, 4, true, true, 4, 1, 61, 22}, // France has no equal-glass option
        {14, 14, true, false, 4, 2, 62, 22},  {14, 45, false, false, 1, 1, 61, 21},
        {14, 52, false, false, 1, 1, 61, 21}, {14, 60, true, false, 1, 2, 62, 22},
        {14, 14, true, true, 1, 2, 62, 22},   {14, 14, true, true, 2, 1, 61, 21},
        {14, 52, true, true, 2, 2, 62, 22},   {14, 45, true, true, 3, 3, 63, 23},
        {14, 60, true, true, 4, 3, 63, 23},
    };
    for (const auto &each : cases) {
        // The distance from the start of the array is the case's index, which a failure message
        // then shows.
        SCOPED_TRACE(&each - cases);
        // Power is changed in the database itself, so each case needs a harness of its own.
        ModelHarness models(roads(QString("UPDATE PRODUCTS SET power = %1").arg(each.power)));
        models.chooseLocation(each.country, each.region);
        App::setCurrentTripleDouble(each.highPerformance);
        App::setCurrentAllGlassEqual(each.equalGlass);
        // ASSERT ends the test here, before the pointers from result() are followed without
        // figures behind them.
        ASSERT_TRUE(models.calculate());
        EXPECT_THAT(models.products(), Each(each.product));
        EXPECT_EQ(CalculatorModel::result(Facade::West)->nrv_heating, each.heating);
        EXPECT_EQ(CalculatorModel::result(Facade::West)->summer_comfort_nrv, each.comfort);
    }
}

TEST(DetailedRoad, AFacadeWithoutWindowsCountsAsZeroAndCoolingAddsNothing)
{
    ModelHarness models(roads());
    models.chooseLocation(CountryId::France); // offers air conditioning, but its rows have no cooling values
    setSizes({0, 1, 1, 1});
    App::setCurrentWindowType(WindowType::Double);
    App::setCurrentHeatingType(HeatingType::Gas);
    // The 202.5 shows as € 203, while thirty years give 30 × 202 = 6 060, because the fraction
    // goes before the multiplication. The car's distance is 405 × 250 km.
    App::setCurrentGroundfloorSize(120);

    // 3 × (80 − 62) / 4 × 120 = 1620, worth 202.5 a year. Comfort: (120 − 63) / 120 = 47.5 %.
    EXPECT_THAT(textsOf(models.calculate().value()),
                ElementsAre("€ 203", "€ 6 060", "162 m³", "4 860 m³", "405 kg", "12 150 kg", "101 250 km", "17", "48"));
    EXPECT_THAT(models.products(), ElementsAre(0, 2, 2, 2));
    // A façade without windows still has a result that can be read, with a colour, though its
    // product is 0.
    EXPECT_EQ(CalculatorModel::northResult()->color, "009edf");
}

TEST(PackRoad, CoolingCountsOnlyWhereItIsOfferedAndOn)
{
    ModelHarness models(roads());
    models.chooseLocation(CountryId::Belgium);
    EXPECT_EQ(models.calculate().value().saving_1, "4 000 kWh");
    EXPECT_THAT(models.products(), ElementsAre(1, 2, 2, 2));
    // The pack is the one setting that differs between the two Belgian figures, so the extra 1 000
    // kWh follow from it alone.
    App::setCurrentPack(12);
    EXPECT_EQ(models.calculate().value().saving_1, "5 000 kWh");

    models.chooseLocation(CountryId::Spain);
    EXPECT_EQ(models.calculate().value().saving_1, "5 000 kWh"); // (40 + 20 × 0.5) × 100
    App::setCurrentWindowType(WindowType::Double);
    EXPECT_EQ(models.calculate().value().saving_1, "2 800 kWh"); // (20 + 16 × 0.5) × 100
    // Cooling was on until here. Without it 16 × 0.5 × 100 = 800 kWh fall away, which leaves 20 ×
    // 100.
    App::setCurrentAirco(false);
    EXPECT_EQ(models.calculate().value().saving_1, "2 000 kWh");
}

TEST(PackRoad, NorthNamesTheProductOfAWholeHouseEvenWithoutWindows)
{
    ModelHarness models(roads());
    models.chooseLocation(CountryId::Mexico);
    // Just the south has windows, yet north reports product 2 as well, since it speaks for the
    // whole house. East and west stay at 0.
    setSizes({0, 0, 1, 0});
    EXPECT_EQ(models.calculate().value().saving_1, "1 000 kWh");
    EXPECT_THAT(models.products(), ElementsAre(2, 0, 2, 0));

    // Without a single window there is no product left to name, north included. The calculation
    // still has to succeed, with an amount of 0.
    setSizes({0, 0, 0, 0});
    EXPECT_EQ(models.calculate().value().money_30, "$ 0");
    EXPECT_THAT(models.products(), Each(0));
}

TEST(FixedTableRoad, TheAnswersPickTheProduct)
{
    ModelHarness models(roads());
    models.chooseLocation(CountryId::Egypt);
    // East has no windows, but is expected to name the product like the other façades.
    setSizes({1, 0, 1, 1});
    App::setCurrentWindowType(WindowType::Double); // ignored here

    // The answers to questions 1 to 3, then the product. A first answer of 0 or 7 ends at 129, and
    // the saving stays at 750 kWh whichever product is named.
    const std::pair<std::array<quint32, 3>, quint32> cases[] = {
        {{0, 0, 0}, 129}, {{0, 1, 1}, 129}, {{1, 0, 0}, 134}, {{1, 1, 0}, 134}, {{3, 2, 1}, 149}, {{7, 2, 1}, 129},
    };
    for (const auto &[answers, product] : cases) {
        // Questions are numbered from 1, the array from 0.
        for (quint32 question = 1; question <= 3; ++question)
            PacksModel::setQuestionValue(question, answers[question - 1]);
        EXPECT_EQ(models.calculate().value().saving_1, "750 kWh");
        EXPECT_THAT(models.products(), Each(product));
    }
}

TEST(CandidateRoad, TheMostPowerfulProductInTheSummerLevelsBandWins)
{
    // One harness serves the whole table, so each case sets sizes, cooling, performance and level
    // again after choosing its country.
    ModelHarness models(roads());
    // The same settings can end differently by country: without cooling, at high performance and
    // level 1, country 25 takes product 24 and country 27 takes 22.
    const struct
    {
        quint32 country;
        bool airco, highPerformance;
        quint32 level, product;
    } cases[] = {
        {25, true, false, 1, 21}, {25, true, false, 2, 22}, // 23 lies on the upper bound, and has the same power
        {25, true, true, 1, 21},                            // 21 is ruled out, so there is no candidate: the first
        {25, true, false, 3, 24},                           // ruled out, which lies above every bound
        {25, false, true, 1, 24},                           // by comfort, where nothing is ruled out
        {25, false, true, 2, 22}, {25, false, true, 3, 23},
        {27, false, true, 1, 22}, // Korea goes by energy; no candidate: the first that is not ruled out
        {27, false, true, 2, 24}, {27, true, false, 2, 22},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(&each - cases);
        models.chooseLocation(each.country);
        setSizes({2, 2, 2, 2});
        App::setCurrentAirco(each.airco);
        App::setCurrentTripleDouble(each.highPerformance);
        App::setCurrentSummerValue(each.level);
        ASSERT_TRUE(models.calculate());
        EXPECT_THAT(models.products(), Each(each.product));
    }
    // Reads what the last case left behind, product 22, so this line depends on the order of the
    // table. The name keeps its line break.
    EXPECT_EQ(CalculatorModel::northResult()->name, "Good\nglass");
}

TEST(CandidateRoad, AdvancedWindowsHaveRowsAndBoundsOfTheirOwn)
{
    // Moves the rows of colour 1 to colour 3, the code of Advanced Blue. The first calculation
    // therefore finds nothing, and the second succeeds only if it looks for the colour that was
    // chosen.
    ModelHarness models(roads("UPDATE RESULTS SET color = 3 WHERE color = 1"));
    models.chooseLocation(CountryId::India);
    setSizes({2, 2, 2, 2});
    EXPECT_FALSE(models.calculate());

    App::setCurrentFuturWindows(FuturWindows::AdvancedBlue);
    App::setCurrentAirco(false);
    // The same level without cooling gave product 22 in the test before. Here other bounds apply,
    // and 23 falls within them.
    App::setCurrentSummerValue(SummerLevel::Medium); // above 0.5, up to 0.7
    ASSERT_TRUE(models.calculate());
    EXPECT_THAT(models.products(), Each(23));
}

TEST(CandidateRoad, FacadesWithoutWindowsHideNoProduct)
{
    // Takes product 24 away from the west, then replaces the rows of small windows. The new rows
    // cross products 21 to 24 with the sides and carry a heating value of 999, which would spoil
    // the expected savings if a façade without windows were counted.
    ModelHarness models(roads("DELETE FROM RESULTS WHERE product_id = 24 AND orientation_id = 4;"
                              "DELETE FROM RESULTS WHERE size_id = 1;"
                              "INSERT INTO RESULTS (nrv_region_id, orientation_id, size_id, product_id, sgu_heating) "
                              "SELECT 10, side, 1, id, 999 FROM PRODUCTS, SIDES WHERE id BETWEEN 21 AND 24"));
    models.chooseLocation(CountryId::India);
    // The area is given in square feet here: 1 000 of them are the 92.90304 m² below. The exact
    // saving of 2 322.576 is shown rounded.
    App::setCurrentGroundfloorSize(1000);
    App::setCurrentSummerValue(SummerLevel::High);

    // West has no windows, so its missing row does not rule out 24 for the others. West itself
    // shows 19, and north shows 24 with a heating value of 0.
    setSizes({0, 2, 2, 0});
    EXPECT_EQ(models.calculate().value().saving_1, "2 323 kWh"); // 2 × 50 / 4 × 92.90304 m²
    EXPECT_THAT(models.products(), ElementsAre(24, 24, 24, 19));
    EXPECT_EQ(CalculatorModel::northResult()->heating, 0);

    // Now that the west counts, a product must have a row there too, so 24 drops out for the whole
    // house and 21 wins.
    setSizes({2, 2, 2, 2}); // west lacks product 24
    ASSERT_TRUE(models.calculate());
    EXPECT_THAT(models.products(), Each(21));

    // A house without windows saves nothing, which is a valid figure and not a failed calculation.
    setSizes({0, 0, 0, 0});
    EXPECT_EQ(models.calculate().value().saving_1, "0 kWh");

    models.chooseLocation(CountryId::Korea); // takes the products of small windows, without their values
    App::setCurrentSummerValue(SummerLevel::Medium);
    // East alone adds to the saving, yet the other three façades name product 24 too.
    setSizes({0, 2, 0, 0});
    EXPECT_EQ(models.calculate().value().saving_1, "1 250 kWh");
    EXPECT_THAT(models.products(), Each(24));
}

TEST(Calculation, EndsWithoutFiguresAndSaysWhyWhereTheDataGivesNone)
{
    // Spain's type and a row of France's are garbage.
    ModelHarness models(roads("UPDATE PRODUCTS SET power = 0 WHERE id > 20;"
                              "UPDATE COUNTRIES SET type = 'garbage' WHERE id = 5;"
                              "UPDATE RESULTS SET nrv_region_id = 'x' WHERE orientation_id = 2 AND summer_id = 1"));
    // Each case starts from a normal choice of country and then applies its change. The last three
    // change nothing, as their rows already give no figures. The garbage type reads as 0, hence
    // Spain's message.
    const struct
    {
        quint32 country;
        std::function<void()> spoil;
        bool readsSettings; // the savings step runs, and stops for want of a row or a proposal
        QString cause;
    } cases[] = {
        {CountryId::Belgium, [] { App::setCurrentHeatingType(HeatingType::Oil); }, true, "no heating settings"},
        {CountryId::Germany,
         [] {
             App::setCurrentAllGlassEqual(true), setSizes({1, 1, 4, 1});
         },
         false, "no glazing for the east, south façades"},
        {CountryId::Mexico,
         [] {
             setSizes({4, 1, 1, 1});
         },
         true, "no glazing for the north façade"},
        {CountryId::India,
         [] {
             App::setCurrentTripleDouble(false), setSizes({2, 2, 2, 2});
         },
         true, "no glazing for the north, east, south, west façades"},
        {99, [] {}, false, "type 5"},
        {CountryId::Spain, [] {}, false, "type 0"},
        {CountryId::France, [] {}, true, "no glazing for the east façade"},
    };
    for (const auto &[country, spoil, readsSettings, cause] : cases) {
        models.chooseLocation(country);
        // Taken before spoil(), because a run that fails must leave the earlier figures standing.
        const QStringList before = textsOf(CalculatorModel::figures());
        spoil();
        // Cleared after spoil(), so that statements its setters have already sent are not taken
        // for those of the run below.
        models.sql().statements.clear();
        const LogRecorder log;
        EXPECT_FALSE(models.calculate()) << country;
        EXPECT_EQ(textsOf(CalculatorModel::figures()), before);
        // The heating settings mark the savings step: a query on their table shows that the step
        // began.
        const bool askedForSettings = std::ranges::any_of(models.sql().statements, [](const auto &statement) {
            return statement.sql.contains("HEATING_SETTINGS_COUNTRY");
        });
        EXPECT_EQ(askedForSettings, readsSettings) << country;
        EXPECT_TRUE(log.has({"No figures:", cause})) << country << ' ' << log.lines.join('\n').toStdString();
    }
}

TEST(Calculation, TheNewestWinsHoweverLateTheOlderAnswersCome)
{
    // Both orders must end alike, since an answer to an old question may arrive after one to a
    // newer question.
    for (const auto order : {WatchedSqlEngine::Order::NewestFirst, WatchedSqlEngine::Order::OldestFirst}) {
        ModelHarness models(roads());
        models.chooseLocation(CountryId::Belgium);
        QStringList heard;
        QObject::connect(CalculatorModel::calc(), &CalculatorModel::calculated,
                         [&] { heard << CalculatorModel::figures().saving_1; });

        // From here the answers are kept back. Each of the three setters below starts a
        // calculation, so three of them overlap.
        models.sql().hold();
        App::setCurrentGroundfloorSize(10);
        for (int facade = 0; facade < 4; ++facade) // only its heating settings are still to come
            models.sql().releaseOne();
        App::setCurrentWindowType(WindowType::Double);
        models.sql().releaseOne();
        models.sql().releaseOne();
        App::setCurrentPack(12);
        // Some rows are in by now, but nothing is announced and no result can be read until a
        // calculation is complete.
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_EQ(CalculatorModel::northResult(), nullptr);

        // The answers of all three runs arrive now, and just the newest may be announced: 30 × 10
        // m² = 300 kWh. A second entry in heard would mean that an older run got through.
        models.sql().release(order);
        EXPECT_THAT(heard, ElementsAre("300 kWh"));
        EXPECT_THAT(models.products(), Each(3));
    }
}

TEST(Calculation, TheCalculateProgramAnswersLineByLine)
{
    const QTemporaryDir folder;
    createDatabase(folder.filePath("roads.db"), fixture("roads.sql"));
    QProcess program;
    // The program is looked for beside the test's own executable, so it has to be built into the
    // same folder.
    program.start(QCoreApplication::applicationDirPath() + "/calculate", {folder.filePath("roads.db")});
    // One JSON object per line. The first gives no figures and is answered by an empty object,
    // without ending the program. The second has no line break after it and must be answered all
    // the same.
    program.write(R"({"country": 1, "pack": 77})"
                  "\n"
                  R"({"country": 30, "region": 30, "sizes": [1, 1, 0, 0], "area": 40, "heatingType": 2, "summer": 3, )"
                  R"("egyptColor": 4, "egyptLightTransmission": 2})");
    // Ends the program's input. waitForFinished(-1) has no timeout, so a program still waiting for
    // another line would hang the test.
    program.closeWriteChannel();
    ASSERT_TRUE(program.waitForFinished(-1));
    EXPECT_EQ(QString(program.readAll()),
              "{}\n"
              R"({"car":"12 500 km","co2_1":"50 kg","co2_30":"1 500 kg","comfort_summer":"50","money_1":"25 E£",)"
              R"("money_30":"750 E£","products":[149,149,149,149],"saving_1":"20 m³","saving_30":"600 m³","tree":"2"})"
              "\n");
}

/// A house of one square metre that saves exactly `saving`.
SavingsInput saving(double saving)
{
    // With these factors at 1 the saving passes unchanged into money, energy and CO₂. The * in
    // valuta marks the place of the amount.
    SavingsInput input{
        .settings = {.price = 1, .emmission = 1, .conversion = 1, .heating_yield = 1, .price_coefficient = 1},
        .country = {.valuta = "*", .conversion = 1},
        .area = 1,
    };
    // The value stands on all four façades because their sum is divided by 4: 4 × s / 4 × 1 m² =
    // s.
    input.proposals.fill({.heating = saving});
    return input;
}

TEST(SavingsFigures, FractionsAreRoundedOrDroppedEachInItsPlace)
{
    // Thirty years of money drop the fraction first, 30 × 10 = 300, while energy and CO₂ round
    // first, 30 × 11 = 330. The car goes by the rounded kilograms: 11 × 250 = 2 750 km.
    EXPECT_THAT(textsOf(computeFigures(saving(10.7))),
                ElementsAre("11", "300", "11 kWh", "330 kWh", "11 kg", "330 kg", "2 750 km", "0", ""));
    // A half is rounded up to 13, but thirty years of money still count 12 a year, which gives
    // 360.
    EXPECT_THAT(textsOf(computeFigures(saving(12.5))),
                ElementsAre("13", "360", "13 kWh", "390 kWh", "13 kg", "390 kg", "3 250 km", "1", ""));
    // A negative saving is cut off at 0. Comfort stays empty because the input has no comfort
    // values.
    EXPECT_THAT(textsOf(computeFigures(saving(-5))),
                ElementsAre("0", "0", "0 kWh", "0 kWh", "0 kg", "0 kg", "0 km", "0", ""));

    // 101 × 1.5 = 151.5 loses its fraction after the conversion. Just the first * is replaced, so
    // the second stays in the text.
    SavingsInput input = saving(101);
    input.country = {.valuta = "* kr*", .conversion = 1.5};
    EXPECT_EQ(computeFigures(input).money_1, "151 kr*");

    // The price doubles year by year, from the first year on, and the sum is 2³¹ − 2. Energy is
    // untouched by it, at 30 × 1, and oil changes the unit to litres.
    input = saving(1);
    input.settings.price_coefficient = 2; // 2 + 4 + … + 2³⁰
    input.heatingType = HeatingType::Oil;
    EXPECT_EQ(computeFigures(input).money_30, "2 147 483 646");
    EXPECT_EQ(computeFigures(input).saving_30, "30 L");
}

TEST(SavingsFigures, AmountsWrapAndNothingIsUndefined)
{
    // This is 2³² + 5, and amounts wrap at 32 bits, which leaves 5.
    EXPECT_EQ(computeFigures(saving(4294967301.0)).money_1, "5");
    // 30 × 200 000 000 = 6 000 000 000, less 2³², leaves 1 705 032 704.
    EXPECT_EQ(computeFigures(saving(200e6)).co2_30, "1 705 032 704 kg");

    SavingsInput input = saving(10);
    // 10 × −1 = −10 wraps to 2³² − 10. A negative price is not cut off at 0 as a negative saving
    // is.
    input.settings.price = -1;
    input.settings.conversion = 0;
    // 10 × 1e308 is more than a double can hold. It must come out as 0, because converting
    // infinity to an integer is undefined in C++.
    input.settings.emmission = 1e308;
    const Figures figures = computeFigures(input);
    EXPECT_EQ(figures.money_1, "4 294 967 286");
    EXPECT_EQ(figures.saving_1, "0 kWh");
    EXPECT_EQ(figures.co2_1, "0 kg");
}

TEST(SavingsFigures, AHeatingLossIsDroppedBeforeCoolingIsAdded)
{
    // Heating gives −5, which is cut off at 0, and cooling gives 12 / 4 = 3. Added up first, they
    // would make −2 and show as 0.
    SavingsInput input = saving(-5);
    input.proposals[Facade::South].cooling = 12;
    input.settings.cooling_yield = 1;
    input.country.hasAircoOption = input.airco = true;
    EXPECT_EQ(computeFigures(input).saving_1, "3 kWh");
    // Korea gets 0 from the same values, so the rule above does not hold there.
    input.country.id = CountryId::Korea;
    EXPECT_EQ(computeFigures(input).saving_1, "0 kWh");
}

TEST(SavingsFigures, TheComfortGainIsAPercentageExceptInBrazil)
{
    // Normally the gain is (100 − 60) / 100 = 40 %, and empty when there is no present value to
    // divide by. Country 31 shows the plain difference, proposed less present, which may be
    // negative. At the edge, 200 to 201 is −0.5 % and rounds to 0, while 1000 to 1006 is −0.6 %
    // and leaves the text empty.
    const struct
    {
        quint32 country, present, proposed;
        const char *text;
    } cases[] = {{1, 100, 60, "40"}, {31, 100, 60, "-40"}, {31, 0, 0, "0"},
                 {1, 0, 5, ""},      {1, 200, 201, "0"},   {1, 1000, 1006, ""}};
    for (const auto &each : cases) {
        SavingsInput input = saving(0);
        input.country.id = each.country;
        // East alone has comfort values, and the −40 is its whole difference, not a quarter of it.
        input.proposals[Facade::East] = {.summer_comfort = each.present, .summer_comfort_nrv = each.proposed};
        EXPECT_EQ(computeFigures(input).comfort_summer, each.text);
    }
}

} // namespace
