// The calculator's road on the real database: where Next and the steps lead, and what they report.

#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/wizard/Breadcrumbs.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CalculatorModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/app/view/popup/WebviewPopup.h"
#include "mobile/core/Globals.h"
#include "platform/net/Tracker.h"
#include "support/Testing.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString NextEvent = "event BUTTON CLICK|PARAMETERS - NEXT|";
const QString WizardNextEvent = "event BUTTON CLICK|WIZARD - NEXT|";

// Reads the current country at the moment of the call, so build the expected line after the
// application has entered that country and while it is still running.
QString packSelected(const Ref<Pack> &pack)
{
    return "event ACTION - " + ApplicationModel::currentCountry()->country_code + "|PACK SELECTED|" + pack->name;
}

// Holds one application at a time. A test enters the road with enter(), moves on with next() or
// tapStep(), and compares the calls collected since the last takeAnalytics(), in their exact
// order.
class Road : public LayoutTest
{
protected:
    enum Entry { ByWizard, ByPacks };

    /// From the home to the first parameter screen.
    AppDriver &enter(quint32 country, Entry entry = ByWizard)
    {
        // Ends the application of an earlier enter() before the next setup is built. A reference
        // returned by that earlier call must not be used any more, since both live in the same
        // m_app.
        m_app.reset();
        AppDriver &app = m_app.emplace(AppSetup{.layout = GetParam(), .country = country});
        // Drops the calls made while starting, so that the check below sees nothing but the tap on
        // the home screen and the page it leads to.
        app.takeAnalytics();
        app.tapText(entry == ByWizard ? lang().comfortandsavings : lang().discoverpacks);
        EXPECT_EQ(app.view(), twin("ParameterView"));
        EXPECT_THAT(
            app.takeAnalytics(),
            ElementsAre(entry == ByWizard ? "event BUTTON CLICK|HOME - WIZARD|" : "event BUTTON CLICK|HOME - PACKS|",
                        "page PARAMETERS"));
        return app;
    }

    // The second that passes lets the answers of the database arrive and the new screen settle. A
    // test that must look at the moment in between has to tap without this helper.
    void next()
    {
        m_app->tapText("NEXT");
        m_app->advance(1s);
    }

    void finishWizard()
    {
        // Twelve taps are the limit, so a wizard that does not finish fails the caller's
        // expectations instead of looping for good. If the wizard is not showing, nothing is
        // tapped.
        for (int page = 0; page < 12 && isShown(Screen::Wizard); ++page)
            next();
    }

    // The order is that of findAll(), which tapStep() relies on to turn a step into the index of
    // its button.
    QList<Step> steps() const
    {
        QList<Step> steps;
        for (const BreadcrumbButton *button : m_app->findAll<BreadcrumbButton>())
            steps << button->step();
        return steps;
    }

    // A step that is not in the bar gives the index -1, so ask for steps that steps() lists. No
    // time passes after the tap, unlike in next().
    void tapStep(Step step) { m_app->tap<BreadcrumbButton>(steps().indexOf(step)); }

private:
    std::optional<AppDriver> m_app;
};

TEST_P(Road, ACountryWithDetailedOptionsGoesStraightToTheResults)
{
    AppDriver &app = enter(CountryId::France);
    EXPECT_THAT(steps(), ElementsAre(Step::Parameters, Step::Result));
    next();
    EXPECT_THAT(app.takeAnalytics(), ElementsAre(NextEvent, "page RESULTS"));
}

TEST_P(Road, ACountryWithCandidatesAsksForTheWindowSizes)
{
    for (const quint32 country : {CountryId::India, CountryId::Korea}) {
        AppDriver &app = enter(country);
        next();
        EXPECT_EQ(app.view(), twin("SecondParameterView"));
        next();
        EXPECT_THAT(app.takeAnalytics(), ElementsAre(NextEvent, "page PARAMETERS", NextEvent, "page RESULTS"))
            << country;

        // The second half checks the way back: after the jump to the first parameter screen, two
        // taps on Next are needed again. The calls of the first are dropped, and the second has to
        // lead to the results.
        app.show(Screen::WindowSizes);
        app.tapText("BACK");
        next();
        tapStep(Step::Parameters);
        EXPECT_EQ(app.view(), twin("ParameterView"));
        next();
        app.takeAnalytics();
        next();
        EXPECT_THAT(app.takeAnalytics(), ElementsAre(NextEvent, "page RESULTS")) << country;
    }
}

