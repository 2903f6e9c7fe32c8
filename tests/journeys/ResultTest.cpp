/*
 * Runs the application up to its results screens and compares what they show with what the
 * calculator and pack models hold. ResultsApp calculates, waits, opens the screen and empties the
 * analytics log, so each test starts from a finished result and sees just its own events. The
 * expected texts and product codes are read from the models at the moment of the check, which
 * means a test that changes an input has to let the calculation end first. Tables cover what
 * differs by country and language, and ResultScreens repeats its tests in both layouts.
 */
#include "Images.h"
#include "mobile/app/component/button/EditorButtons.h"
#include "mobile/app/component/carousel/CoverCards.h"
#include "mobile/app/component/dealer/Share.h"
#include "mobile/app/component/parameter/Parameter.h"
#include "mobile/app/component/result/Compass.h"
#include "mobile/app/component/result/GlazingRows.h"
#include "mobile/app/component/result/PackPanels.h"
#include "mobile/app/component/result/ResultButtons.h"
#include "mobile/app/component/result/ResultHover.h"
#include "mobile/app/component/result/ResultVisuals.h"
#include "mobile/app/component/result/SavingsTables.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CalculatorModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/app/view/popup/WebviewPopup.h"
#include "mobile/core/Globals.h"
#include "mobile/core/compass/CompassAndroid.h"
#include "support/Testing.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using App = ApplicationModel;
using namespace Facade;

namespace {

/// The application on the shipped database, showing the results of the country's default house.
class ResultsApp : public AppDriver
{
public:
    explicit ResultsApp(AppSetup setup)
        : AppDriver(std::move(setup))
    {
        showResults();
    }
    explicit ResultsApp(quint32 country, Layout layout = AndroidTablet)
        : ResultsApp(AppSetup{.layout = layout, .country = country})
    {
    }

    // The order matters: settle() lets the calculation end before the screen opens, the second
    // lets its motion run out, and the last call throws away the events logged so far. Tests also
    // call this again to rebuild the screen after changing a setting that it reads when it opens.
    void showResults()
    {
        CalculatorModel::calc()->calculate();
        settle();
        show(Screen::Results);
        advance(1s);
        takeAnalytics();
    }

    // Expects the menu to be closed, since a tap on the handle while it is open closes it. Used
    // with the phone layout.
    void chooseInMenu(const QString &entry)
    {
        tap<ResultHandleButton>();
        tapText(entry);
    }

    // The bearing is clockwise from the rose's own north: 0 gives the point (0, -180) above the
    // centre and 90 gives (180, 0) to its right. mapToStage() brings in the rose's present
    // rotation, and the division turns stage pixels into the units that tap() takes.
    void tapRose(qreal bearing)
    {
        const QPointF spot = QTransform().rotate(bearing).map(QPointF(0, -180));
        tap(find<Compass>()->mapToStage(spot) / Globals::scaleFactor());
    }

    void reportHeading(const QString &degrees) { emit device().headingSensor().reading(degrees); }

    bool showsPicture(const QString &key) const
    {
        // The cache key identifies shared image data, not equal pixels. A bitmap matches while it
        // holds the registered image itself; a scaled or altered copy would have another key.
        const qint64 wanted = Images::getImage(key).cacheKey();
        return std::ranges::any_of(findAll<Bitmap>(),
                                   [&](const Bitmap *each) { return each->image().cacheKey() == wanted; });
    }

