// The real calculator on the database that the build has made.

#include "support/ModelHarness.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

using testing::AllOf, testing::Each, testing::Ge, testing::Le;

namespace {

using App = ApplicationModel;

// Keeps only the digits, so units and thousands separators drop out: "1,234 kWh" gives 1234. A
// minus sign or a decimal point drops out too, and a text without digits gives 0.
qint64 amount(QString figure)
{
    return figure.remove(QRegularExpression("[^0-9]")).toLongLong();
}

void setAllSizes(quint32 size)
{
    for (const Facade::Index facade : Facade::All)
        App::setCurrentSize(facade, size);
}

/// Over the four façades.
template<class Value>
double total(Value Result::*value)
{
    double sum = 0;
    for (const Facade::Index facade : Facade::All)
        sum += (*CalculatorModel::result(facade)).*value;
    return sum;
}

/// A parameter that the screens offer, with all its values.
struct Control
{
    QString name;
    QList<quint32> values;
    std::function<void(quint32)> set;
};

class ShippedData : public testing::Test
{
protected:
    // Some tests ignore the figures returned and call this so that CalculatorModel::result() is up
    // to date. The exception ends the whole test, even from a nested lambda, where ASSERT would
    // leave just that lambda.
    Figures figures()
    {
        const std::optional<Figures> figures = m_models.calculate();
        if (!figures)
            throw std::runtime_error("The calculation ended without figures");
        return *figures;
    }

    qint64 savedEnergy() { return amount(figures().saving_1); }

    /// Of energy saved; `before` then holds the new amount.
    void expectMoreThan(qint64 &before)
    {
        const qint64 now = savedEnergy();
        EXPECT_GT(now, before);
        before = now;
    }

    void goTo(quint32 country, const QString &city)
    {
        m_models.chooseLocation(country);
        // App::cities() follows the chosen region, so each region is chosen in turn until one
        // lists the city. That region then stays chosen; the city itself is used only for the
        // search.
        for (const Ref<Region> &region : App::regions()) {
            m_models.chooseLocation(country, region->id);
            if (std::ranges::count(App::cities(), city, &City::name) > 0)
                return;
        }
        throw std::runtime_error("There is no " + city.toStdString());
    }

    ModelHarness m_models;
};

// The parameter is a country id, and SetUp chooses that country before each test. The helpers
// below tell which controls apply to it.
class EveryCountry : public ShippedData, public testing::WithParamInterface<quint32>
{
protected:
    void SetUp() override { m_models.chooseLocation(GetParam()); }

    static bool is(quint32 country) { return GetParam() == country; }
    static quint32 type() { return App::currentCountry()->type; }
    // Relies on the order of the CountryType values: the types with packs must come from Packs
    // upwards.
    static bool hasPacks() { return type() >= CountryType::Packs; }
    static bool asksPresentGlazing()
    {
        return is(CountryId::Korea) || (type() != CountryType::Candidates && !is(CountryId::Brazil));
    }
    static QList<quint32> levels() { return is(CountryId::Korea) ? QList<quint32>{1, 2} : QList<quint32>{1, 2, 3}; }

    /// Runs `check` with the defaults of one region of each climate.
    void inEachClimate(const std::function<void()> &check)
    {
        QMap<quint32, Ref<Region>> regions;
        // A later region of the same climate replaces the earlier one, so the last one listed
        // stands for its climate.
        for (const Ref<Region> &region : App::regions())
            regions[region->nrv_region_id] = region;
        for (const Ref<Region> &region : std::as_const(regions)) {
            SCOPED_TRACE(region->name.toStdString());
            m_models.chooseLocation(GetParam(), region->id);
            check();
        }
    }

    /// The controls that decide which products compete.
    QList<Control> offerControls()
    {
        const Ref<Country> country = App::currentCountry();
        QList<Control> controls;
        if (country->hasTripleDoubleOption)
            controls << Control{"performance", {0, 1}, App::setCurrentTripleDouble};
        if (country->hasAllGlassEqualOption)
            controls << Control{"equal glass", {0, 1}, App::setCurrentAllGlassEqual};
        if (country->hasAircoOption)
            controls << Control{"airco", {0, 1}, App::setCurrentAirco};
        if (is(CountryId::India))
            controls << Control{"future windows", {1, 2, 3, 4}, App::setCurrentFuturWindows};
        if (is(CountryId::Brazil)) {
            // Brazil's packs are loaded again after this choice, so that choice() and the checks
            // then see the packs that belong to it.
            controls << Control{"future windows", {1, 2}, [this](quint32 choice) {
                                    App::setCurrentFuturWindows(choice);
                                    m_models.loadPacks();
                                }};
        }
        if (is(CountryId::Egypt)) {
            controls << Control{"colour", {0, 1, 2, 3}, std::bind_front(PacksModel::setQuestionValue, 1)};
            controls << Control{"light", {0, 1}, std::bind_front(PacksModel::setQuestionValue, 3)};
        }
        return controls;
    }