TEST_P(Road, EgyptsAnswersApplyAtOnceAndLeadToTheResults)
{
    AppDriver &app = enter(CountryId::Egypt);
    EXPECT_THAT(steps(), ElementsAre(Step::Parameters, Step::Questions, Step::Result));
    next();
    EXPECT_THAT(app.takeAnalytics(), ElementsAre(NextEvent, "page QUESTIONS"));
    app.tapText("Blue");
    // The wizard is still open here: the model must hold the colour as soon as the answer is
    // tapped, not when the wizard finishes.
    app.advance(1s);
    EXPECT_EQ(PacksModel::egyptColor(), 3u);

    finishWizard();
    // The wizard's Next is listed once, however many taps finishWizard() needed, because turning a
    // page reports nothing.
    EXPECT_THAT(app.takeAnalytics(),
                ElementsAre(WizardNextEvent, "event ACTION - EG|PARAMETERS SUMMER COMFORT|Low", "page RESULTS"));
}

TEST_P(Road, TheWizardEntryLeadsThroughTheQuestionsToTheBestFit)
{
    for (const quint32 country : {CountryId::Belgium, CountryId::Brazil}) {
        AppDriver &app = enter(country);
        EXPECT_THAT(steps(), ElementsAre(Step::Parameters, Step::Questions, Step::Packs, Step::Result));
        next();
        finishWizard();
        // Stops the test on a missing best fit, since packSelected() below reads the name through
        // that reference.
        ASSERT_TRUE(PacksModel::bestFit());
        // Compares the first five calls and leaves open what follows the page of packs. The pack
        // has to be selected before that page is reported.
        EXPECT_THAT(app.takeAnalytics().mid(0, 5),
                    ElementsAre(NextEvent, "page QUESTIONS", WizardNextEvent, packSelected(PacksModel::bestFit()),
                                "page CHOOSE PACK"));
    }
}

TEST_P(Road, ThePacksEntryLeadsToTheAdvisedPack)
{
    AppDriver &app = enter(CountryId::Belgium, ByPacks);
    // This entry has no questions, so the bar goes from the parameters straight to the packs and
    // the pack comes from advicedPack() instead of bestFit().
    EXPECT_THAT(steps(), ElementsAre(Step::Parameters, Step::Packs, Step::Result));
    next();
    EXPECT_THAT(app.takeAnalytics().mid(0, 3),
                ElementsAre(NextEvent, packSelected(PacksModel::advicedPack()), "page CHOOSE PACK"));
    EXPECT_EQ(ApplicationModel::currentPack(), PacksModel::advicedPack()->id);
}

TEST_P(Road, InBrazilTheKindOfGlassChoosesThePacks)
{
    AppDriver &app = enter(CountryId::Brazil, ByPacks);
    // The ids of the two kinds of glass part at 48: the advised pack starts at 48 or below, and
    // after the tap on "Neutra" the chosen one must be 49 or above.
    EXPECT_LT(PacksModel::advicedPack()->id, 49u);
    app.tapText("Neutra");
    app.advance(1s);
    // Drops whatever the tap on the glass reported, so the list below starts with Next.
    app.takeAnalytics();
    next();
    EXPECT_TRUE(isShown(Screen::PackChoice));
    EXPECT_GT(ApplicationModel::currentPack(), 48u);
    EXPECT_THAT(app.takeAnalytics().mid(0, 3),
                ElementsAre(NextEvent, packSelected(PacksModel::advicedPack()), "page CHOOSE PACK"));
}

TEST_P(Road, AJumpToTheResultSettlesThePackFirst)
{
    AppDriver &byPacks = enter(CountryId::Belgium, ByPacks);
    tapStep(Step::Result);
    // The jump skips the page of packs, yet a pack is still selected, and this is reported ahead
    // of the tap on the step itself.
    EXPECT_THAT(
        byPacks.takeAnalytics(),
        ElementsAre(packSelected(PacksModel::advicedPack()), "event BUTTON CLICK|TRACKER - RESULT|", "page RESULTS"));

    // Replaces the application behind byPacks, which must not be used from here on.
    AppDriver &byWizard = enter(CountryId::Belgium);
    tapStep(Step::Questions);
    tapStep(Step::Result);
    // Coming from the questions, the best fit is settled instead of the advised pack, and the list
    // has no call for the tap on the result step.
    EXPECT_THAT(byWizard.takeAnalytics(),
                ElementsAre("event BUTTON CLICK|TRACKER - WIZARD|", "page QUESTIONS",
                            packSelected(PacksModel::bestFit()), "page RESULTS"));
    // A tap on the step that is already showing does nothing and reports nothing.
    tapStep(Step::Result);
    EXPECT_THAT(byWizard.takeAnalytics(), IsEmpty());
}