    // The codes come in the order findAll() meets the parts. Comparing them with proposedCodes()
    // therefore also checks that the parts stand in facade order.
    template<class Part>
    QStringList urlsOf() const
    {
        QStringList urls;
        for (const Part *part : findAll<Part>())
            urls << part->url();
        return urls;
    }
};

// Builds the lines from the present figures, so call it after the calculation to be checked, and
// keep a copy beforehand to prove a change. The wording is English; a test in another language has
// to spell out its own text.
QStringList savingsTexts()
{
    const Figures &figures = CalculatorModel::figures();
    return {figures.money_1,
            figures.money_30,
            figures.saving_1,
            figures.saving_30,
            figures.co2_1,
            figures.co2_30,
            "Equivalent to " + figures.car,
            "Equivalent to " + figures.tree + (figures.trees == 1 ? " tree" : " trees")};
}

QString comfortText()
{
    return comfortSentence(CalculatorModel::figures().comfort_summer);
}

// The list is indexed by facade, as in proposedCodes()[North]. The results are dereferenced
// unchecked, and northResult() is null while a calculation runs, so settle() has to come first.
QStringList proposedCodes()
{
    QStringList codes;
    for (const Index facade : All)
        codes << CalculatorModel::result(facade)->url;
    return codes;
}

// Reads the requested address rather than the loaded one, so no test has to wait for the web
// engine.
QString openPage()
{
    return PageView::instance()->requestedUrl().fileName();
}

TEST(RoseLabels, EqualNeighboursShareOne)
{
    // Products are given clockwise from north, and 0 stands for a facade without a label. A run of
    // equal neighbours gets one label at its middle bearing: {1, 1, 2, 2} gives 45 and 225. A run
    // may pass through north: in {1, 2, 2, 1} west and north join at 315. The label names the
    // first facade of a run of two, clockwise, and the middle one of a run of three. Four equal
    // products get two labels, at 0 and 180, and the labels are listed by rising bearing.
    const struct
    {
        PerFacade<quint32> products;
        QList<RoseLabel> labels;
    } cases[] = {
        {{1, 1, 1, 1}, {{0, North}, {180, North}}},
        {{1, 1, 1, 2}, {{90, East}, {270, West}}},
        {{2, 1, 1, 1}, {{0, North}, {180, South}}},
        {{1, 2, 1, 1}, {{90, East}, {270, West}}},
        {{1, 1, 2, 1}, {{0, North}, {180, South}}},
        {{1, 1, 2, 2}, {{45, North}, {225, South}}},
        {{1, 2, 2, 1}, {{135, East}, {315, West}}},
        {{1, 1, 2, 3}, {{45, North}, {180, South}, {270, West}}},
        {{1, 2, 2, 3}, {{0, North}, {135, South}, {270, West}}},
        {{1, 2, 3, 3}, {{0, North}, {90, East}, {225, West}}},
        {{1, 2, 3, 1}, {{90, East}, {180, South}, {315, West}}},
        {{1, 2, 1, 2}, {{0, North}, {90, East}, {180, South}, {270, West}}},
        {{1, 2, 3, 0}, {{0, North}, {90, East}, {180, South}}},
        {{0, 0, 1, 2}, {{180, South}, {270, West}}},
        {{0, 0, 0, 0}, {}},
    };
    for (const auto &each : cases)
        EXPECT_TRUE(roseLabels(each.products) == each.labels) << testing::PrintToString(each.products);
}

TEST(ComfortSentence, TellsOnlyOfAGainThatIsAPercentage)
{
    // The application is needed for lang(), which supplies the sentences.
    const AppDriver app({.country = CountryId::France});
    // Both ends of the accepted range, 1 and 100; the next loop takes the values just outside it,
    // 0 and 101, with a negative and an empty one.
    for (const char *gain : {"1", "100"})
        EXPECT_EQ(comfortSentence(gain), lang().summercomfort1 + ' ' + gain + '%');
    for (const char *noGain : {"", "0", "-4", "101"})
        EXPECT_EQ(comfortSentence(noGain), lang().nosummercomfort) << noGain;
}

// The screens pass over a missing picture of these kinds, so nothing else would notice.
TEST(ResultArt, EveryProductAndEveryLanguageOfTheRoseHasItsPicture)
{
    const AppDriver app({.country = CountryId::France});
    QStringList keys;
    {
        // The braces end the life of the database object and the query before removeDatabase(),
        // which Qt requires to be called when nothing uses the connection any more.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "products");
        database.setDatabaseName(builtInstallPath("myDB.db"));
        ASSERT_TRUE(database.open());
        for (QSqlQuery query("SELECT url FROM PRODUCTS", database); query.next();)
            keys << query.value(0).toString();
    }
    QSqlDatabase::removeDatabase("products");
    // Proves that the query did read products; with an empty list the final check would pass
    // without having tested them.
    ASSERT_THAT(keys, Contains("TGUQRMVEKTA_argon"));
    // Adds Inde_19 to Inde_25, the form of key under which the Indian tablet screen looks up its
    // product by id.
    for (int id = 19; id <= 25; ++id)
        keys << "Inde_" + QString::number(id);
    for (const Ref<Language> &language : App::languages())
        keys << "W2" + language->code << "W3" + language->code;

    // What stays in the list has no picture, so a failure prints the missing keys by name.
    keys.removeIf([](const QString &key) { return Images::registry().has(key); });
    EXPECT_THAT(keys, IsEmpty());
}

TEST(Rose, ShowsTheGlazingWordsUnderTheProductInKoreanRussianLithuanianAndLatvian)
{
    for (const char *language : {"KO", "RU", "LT", "LV"}) {
        SCOPED_TRACE(language);
        const ResultsApp app({.country = CountryId::France, .language = language});
        const Ref<Result> north = CalculatorModel::northResult();
        EXPECT_TRUE(app.showsPicture(north->url));
        // The key joins the window type and the language, so type 2 in Korean is W2KO. ResultArt
        // checks that the W2 and W3 pictures exist for each language.
        EXPECT_TRUE(app.showsPicture('W' + QString::number(north->window_type_id) + language));
        for (const Bitmap *picture : app.findAll<Bitmap>())
            EXPECT_NE(picture->image().size(), QSize(1, 1));
    }
}

TEST(ResultTexts, AWordJoinedAfterAnotherIsInLowerCaseButForAGermanNounAndAGermanOrKoreanVerbComesLast)
{
    // French, Dutch and Lithuanian give the share button's label whole; the others join it.
    const struct
    {
        const char *language;
        const char *shareButton;
        const char *savings; ///< the tab's entry in the menu, and its title
    } cases[] = {
        {"EN", "Share result", "Savings & comfort"},      {"FR", "Partager le résultat", "Économies & confort"},
        {"NL", "Resultaat delen", "Besparing & comfort"}, {"DE", "Ergebnis teilen", "Ersparnis & Komfort"},
        {"KO", "결과 공유", "절감 효과 & 쾌적성"},        {"LT", "Siųsti rezultatą", "Sutaupymas & komfortas"},
        {"CZ", "Sdílet výsledek", "Úspory & komfort"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.language);
        EXPECT_TRUE(ResultsApp({.country = CountryId::France, .language = each.language}).shows(each.shareButton));
        ResultsApp phone({.layout = AndroidPhone, .country = CountryId::France, .language = each.language});
        phone.chooseInMenu(each.savings);
        // With the menu gone, the text found next can't be the menu's entry and has to be the
        // title of the tab.
        EXPECT_FALSE(phone.has<ResultHover>());
        EXPECT_TRUE(phone.shows(each.savings));
    }
}

TEST(ResultTexts, TheShareButtonJoinsShareAndResultWhereTheDatabaseGivesNoWholeLabel)
{
    const QString joined = "(2, 'share', 'Teilen'), (2, 'result', 'Ergebnis')";
    // The cases fix the precedence: a whole label wins if it is there and not empty, even when
    // both single words exist; otherwise the two words are joined, with the second in front and
    // the first in lower case.
    const struct
    {
        QString rows; // of TRANSLATIONS for German
        const char *label;
    } cases[] = {
        {joined, "Ergebnis teilen"}, // a database from before the whole label
        {joined + ", (2, 'shareResult', '')", "Ergebnis teilen"},
        {joined + ", (2, 'shareResult', 'Ergebnis senden')", "Ergebnis senden"},
        {"(2, 'shareResult', 'Ergebnis senden')", "Ergebnis senden"},
    };
    for (const auto &each : cases) {
        // The semicolon ends the last statement of the fixture, so that the extra rows can follow
        // it in the same script.
        const AppDriver app(
            {.language = "DE", .database = fixture("places.sql") + ";INSERT INTO TRANSLATIONS VALUES " + each.rows});
        EXPECT_EQ(shareResultLabel(), each.label) << qPrintable(each.rows);
    }
}

TEST(Rose, OnIosItAllowsForTheTurnOfTheDisplay)
{
    ResultsApp app(CountryId::France, IosTablet);
    // The offsets follow three successive turns of the device. With a heading of 10 the rose
    // stands at -100, 170, 80 and -10; the angle is not brought into a fixed range. The rose is
    // looked up again after each turn instead of being kept.
    for (const qreal offset : {-90, 180, 90, 0}) {
        app.reportHeading("10");
        EXPECT_EQ(app.find<Compass>()->rotation(), offset - 10);
        app.rotate();
    }
}

class ResultScreens : public LayoutTest
{
protected:
    // On the tablet the rows stand beside the rose, while the phone keeps them on a tab of their
    // own. The menu has this entry for France and Canada but not for Russia, India, Korea or
    // Egypt, so call it for a country that has it.
    static void showRows(ResultsApp &app)
    {
        if (onPhone())
            app.chooseInMenu("Proposed glazing");
    }
};

TEST_P(ResultScreens, TheRoseFollowsTheHeadingExceptUnderItsProductSheet)
{
    ResultsApp app({.layout = GetParam(), .country = CountryId::France, .heading = 30});
    const Compass *rose = app.find<Compass>();
    EXPECT_EQ(rose->rotation(), -30);
    // A reading of 0 is passed over just like text that is no number, so the rose keeps its last
    // angle.
    for (const char *ignored : {"0", "no fix"}) {
        app.reportHeading(ignored);
        EXPECT_EQ(rose->rotation(), -30) << ignored;
    }

    App::setCurrentSummerValue(SummerLevel::High);
    App::setCurrentSize(North, WindowSizeCode::Small);
    App::setCurrentSize(West, WindowSizeCode::ExtraLarge);
    settle();
    // If both facades had the same product, the name of the opened sheet could not tell which
    // quarter was hit.
    ASSERT_NE(proposedCodes()[North], proposedCodes()[West]);
    EXPECT_EQ(app.urlsOf<CompassPart>(), proposedCodes());
    for (const Index facade : {North, West}) {
        // Taps 30 degrees off the middle of the quarter: 30 for north, 270 + 30 = 300 for west.
        // Both are still inside the 45 degrees on either side.
        app.tapRose(90.0 * qreal(facade) + 30);
        EXPECT_EQ(openPage(), proposedCodes()[facade] + "_EN.html");
        // The heading sensor is released while the sheet covers the rose and taken up again when
        // the tap in the corner closes it. Leaving the screen, at the end of the test, releases it
        // too.
        EXPECT_FALSE(app.device().headingSensor().isRegistered());
        app.tap(QPointF(2, Globals::appHeight() - 2));
        EXPECT_FALSE(app.has<WebviewPopup>());
        EXPECT_TRUE(app.device().headingSensor().isRegistered());
    }
    app.reportHeading("200");
    EXPECT_EQ(rose->rotation(), -200);

    app.tap<HomeButton>();
    EXPECT_FALSE(app.device().headingSensor().isRegistered());
}

TEST_P(ResultScreens, TheRoseLabelsEachRunOfOneProductOnce)
{
    // Gives each label as its bearing and product code. The part is drawn turned 45 degrees back
    // from its bearing, hence the 45 added here: a rotation of -45 reads as 0.
    const auto labels = [](const ResultsApp &app) {
        QStringList shown;
        for (const CompassTextPart *label : app.findAll<CompassTextPart>())
            shown << QString::number(label->rotation() + 45) + ' ' + label->url();
        return shown;
    };
    {
        const ResultsApp app(CountryId::Belgium, GetParam());
        const QStringList same = proposedCodes();
        // Guards the premise that all four facades share one product, the case in which the rose
        // shows the same label twice.
        ASSERT_EQ(same.count(same[North]), 4);
        EXPECT_THAT(labels(app), ElementsAre("0 " + same[North], "180 " + same[North]));
    }

    const ResultsApp app(CountryId::France, GetParam());
    App::setCurrentSummerValue(SummerLevel::Medium);
    App::setCurrentHeatingType(HeatingType::Gas);
    App::setCurrentSize(South, WindowSizeCode::ExtraLarge);
    App::setCurrentSize(East, WindowSizeCode::None);
    settle();
    const QStringList mixed = proposedCodes();
    // Three different products and an empty east mean that no neighbours can join, so each facade
    // with windows keeps a label at its own bearing.
    ASSERT_EQ(QSet<QString>({mixed[North], mixed[South], mixed[West]}).size(), 3);
    EXPECT_THAT(labels(app), ElementsAre("0 " + mixed[North], "180 " + mixed[South], "270 " + mixed[West]));
}

TEST_P(ResultScreens, AFacadeWithoutWindowsHasNoQuarterAndNoSheet)
{
    ResultsApp app(CountryId::France, GetParam());
    App::setCurrentSize(East, WindowSizeCode::None);
    settle();
    EXPECT_EQ(app.findAll<CompassPart>().size(), 3);
    // Neither this tap nor the one on the east row may open a sheet; the check for both comes
    // after the second. The row itself stays, showing a slash.
    app.tapRose(90);
    showRows(app);
    app.tap<ResultPart>(East);
    EXPECT_TRUE(app.shows("/"));
    EXPECT_FALSE(app.has<WebviewPopup>());

    app.tap<ResultPart>(South);
    EXPECT_EQ(openPage(), proposedCodes()[South] + "_EN.html");
    // Holds while a sheet opened from a row is on the screen.
    EXPECT_TRUE(CompassAndroid::recordCompass());
}

TEST_P(ResultScreens, ShownDuringACalculationTheyFillInAtItsEnd)
{
    for (const quint32 country : {CountryId::France, CountryId::India, CountryId::Korea, CountryId::Lithuania}) {
        ResultsApp app(country, GetParam());
        // Nothing settles between this call and show(), so the screen is opened without first
        // waiting for the result.
        CalculatorModel::calc()->calculate();
        app.show(Screen::Results);
        EXPECT_EQ(app.takeAnalytics().value(0), "page RESULTS");
        // For France the phone's first tab doesn't give the product's name, so the rows are
        // opened; the other three countries are checked on the screen as it opens.
        if (country == CountryId::France)
            showRows(app);
        EXPECT_TRUE(app.shows(CalculatorModel::northResult()->name)) << country;
    }
}

TEST_P(ResultScreens, EnhancingStopsAtTheCountrysHighestLevel)
{
    // The loop starts one level above Low, so India is enhanced twice, up to 3, and Korea once, up
    // to 2.
    for (const auto &[country, highest] : {std::pair{CountryId::India, 3U}, {CountryId::Korea, 2U}}) {
        ResultsApp app(country, GetParam());
        App::setCurrentSummerValue(SummerLevel::Low);
        settle();
        for (quint32 level = SummerLevel::Medium; level <= highest; ++level) {
            app.tapText("Enhance your savings");
            EXPECT_EQ(App::currentSummerValue(), level);
            EXPECT_THAT(app.texts(), IsSupersetOf(savingsTexts() << CalculatorModel::northResult()->name));
        }
        EXPECT_FALSE(app.shows("Enhance your savings"));
        if (!onPhone()) {
            const Ref<Result> product = CalculatorModel::northResult();
            // The tablet shows Korea's product under its own code but India's under Inde_ and the
            // product's id.
            EXPECT_TRUE(
                app.showsPicture(country == CountryId::Korea ? product->url : "Inde_" + QString::number(product->id)));
        }
        // Opening the screen afresh at the highest level must not bring the button back.
        app.showResults();
        EXPECT_FALSE(app.shows("Enhance your savings"));
    }
}

TEST_P(ResultScreens, ThePyramidsTiersChooseTheLevel)
{
    ResultsApp app(CountryId::Egypt, GetParam());
    onPhone() ? app.chooseInMenu("Visual") : app.rotate();
    // The heights run down from the pyramid's tip: 118 is still in tier 3 and 126 already in tier
    // 2, while 268 and 480 are both in tier 1. In this order each tap has to change the level left
    // by the one before.
    for (const auto &[y, level] : {std::pair{118, 3U}, {268, 1U}, {126, 2U}, {480, 1U}}) {
        app.tap(app.find<ComfortPyramid>()->mapToStage(QPointF(0, y)) / Globals::scaleFactor());
        EXPECT_EQ(App::currentSummerValue(), level);
        EXPECT_TRUE(app.showsPicture("pyr_" + QString::number(level)));
        // The tablet offers the button below level 3; the phone doesn't have it on this tab at any
        // level.
        EXPECT_EQ(app.shows("Enhance your savings"), !onPhone() && level < 3);
    }
}

TEST_P(ResultScreens, WithoutAirConditioningACandidateCountryShowsTheComfortAlone)
{
    ResultsApp app(CountryId::India, GetParam());
    EXPECT_FALSE(app.shows(comfortText()));
    App::setCurrentAirco(false);
    app.showResults();
    EXPECT_TRUE(app.shows(comfortText()));
    EXPECT_FALSE(app.shows("Per year"));
}

TEST_P(ResultScreens, TheyLeadToMailAndToInstallersUnlessTheResellerSaysNo)
{
    ResultsApp app(CountryId::France, GetParam());
    const auto choose = [&](const QString &entry) { onPhone() ? app.chooseInMenu(entry) : app.tapText(entry); };
    choose("Find an installer");
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("event BUTTON CLICK|RESULT - INSTALLERS|", "page DEALER LOCATOR"));