    /// Runs `check` for every combination of the controls' values.
    static void combine(const QList<Control> &controls, const std::function<void()> &check)
    {
        // The end of the recursion. Each call fixes the first control and passes the rest on, so
        // the last control changes fastest: values {0, 1} and {1, 2, 3} give six runs of check. An
        // empty list gives one run, for a country without such controls.
        if (controls.isEmpty())
            return check();
        for (const quint32 value : controls.first().values) {
            SCOPED_TRACE(QString("%1 %2").arg(controls.first().name).arg(value).toStdString());
            controls.first().set(value);
            combine(controls.mid(1), check);
        }
    }

    /// The packs, or else the summer levels.
    static Control choice()
    {
        // The packs are listed as they are at the moment of the call, so this must be called after
        // the controls that change the offer have been set.
        if (!hasPacks())
            return {"level", levels(), App::setCurrentSummerValue};
        Control packs{"pack", {}, App::setCurrentPack};
        for (const Ref<Pack> &pack : PacksModel::packs())
            packs.values << pack->id;
        return packs;
    }

    /// A whole number that has wrapped no longer stands in its proportion to the others.
    void expectSoundFigures()
    {
        const Figures all = figures();
        const qint64 money = amount(all.money_1);
        // With 100 for money_1, money_30 must lie between 2910 and 4120.
        EXPECT_THAT(amount(all.money_30), AllOf(Ge(30 * (money - 3)), Le(40 * (money + 3))));
        EXPECT_EQ(amount(all.saving_30), 30 * amount(all.saving_1));
        EXPECT_EQ(amount(all.co2_30), 30 * amount(all.co2_1));
        // 1200 for co2_30 must give 10,000 here, give or take 1.
        EXPECT_NEAR(amount(all.car), amount(all.co2_30) / 0.12, 1);
        EXPECT_THAT(all.comfort_summer.toLongLong(), AllOf(Ge(0), Le(100)));
        for (const Facade::Index facade : Facade::All) {
            if (App::currentSize(facade) != WindowSizeCode::None) {
                EXPECT_NE(CalculatorModel::result(facade)->url, "");
            }
        }
    }
};

// testing::Range leaves out its end, so the + 1 is what brings Mexico in.
INSTANTIATE_TEST_SUITE_P(, EveryCountry, testing::Range<quint32>(CountryId::Belgium, CountryId::Mexico + 1));

using CountryWithPacks = EveryCountry;
using CountryWithLevels = EveryCountry;
using CountryWithCandidates = EveryCountry;
// Each alias gives the same fixture another suite name, so that its tests run just for the ids
// listed. The lists for packs and levels share no id and together cover 1 to 32; a new country
// belongs in one of them.
INSTANTIATE_TEST_SUITE_P(, CountryWithPacks, testing::Values(1, 2, 3, 5, 6, 7, 19, 24, 26, 28, 29, 31, 32));
INSTANTIATE_TEST_SUITE_P(, CountryWithLevels,
                         testing::Values(4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 25, 27, 30));
INSTANTIATE_TEST_SUITE_P(, CountryWithCandidates,
                         testing::Values(CountryId::India, CountryId::Korea, CountryId::Egypt));

TEST_P(EveryCountry, GetsSoundFiguresForEveryValueOfEveryParameter)
{
    inEachClimate([this] {
        const auto check = [this] { expectSoundFigures(); };
        const quint32 largestArea = is(CountryId::India) ? 3000 : 300;
        combine({{"area", {0, largestArea}, App::setCurrentGroundfloorSize}}, check);
        // Each list ends on the value that must stay set for the checks after it: size 4 on all
        // four façades, then heating 1 and present glazing 1.
        for (const Facade::Index facade : Facade::All)
            combine({{"size", {0, 1, 2, 3, 4}, std::bind_front(App::setCurrentSize, facade)}}, check);
        // From here on the house is the one that saves the most.
        combine({{"heating", {3, 2, 1}, App::setCurrentHeatingType}}, check);
        if (asksPresentGlazing())
            combine({{"present glazing", {2, 1}, App::setCurrentWindowType}}, check);
        combine(offerControls(), [&] { combine({choice()}, check); });

        setAllSizes(WindowSizeCode::None);
        EXPECT_EQ(savedEnergy(), 0);
    });
}

TEST_P(EveryCountry, SavesMoreWhereTheOldWindowsLoseMore)
{
    inEachClimate([this] {
        setAllSizes(WindowSizeCode::Medium);
        if (is(CountryId::India)) // its lower levels cap the saving, and so change the product with the size
            App::setCurrentSummerValue(SummerLevel::High);
        // Starts at 0, so the three other façades must already save something while the north
        // stands at size 0.
        qint64 before = 0;
        combine({{"north", {0, 1, 2, 3, 4}, std::bind_front(App::setCurrentSize, Facade::North)}},
                [&] { expectMoreThan(before); });
        if (asksPresentGlazing() && !is(CountryId::Korea)) { // its calculation always starts from single glazing
            // At this point before holds the saving with size 4 in the north; better old windows
            // must bring it down.
            App::setCurrentWindowType(WindowType::Double);
            EXPECT_LT(savedEnergy(), before);
        }
    });
}

TEST_P(CountryWithLevels, NeverLosesSummerComfortAtAHigherLevel)
{
    const auto climbLevels = [this] {
        // A new climb starts here for each combination of controls and size. The greatest double
        // lets the first level pass; each later level may equal the one before but not exceed it.
        double overheating = std::numeric_limits<double>::max();
        combine({choice()}, [&] {
            figures();
            EXPECT_LE(total(&Result::summer_comfort_nrv), overheating);
            overheating = total(&Result::summer_comfort_nrv);
            if (App::currentAllGlassEqual()) {
                EXPECT_THAT(ModelHarness::products(), Each(CalculatorModel::northResult()->id));
            }
        });
    };
    inEachClimate([&] { combine(offerControls() << Control{"sizes", {1, 2, 3, 4}, setAllSizes}, climbLevels); });
}

TEST_P(CountryWithCandidates, GetsAnotherProductAtEachLevel)
{
    inEachClimate([this] {
        // A set counts a repeated product once, so two levels with the same product make it
        // smaller than the number of levels: 2 for Korea, 3 elsewhere.
        QSet<quint32> products;
        combine({choice()}, [&] {
            figures();
            products << CalculatorModel::northResult()->id;
        });
        EXPECT_EQ(products.size(), levels().size());
    });
}

/// The answer that the wizard's last button stands for.
quint32 highestAnswer(const Question &question)
{
    return question.selector_type == 1 ? 1 : 2;
}

TEST_P(CountryWithPacks, HasPacksThatFitTheScreensAndCanEachWin)
{
    const auto check = [] {
        // The ids of the active benefits in the order of the list. Their index here is also their
        // index in pack->benefits, which is checked below and then used to find a level.
        QList<quint32> rows;
        QList<quint32> positions;
        for (const Ref<Benefit> &benefit : PacksModel::benefits()) {
            if (benefit->active) {
                rows << benefit->id;
                positions << benefit->position;
            }
        }
        // Sorted, the positions must read 1, 2, 3 and so on: a gap such as 1, 2, 4 fails, and so
        // does a position used twice.
        std::ranges::sort(positions);
        EXPECT_LE(rows.size(), 9);
        for (qsizetype i = 0; i < positions.size(); ++i)
            EXPECT_EQ(positions[i], i + 1);
        EXPECT_THAT(PacksModel::packs().size(), AllOf(Ge(3), Le(5)));
        EXPECT_NE(PacksModel::advicedPack(), nullptr);

        for (const Ref<Pack> &pack : PacksModel::packs()) {
            SCOPED_TRACE(pack->name.toStdString());
            EXPECT_TRUE(std::ranges::equal(pack->benefits, rows, {}, &PackBenefit::benefit_id));
            EXPECT_THAT((std::array{pack->description, pack->description_lang}), Each(testing::Ne("")));
            // Someone who asks for just what the pack gives.
            for (const Ref<Question> &question : PacksModel::questions()) {
                // A pack may reach a level that the question has no answer for: level 3 for a
                // question of selector type 1 is asked as 1.
                const quint32 level = pack->benefits[rows.indexOf(question->benefit_id)]->value;
                PacksModel::setQuestionValue(question->id, std::min(level, highestAnswer(*question)));
            }
            PacksModel::p()->calculateAnswers();
            settle();
            EXPECT_EQ(idOf(PacksModel::bestFit()), pack->id);
        }
    };
    inEachClimate([&] { combine(offerControls(), check); });

    // The text table has a third answer, or a second part, for some benefits only.
    const QList<quint32> selectorByBenefit{0, 2, 2, 2, 3, 1, 1, 2, 2, 1, 1, 2};
    // The index is the benefit id: benefit 4 must have selector type 3, benefit 5 type 1. The 0 at
    // the front only fills the place of id 0.
    for (const Ref<Question> &question : PacksModel::questions())
        EXPECT_EQ(question->selector_type, selectorByBenefit[question->benefit_id]);
    if (is(CountryId::Canada) || is(CountryId::Brazil)) {
        EXPECT_LE(PacksModel::questions().size(), 3);
        EXPECT_EQ(std::ranges::count(PacksModel::questions(), 3u, &Question::selector_type), 0);
    }
}

TEST_F(ShippedData, AColderClimateSavesMore)
{
    const QList<std::pair<quint32, QStringList>> warmestFirst{
        {CountryId::France, {"Marseille", "Bordeaux", "Paris", "Strasbourg"}},
        {CountryId::Finland, {"Helsinki", "Oulu"}},
        {CountryId::Canada, {"Vancouver", "Toronto", "Winnipeg", "Yellowknife"}},
        {CountryId::Korea, {"Busan", "Seoul"}},
    };
    for (const auto &[country, cities] : warmestFirst) {
        qint64 before = 0;
        for (const QString &city : cities) {
            SCOPED_TRACE(city.toStdString());
            goTo(country, city);
            // Set after goTo(), because choosing a place brings back the defaults.
            setAllSizes(WindowSizeCode::Medium);
            App::setCurrentSummerValue(SummerLevel::Low);
            expectMoreThan(before);
        }
    }
}

// The rule of thumb: the fall in U, times the glass area, times the heating degree-hours. It overlooks the sun
// that the new glazing keeps out, so the north façade must come near it, and the south façade below that.
TEST_F(ShippedData, HeatingSavingsAgreeWithDegreeDays)
{
    const struct
    {
        quint32 country;
        QString city;
        double newU;
        double degreeDays; // to 18 °C
    } places[] = {{CountryId::France, "Paris", 1.1, 2300},
                  {CountryId::Belgium, "Ghent", 1.1, 2800},
                  {CountryId::Finland, "Helsinki", 0.6, 4500}};
    for (const auto &place : places) {
        goTo(place.country, place.city);
        setAllSizes(WindowSizeCode::Medium);
        figures();
        const auto saving = [](Facade::Index facade) {
            return CalculatorModel::result(facade)->heating - CalculatorModel::result(facade)->nrv_heating;
        };
        // For Paris: 4.7 × 0.15 × 2300 × 24 / 1000 = 38.9, so the north façade may differ by 3.9.
        // The 24 turns days into hours and the 1000 turns watts into kilowatts.
        const double estimate = (5.8 - place.newU) * 0.15 * place.degreeDays * 24 / 1000;
        EXPECT_NEAR(saving(Facade::North), estimate, 0.1 * estimate) << place.city.toStdString();
        EXPECT_LT(saving(Facade::South), saving(Facade::North));
    }
}

TEST_F(ShippedData, TheWinterSunStandsInTheNorthBelowTheEquator)
{
    goTo(CountryId::Brazil, "Porto Alegre");
    figures();
    EXPECT_LT(CalculatorModel::northResult()->heating, CalculatorModel::result(Facade::South)->heating);
}

TEST_F(ShippedData, PlacesAreListedAsIfTheyHadNoAccents)
{
    m_models.chooseLocation(CountryId::Poland);
    QStringList names;
    for (const Ref<Region> &region : App::regions())
        names << region->name;
    // Sorted by character codes, Łódzkie would come after every name that starts with a plain
    // letter.
    EXPECT_THAT(names.mid(1, 3), testing::ElementsAre("Kujawsko-pomorskie", "Łódzkie", "Lubelskie"));
}

TEST_F(ShippedData, IsSmallAndNeverScannedForAResult)
{
    EXPECT_LT(QFileInfo(builtInstallPath("myDB.db")).size(), 10'000'000);

    // Every road, and the Korean query, which takes all the products of a façade.
    for (const quint32 country : {CountryId::France, CountryId::Spain, CountryId::Russia, CountryId::India,
                                  CountryId::Korea, CountryId::Egypt}) {
        m_models.chooseLocation(country);
        // Drops what choosing the country has run, so that only the statements of the calculation
        // are examined.
        m_models.sql().statements.clear();
        figures();
        QStringList plan;
        // The loop gets a list of its own, since running a statement below may add to the recorded
        // one.
        for (SqlEngine::Statement statement : std::exchange(m_models.sql().statements, {})) {
            // SQLite then returns the steps of its plan instead of the rows. A step reads SEARCH
            // when an index or key narrows it down and SCAN when the whole table is read.
            statement.sql.prepend("EXPLAIN QUERY PLAN ");
            m_models.sql().execute(statement, {&m_models.sql(), [&](const std::optional<Rows> &steps) {
                                                   for (const Row &step : steps.value_or(Rows()))
                                                       plan << step["detail"].toString();
                                               }});
        }
        settle();
        // Four steps, as many as there are façades, also prove that a plan was received; an empty
        // one would pass the next check.
        EXPECT_THAT(plan.filter("RESULTS_facade"), testing::SizeIs(4));
        EXPECT_THAT(plan.filter("SCAN"), testing::IsEmpty());
    }
}

} // namespace