TEST_P(Road, AmongThePackScreensTheStepsKeepThePack)
{
    AppDriver &app = enter(CountryId::Belgium, ByPacks);
    tapStep(Step::Packs);
    // The pack is chosen by hand after the pack screen has opened, so a step that settled a pack
    // anew would show up as a PACK SELECTED call below.
    const Ref<Pack> chosen = PacksModel::packs().first();
    PacksModel::choosePack(chosen);

    app.tap<SubBreadcrumbButton>(int(SubStep::Info));
    EXPECT_TRUE(isShown(Screen::PackInfo));
    app.takeAnalytics();
    tapStep(Step::Packs);
    app.tap<SubBreadcrumbButton>(int(SubStep::Info));
    tapStep(Step::Result);
    // The two moves among the pack screens report their taps but no page; the results are the
    // first page in the list.
    EXPECT_THAT(app.takeAnalytics(),
                ElementsAre("event BUTTON CLICK|TRACKER - CHOOSE PACK|", "event BUTTON CLICK|TRACKER - PACK INFO|",
                            "page RESULTS"));
    EXPECT_EQ(ApplicationModel::currentPack(), chosen->id);
}

TEST_P(Road, GoingHomeDuringAWaitDoesNotMoveTheUserAfterwards)
{
    // Both ways out of the parameters have to wait for the database before they can show a pack.
    const std::function<void()> departures[] = {[this] { next(); }, [this] { tapStep(Step::Packs); }};
    for (const auto &depart : departures) {
        AppDriver &app = enter(CountryId::Belgium, ByPacks);
        // Queued at the tap, so it comes before the first answer of the database.
        const QObject context;
        // The queued call runs once control is back in the event loop, when the handler of the tap
        // has returned. Single shot matters because showHome itself leads to a tracked page, which
        // would otherwise call it again. The context ends the connection with this round of the
        // loop.
        QObject::connect(Globals::tracker(), &Tracker::tracked, &context, showHome,
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        depart();
        // Asks for one more calculation, so that its answer too has the chance to move the view.
        CalculatorModel::calc()->calculate();
        app.advance(1s);
        EXPECT_EQ(app.view(), twin("SplashView"));
        // The first call is that of the departure and differs between the two, so it is left out.
        // Nothing but the home page may follow: no pack selected and no page of packs.
        EXPECT_EQ(app.takeAnalytics().mid(1), QStringList{"page HOME"});
    }
}

TEST_P(Road, TwoQuickTapsOnNextMoveOnOnce)
{
    AppDriver &app = enter(CountryId::India);
    auto *button = app.find<OverflowBottomButton>();
    // Emits the signal directly, with no time between the two taps, so the second comes before the
    // first can have moved the screen. Both taps are reported, but the page once.
    emit button->tap({});
    emit button->tap({});
    app.advance(1s);
    EXPECT_THAT(app.takeAnalytics(), ElementsAre(NextEvent, NextEvent, "page PARAMETERS"));
}

TEST_P(Road, TheLongestStepBarLeavesTheCornerButtonsTheirTaps)
{
    // Belgium by the wizard has four steps, the most of the bars checked here. The two taps below
    // lie 70 from the right and from the left edge, where a bar that is too wide would take them.
    AppDriver &app = enter(CountryId::Belgium);
    app.tap({Globals::appWidth() - 70, 50});
    EXPECT_TRUE(app.has<WebviewPopup>());
    app.show(Screen::Parameters);
    app.tap({70, 50});
    EXPECT_EQ(app.view(), twin("SplashView"));
}

ON_TABLET_AND_PHONE(Road);

TEST(PhoneSettings, NextReturnsToTheResultsWithTheAdvisedPack)
{
    AppDriver app({.layout = AndroidPhone, .country = CountryId::Belgium});
    app.takeAnalytics();
    app.show(Screen::Settings);
    app.tapText("NEXT");
    // From the settings, Next itself is not reported. The advised pack is settled first and the
    // results follow without the page of packs.
    EXPECT_THAT(app.takeAnalytics(),
                ElementsAre("page PARAMETERS", packSelected(PacksModel::advicedPack()), "page RESULTS"));
}

} // namespace