    // The setting is changed under an open screen, so showResults() is needed for the button or
    // entry to go.
    Globals::dealerSettings().showDealerLocator = false;
    app.showResults();
    choose(onPhone() ? "Share" : "Share result");
    EXPECT_TRUE(app.has<Share>());
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("event BUTTON CLICK|RESULT - MAIL|"));
    EXPECT_FALSE(app.shows("Find an installer"));
}

TEST_P(ResultScreens, TheInfoButtonLeadsToThePackAndOnlyTheTabletReportsIt)
{
    ResultsApp app(CountryId::Belgium, GetParam());
    app.tap<InfoButton>();
    EXPECT_EQ(app.view(), twin("PackInfoView"));
    EXPECT_EQ(app.takeAnalytics().contains("event BUTTON CLICK|RESULT - PACK INFO|"), !onPhone());
}

ON_TABLET_AND_PHONE(ResultScreens);

// Each country's elements are gathered into one string and compared as a whole, so an element too
// many fails as surely as a missing one. The words have to stand in the order of the note() calls
// below.
TEST(TabletResults, ItsElementsFollowTheCountry)
{
    const struct
    {
        quint32 country;
        const char *elements;
    } cases[] = {
        {CountryId::France, "rose rows:4 comfort installers"},
        {CountryId::Belgium, "rose rows:4 comfort installers header packs-tab"},
        {CountryId::Canada, "rose rows:4 comfort header packs-tab"},
        {CountryId::Lithuania, "rows:1 comfort installers header carousel"},
        {CountryId::Russia, "rows:1 installers header carousel"},
        {CountryId::India, "rows:1 installers enquiry"},
        {CountryId::Korea, "rows:1"},
        {CountryId::Egypt, "rows:1"},
    };
    for (const auto &each : cases) {
        const ResultsApp app(each.country);
        QStringList shown;
        const auto note = [&](const QString &name, bool present) {
            shown << (present ? QStringList{name} : QStringList());
        };
        note("rose", app.has<Compass>());
        // The number of rows is part of the word and is always noted, so a screen without rows
        // would read rows:0.
        note("rows:" + QString::number(app.findAll<ResultPart>().size()), true);
        note("comfort", app.shows(comfortText()));
        note("installers", app.has<DealerButton>());
        // The header counts when the pack's panel and its info button are both there; one alone
        // reads as no header.
        note("header", app.has<PackInfo>() && app.has<InfoButton>());
        note("packs-tab", app.has<ResultsPacksButton>());
        note("carousel", app.has<CoverPack>());
        note("enquiry", app.shows("Send an enquiry"));
        EXPECT_EQ(shown.join(' '), each.elements) << each.country;
        EXPECT_THAT(app.texts(), IsSupersetOf(savingsTexts())) << each.country;
    }
}

TEST(SavingsTable, ItsTreeLineTakesTheFormOfItsCount)
{
    for (const Layout layout : {AndroidTablet, AndroidPhone}) {
        ResultsApp app({.layout = layout, .country = CountryId::Russia, .language = "RU"});
        if (layout.isPhone())
            app.chooseInMenu(lang().savings);
        // The expected wording depends on this number: in Russian 61 takes the singular form of
        // the noun, as 1 does. Should the figures change, this line fails first and tells why.
        EXPECT_EQ(CalculatorModel::figures().trees, 61u);
        EXPECT_TRUE(app.shows("Эквивалент 61 дерева")) << layout.name().toStdString();
    }
}

TEST(TabletResults, TheEnquiryOpensAMailToTheMaker)
{
    ResultsApp app({.country = CountryId::India, .config = {{Config::EnquiryAddress, "ask@glass.example"}}});
    app.tapText("Send an enquiry");
    EXPECT_THAT(app.device().openedUrls, ElementsAre("mailto:ask@glass.example"));
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("event BUTTON CLICK|RESULT - ENQUIRY|"));
}

TEST(TabletResults, TheFiguresFollowTheSettingsPanel)
{
    ResultsApp app(CountryId::France);
    for (const bool turned : {false, true}) {
        const QStringList before = savingsTexts();
        app.tap<ResultsSettingsButton>();
        // The second pass taps another size than the first. Tapping 4 again would change nothing,
        // and the figures would rightly stay the same.
        app.tap<SizeButton>(turned ? 1 : 4);
        EXPECT_NE(savingsTexts(), before);
        app.tap<PacksCompassButton>();
        EXPECT_FALSE(app.has<Parameter>());
        EXPECT_THAT(app.texts(), IsSupersetOf(savingsTexts() << comfortText()));
        EXPECT_EQ(app.urlsOf<ResultPart>(), proposedCodes());
        app.rotate();
    }

    EXPECT_TRUE(app.showsPicture("IconElectricity"));
    App::setCurrentHeatingType(HeatingType::Gas);
    settle();
    EXPECT_TRUE(app.showsPicture("IconGas"));
}

TEST(TabletResults, ACardOfThePacksPanelChoosesItsPackAndADragDoesNot)
{
    ResultsApp app(CountryId::Belgium);
    for (const int index : {2, 1}) {
        const QStringList before = savingsTexts();
        app.tap<ResultsPacksButton>();
        const Ref<Pack> pack = PacksModel::packs()[index];
        app.tap<PackPart>(index);
        // The exact match also shows that opening the panel is not reported, only the choice of
        // the pack.
        EXPECT_THAT(app.takeAnalytics(), ElementsAre("event ACTION - BE|PACK SELECTED|" + pack->name));
        EXPECT_NE(savingsTexts(), before);
        EXPECT_THAT(app.texts(), IsSupersetOf(savingsTexts()));
        EXPECT_EQ(app.urlsOf<CompassPart>(), proposedCodes());
        for (const PackPart *card : app.findAll<PackPart>())
            EXPECT_EQ(card->isHighlighted(), card->pack()->id == pack->id);

        const QPointF start = app.centreOf(app.find<PackPart>(0));
        // Moves 70 along both axes, starting on the card of a pack that is not the chosen one, and
        // must not select it.
        app.drag(start, start - QPointF(70, 70));
        EXPECT_THAT(app.takeAnalytics(), IsEmpty());
        app.tap<PacksCompassButton>();
        EXPECT_TRUE(app.shows(pack->name.toUpper() + " PACK"));
        app.rotate();
    }
}

TEST(TabletResults, OnePanelIsOpenAtATimeAndATurnClosesIt)
{
    ResultsApp app(CountryId::Belgium);
    app.tap<ResultsPacksButton>();
    EXPECT_TRUE(app.has<Packs>() && app.showsPicture("ResultsTabPacks"));
    app.tap<ResultsSettingsButton>();
    EXPECT_TRUE(app.has<Parameter>() && !app.has<Packs>() && app.showsPicture("ResultsTabParameters"));
    app.tap<ResultsPacksButton>();
    EXPECT_TRUE(app.has<Packs>() && !app.has<Parameter>());
    app.rotate();
    EXPECT_TRUE(!app.has<Packs>() && !app.has<Parameter>() && app.showsPicture("ResultsTabNone"));
}

TEST(TabletResults, TheCarouselChangesThePackAndFollowsANewSetOfPacks)
{
    for (const Layout &layout : {AndroidTablet, IosTablet}) {
        ResultsApp app(CountryId::Brazil, layout);
        // New windows bring a new set of packs, which the carousel on the open screen has to take
        // over before it is dragged.
        App::setCurrentFuturWindows(FuturWindows::AdvancedNeutral);
        PacksModel::p()->loadPacks();
        settle();
        app.advance(1s);

        const QPointF start = app.centreOf(app.find<Packs>());
        // Drags 280 to the left across the middle, which leads from the first pack to the second,
        // index 1.
        app.drag(start + QPointF(140, 0), start - QPointF(140, 0));
        EXPECT_EQ(App::currentPack(), PacksModel::packs()[1]->id);
        EXPECT_THAT(app.texts(), IsSupersetOf(savingsTexts() << CalculatorModel::northResult()->name));
    }
}

TEST(TabletResults, ATurnDuringACalculationKeepsTheRowsUntilItEnds)
{
    ResultsApp app(CountryId::France);
    // Kept from before the change, because there is no result to read codes from while the
    // calculation runs.
    const QStringList before = proposedCodes();
    const qreal wide = app.find<ResultPart>()->width();

    App::setCurrentSize(North, WindowSizeCode::None);
    Globals::enableRotation();
    // Turns the device through the stage, without settle(), so that the turn falls within the
    // calculation. The two assertions after it make sure that it did: the display is upright and
    // the result is still null.
    app.stage().turnDevice();
    ASSERT_FALSE(Globals::isLandscape());
    ASSERT_EQ(CalculatorModel::northResult(), nullptr);
    EXPECT_EQ(app.urlsOf<ResultPart>(), before);

    settle();
    EXPECT_EQ(app.urlsOf<ResultPart>(), proposedCodes());
    EXPECT_LT(app.find<ResultPart>()->width(), wide);
    EXPECT_THAT(app.texts(), IsSupersetOf(savingsTexts()));
}

TEST(PhoneResults, TheMenuFollowsTheCountry)
{
    const struct
    {
        quint32 country;
        const char *entries;
    } cases[] = {
        {CountryId::France, "Proposed glazing|Savings & comfort|Parameters|Share|Find an installer"},
        {CountryId::Canada, "Proposed glazing|Savings & comfort|Parameters|Packs|Share"},
        {CountryId::Russia, "Savings|Parameters|Packs|Share|Find an installer"},
        {CountryId::India, "Parameters|Share|Find an installer"},
        {CountryId::Korea, "Visual|Parameters|Share"},
        {CountryId::Egypt, "Visual|Parameters|Share|Find an installer"},
    };
    for (const auto &each : cases) {
        ResultsApp app(each.country, AndroidPhone);
        app.tap<ResultHandleButton>();
        const QStringList texts = app.texts();
        // The menu's entries are the texts after the last "Pane Pilot". If that text were missing,
        // lastIndexOf() would give -1 and the whole list would be compared, which fails.
        EXPECT_EQ(texts.sliced(texts.lastIndexOf("Pane Pilot") + 1).join('|'), each.entries);
        app.tap<ResultHandleButton>();
        EXPECT_FALSE(app.has<ResultHover>());
    }
}

TEST(PhoneResults, TheMenuLeadsToTheSettingsAndThePacks)
{
    ResultsApp app(CountryId::Lithuania, AndroidPhone);
    for (const auto &[entry, action, screen] : {std::tuple{lang().parameters, "SETTINGS", Screen::Settings},
                                                {lang().packs, "CHOOSE PACKS", Screen::PackChoice}}) {
        app.chooseInMenu(entry);
        EXPECT_TRUE(isShown(screen));
        // Contains, not an exact match, since opening the next screen may log events of its own.
        EXPECT_THAT(app.takeAnalytics(), Contains(QString("event BUTTON CLICK|RESULT - %1|").arg(action)));
        app.showResults();
    }
}

TEST(PhoneResults, ItsTabsShowTheModelAndStayThroughACalculation)
{
    ResultsApp app(CountryId::France, AndroidPhone);
    app.tapText("Discover your savings");
    // Changes an input while the savings tab is open: the tab has to take over the new figures and
    // must not fall back to the rose.
    App::setCurrentGroundfloorSize(250);
    settle();
    EXPECT_THAT(app.texts(), IsSupersetOf(savingsTexts() << comfortText()));
    EXPECT_FALSE(app.has<Compass>());

    app.chooseInMenu("Proposed glazing");
    EXPECT_EQ(app.urlsOf<ResultPart>(), proposedCodes());
    EXPECT_FALSE(app.has<ResultHover>() || app.has<Savings>());
    app.chooseInMenu("Savings & comfort");
    app.tapText("Result");
    EXPECT_TRUE(app.has<Compass>());
    // Nothing was logged since the screen opened, so moving between the tabs is not reported, in
    // contrast to the entries that lead to other screens.
    EXPECT_THAT(app.takeAnalytics(), IsEmpty());
}

TEST(PhoneResults, KoreasVisualStaysWhenACalculationEndsUnderIt)
{
    ResultsApp app(CountryId::Korea, AndroidPhone);
    app.chooseInMenu("Visual");
    // The new level starts a calculation under the open tab, and the picture expected afterwards
    // is that of the new result.
    App::setCurrentSummerValue(SummerLevel::Medium);
    settle();
    EXPECT_TRUE(app.showsPicture(CalculatorModel::northResult()->url));
}

} // namespace
