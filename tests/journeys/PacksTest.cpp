/*
 * Follows a pack from the choice screens through its details and benefits to the results, on the
 * layouts that present it differently: a table on tablets, a flow or a strip on phones, and
 * carousels on a tablet's result screen. Most tests start through `InBelgium`, which chooses a
 * pack, opens a screen and clears the analytics, so that what they read next comes from their own
 * touches. `selected` builds the entry that a choice should send, and `currentIndex` tells which
 * pack the model holds. Drags are followed by a second on the clock, because movement goes on
 * after the finger lifts.
 */
#include "mobile/app/component/benefit/BenefitInfo.h"
#include "mobile/app/component/carousel/CoverFlow.h"
#include "mobile/app/component/pack/PackBenefits.h"
#include "mobile/app/component/pack/PackFrame.h"
#include "mobile/app/component/pack/PackTable.h"
#include "mobile/app/component/result/ResultButtons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/ScrollWindow.h"
#include "support/Testing.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Belgium's five packs, with the one at `packIndex` current.
class InBelgium : public AppDriver
{
public:
    InBelgium(Layout layout, Screen screen, int packIndex)
        : AppDriver({.layout = layout, .country = CountryId::Belgium})
    {
        // The pack has to be current before the screen is shown, since the screen opens on it. The
        // entry that this choice sends is thrown away, which leaves `opening` with the screen's
        // own calls.
        PacksModel::choosePack(PacksModel::packs().at(packIndex));
        takeAnalytics();
        show(screen);
        advance(1s);
        opening = takeAnalytics();
    }

    /// What showing the screen sent.
    QStringList opening;
};

// Needs a current country. The index refers to that country's packs, so the text has to be built
// while the app of the test is still running.
QString selected(int packIndex)
{
    return "event ACTION - " + ApplicationModel::currentCountry()->country_code + "|PACK SELECTED|"
        + PacksModel::packs().at(packIndex)->name;
}

qsizetype currentIndex()
{
    // Gives -1 when the current pack is not in the list.
    return PacksModel::packs().indexOf(PacksModel::currentPack());
}

/// A drag of `pixels` on the stage, to the left, that lasts long enough not to be a flick.
void dragLeft(AppDriver &app, qreal pixels)
{
    // Starts on the side that leaves room for the stroke; negative `pixels` go to the right. The
    // driver counts in unscaled units: at a scale factor of 2, 180 pixels move the finger by 90,
    // from 490 to 400.
    const QPointF from(pixels > 0 ? 490 : 110, Globals::appCentre().y() - 100);
    app.drag(from, from - QPointF(pixels / Globals::scaleFactor(), 0), 40);
    app.advance(1s);
}

// Adds nothing to `LayoutTest` but a suite name of its own, which lets these tests run on every
// layout while `PackDetailScreen` runs on fewer.
class PackJourney : public LayoutTest
{
};

TEST_P(PackJourney, LeadsFromTheWizardThroughAPackAndABenefitToTheResults)
{
    AppDriver app({.layout = GetParam(), .country = CountryId::Belgium});
    app.tapText(lang().comfortandsavings);
    // The number of wizard pages is left open. The bound keeps a wizard that never reaches the
    // choice from looping for ever, and the assertion below then reports it.
    for (int page = 0; page < 10 && !isShown(Screen::PackChoice); ++page) {
        app.tapText(lang().next.toUpper());
        app.advance(1s);
    }
    ASSERT_EQ(app.view(), twin("CombinedView"));
    EXPECT_EQ(PacksModel::currentPack(), PacksModel::bestFit());
    EXPECT_EQ(app.texts().count(lang().bestfit.toUpper()), 1);
    EXPECT_FALSE(app.shows(lang().adviced.toUpper()));

    // Read before the step to the next pack, because the answer changes with the current one.
    const Ref<Pack> other = PacksModel::nextPack();
    // On a phone the neighbour has to be dragged into the middle, while the tablet's table already
    // shows its name.
    if (onPhone())
        dragLeft(app, 180);
    else
        app.tapText(other->name.toUpper());
    app.tap<InfoButton>();
    ASSERT_EQ(app.view(), twin("PackInfoView"));
    EXPECT_TRUE(app.shows(other->description));

    app.tap<PackBenefitPart>();
    ASSERT_EQ(app.view(), twin("BenefitInfoView"));
    EXPECT_TRUE(app.shows(lang().ben_1_1));

    // Drags the page up by 400 at a time until the object's centre is at least 80 above the bottom
    // edge, so that a tap can reach it. It gives up after ten drags and returns the object, to be
    // passed straight to `tap`.
    const auto scrollTo = [&](const DisplayObject *object) {
        const QPointF centre = Globals::appCentre();
        for (int i = 0; i < 10 && app.centreOf(object).y() > Globals::appHeight() - 80; ++i)
            app.drag(centre + QPointF(0, 200), centre - QPointF(0, 200), 200);
        return object;
    };
    EXPECT_TRUE(app.shows(lang().includedin.toUpper()));
    // The third pack in the list of those that include the benefit. Opening it also makes it the
    // current pack, at index 2.
    app.tap(scrollTo(app.find<BenefitPackPart>(2)));
    ASSERT_EQ(app.view(), twin("PackInfoView"));
    EXPECT_EQ(currentIndex(), 2);

    // The two layouts use different button classes, and the cast gives both branches of the
    // conditional one common type.
    app.tap(scrollTo(onPhone() ? app.find<ToggleButton>() : static_cast<Sprite *>(app.find<OverflowBottomButton>())));
    EXPECT_EQ(app.view(), twin("ResultView"));
    EXPECT_EQ(ApplicationModel::currentPack(), PacksModel::packs().at(2)->id);
    const QString name = PacksModel::packs().at(2)->name.toUpper();
    // Only the start is compared, because the text on the result screen may go on after the name.
    EXPECT_TRUE(std::ranges::any_of(app.texts(), [&](const QString &text) { return text.startsWith(name); }));
}

ON_EVERY_LAYOUT(PackJourney);

TEST(PackTable, ItsHeadsFollowTheGridAndItRestsWithoutDrawing)
{
    for (const Layout layout : {AndroidTablet, IosTablet}) {
        InBelgium app(layout, Screen::PackChoice, 0);
        const DisplayObject *column = app.find<BenefitRow>();
        const DisplayObject *head = app.find<CombinePack>();
        const DisplayObject *rowHead = app.find<CombineBenefitButton>();
        // Where the object's own origin lies on the stage, which makes objects under different
        // parents comparable.
        const auto corner = [](const DisplayObject *object) { return object->mapToStage({}); };
        const QPointF start = corner(column);

        const QPointF finger = Globals::appCentre() + QPointF(300, 300);
        app.drag(finger, finger - QPointF(120, 80));
        // Looked at right after the lift and again two seconds later, so the heads have to keep
        // step during the glide as well as at rest.
        for (const Milliseconds glide : {0ms, 2000ms}) {
            app.advance(glide);
            EXPECT_EQ(corner(head).x(), corner(column).x()) << qPrintable(layout.name());
            EXPECT_EQ(corner(rowHead).y(), corner(column).y()) << qPrintable(layout.name());
        }
        EXPECT_LT(corner(column).x(), start.x());
        EXPECT_LT(corner(column).y(), start.y());
        // Moving the table is not a choice, even though the finger comes down on its cells.
        EXPECT_THAT(app.takeAnalytics(), IsEmpty());
        // A table at rest must not keep asking for frames.
        EXPECT_EQ(app.framesDrawnIn(300ms), 0) << qPrintable(layout.name());
    }
}

TEST(PackTable, OpensWithTheCurrentColumnAsNearTheMiddleAsItsEndsAllow)
{
    // Comes to 1940. Pack 2 begins at 2 * 340 = 680, so in landscape the content goes to 485 - 680
    // = -195. Pack 4 would want 485 - 1360 = -875, but the table's end stops it at 1550 - 1940 =
    // -390. Pack 0 would want a positive offset and stays at 0.
    constexpr qreal TableWidth = 5 * 340 + 240;
    const struct
    {
        int pack;
        qreal landscape;
        qreal portrait;
    } cases[] = {{0, 0, 0}, {2, 485 - 680, 260 - 680}, {4, 1550 - TableWidth, 1100 - TableWidth}};
    for (const auto &each : cases) {
        InBelgium app(AndroidTablet, Screen::PackChoice, each.pack);
        EXPECT_EQ(app.find<MultiScroller>()->content()->x(), each.landscape) << each.pack;
        app.rotate();
        // The turn places the current column anew for the other width; the offset from landscape
        // is not carried over.
        EXPECT_EQ(app.find<MultiScroller>()->content()->x(), each.portrait) << each.pack;
    }
}

TEST(PackTable, EachOfItsPartsTakesItsOwnTaps)
{
    InBelgium app(AndroidTablet, Screen::PackChoice, 0);
    // Works out to 48 left of the middle of the screen. The taps below are measured from this edge
    // to fall just inside or just outside the current column.
    const QPointF currentsRightEdge = Globals::appCentre() + QPointF(-628 + 580, 0);
    app.tap(currentsRightEdge + QPointF(-300, -200));
    EXPECT_THAT(app.takeAnalytics(), IsEmpty()) << "the current head";
    app.tap(currentsRightEdge + QPointF(10, 0));
    EXPECT_THAT(app.takeAnalytics(), ElementsAre(selected(1), "page CHOOSE PACK")) << "under the current one's shadow";

    app.tap<InfoButton>();
    // The info button belongs to a column and chooses its pack first, so the selection is sent
    // again although pack 1 is already current.
    EXPECT_THAT(app.takeAnalytics(),
                ElementsAre(selected(1), "event BUTTON CLICK|CHOOSE PACK - PACK INFO|", "page PACK INFO"));

    app.show(Screen::PackChoice);
    app.takeAnalytics();
    app.tapText(lang().ben_2);
    // A tap on a row's name opens that benefit without choosing a pack.
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("page " + lang().ben_2));

    app.show(Screen::PackChoice);
    app.tap<PacksCompassButton>();
    EXPECT_EQ(app.view(), "ResultView");
}

TEST(PackTable, AChoiceMovesNobodyWhoHasLeft)
{
    InBelgium app(AndroidTablet, Screen::PackChoice, 0);
    // Both before the database can answer.
    emit app.find<BenefitRow>()->tap({});
    // Home is shown while the choice is still waiting for its answer. When that comes, it must not
    // pull the user back to the table.
    showHome();
    settle();
    EXPECT_EQ(app.view(), "SplashView");
}

TEST(PackFlow, ADragStepsEvery200PixelsAndChoosesOnceAtTheLift)
{
    // The distance is rounded to whole steps of 200: 90 is 0.45 of a step and stays, 120 is 0.6
    // and moves one, 360 is 1.8 and moves two. From 0 or 4 a drag outwards has nowhere to go.
    const struct
    {
        int from;
        qreal pixels;
        int to;
    } cases[] = {{1, 90, 1}, {1, 120, 2}, {1, 360, 3}, {3, -360, 1}, {0, -360, 0}, {4, 360, 4}};
    for (const auto &each : cases) {
        InBelgium app(IosPhone, Screen::PackChoice, each.from);
        dragLeft(app, each.pixels);
        EXPECT_EQ(app.find<CoverPacks>()->selectedIndex(), each.to) << each.pixels;
        // One entry for the pack where the flow comes to rest, none for those passed on the way,
        // and none if it returns to where it began.
        EXPECT_EQ(app.takeAnalytics(), each.to == each.from ? QStringList() : QStringList(selected(each.to)));
        // Only the card in the middle carries the button.
        EXPECT_EQ(app.findAll<InfoButton>().size(), 1);
    }
}

// A phone's flow is above. A tablet has the pack carousels on its result screen, where the packs are of a house.
TEST(PackCarousels, ALongDragChoosesOncePerLift)
{
    const struct
    {
        Layout layout;
        quint32 country;
        Screen screen;
        int from;
        qreal start;  ///< from the middle of the current card
        qreal pixels; ///< to the left, on the stage
        int to;
    } cases[] = {
        {IosTablet, CountryId::Russia, Screen::Results, 3, -250, -450, 1},
        {AndroidTablet, CountryId::Russia, Screen::Results, 3, -230, -400, 1},
        // A phone's strip is too narrow for a finger to pass two pages in one stroke.
        {AndroidPhone, CountryId::Belgium, Screen::PackChoice, 0, 200, 390, 1},
    };
    for (const auto &each : cases) {
        AppDriver app({.layout = each.layout, .country = each.country});
        // Chosen before the screen opens, as in `InBelgium`, which is not used here because the
        // country differs between cases.
        PacksModel::choosePack(PacksModel::packs().at(each.from));
        app.show(each.screen);
        app.advance(1s);
        app.takeAnalytics();

        const QPointF from = app.centreOf(app.find<CoverPack>(each.from)) + QPointF(each.start, 0);
        app.drag(from, from - QPointF(each.pixels / Globals::scaleFactor(), 0), 40);
        app.advance(1s);
        QStringList choices = app.takeAnalytics();
        // The screens may send other calls during the drag, and only the choices matter here.
        choices.removeIf([](const QString &call) { return !call.contains("PACK SELECTED"); });
        // The tablet cases move from 3 to 1, so a choice made for each page passed would show up
        // as an extra entry for 2.
        EXPECT_THAT(choices, ElementsAre(selected(each.to))) << qPrintable(each.layout.name());
        EXPECT_EQ(currentIndex(), each.to) << qPrintable(each.layout.name());
    }
}

TEST(PackStrip, ItsArrowsChooseAtOnceAndStopAtTheEnds)
{
    InBelgium app(AndroidPhone, Screen::PackChoice, 3);
    EXPECT_THAT(app.opening, ElementsAre("page CHOOSE PACK")) << "it slides to the current pack, and keeps it";
    app.tap<ArrowNextButton>();
    app.tap<ArrowNextButton>();
    app.tap<ArrowPreviousButton>();
    // The first tap goes from 3 to 4. The second finds no further pack and sends nothing, and the
    // third goes back to 3. No time passes between them, so a choice does not wait for the slide.
    EXPECT_THAT(app.takeAnalytics(), ElementsAre(selected(4), selected(3)));

    // The slides from the arrows have to end first, or the drag would start from a moving strip.
    app.advance(1s);
    dragLeft(app, 100);
    EXPECT_THAT(app.takeAnalytics(), IsEmpty()) << "less than half a page";
    app.tap<PacksCompassButton>();
    EXPECT_EQ(app.view(), "Smart_ResultView");
}

TEST(PackMatrix, AColumnChoosesItsPackAndBackChoosesNone)
{
    InBelgium app(IosPhone, Screen::PackChoice, 1);
    app.tapText("Compare");
    app.tap<CombineBenefitButton>();
    app.tap<SmartBackButton>();
    // The comparison reports itself as the pack info page. Neither the tap on a benefit nor the
    // way back adds a selection.
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("page PACK INFO", "page CHOOSE PACK"));

    app.tapText("Compare");
    app.tapText(PacksModel::packs().at(4)->name.toUpper());
    // Tapping a pack's name chooses it and closes the comparison by itself, so the return to the
    // choice page follows without Back.
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("page PACK INFO", selected(4), "page CHOOSE PACK"));
    EXPECT_EQ(app.find<CoverPacks>()->selectedIndex(), 4);
}

class PackDetailScreen : public LayoutTest
{
};

TEST_P(PackDetailScreen, ItsArrowsLeadToTheNeighboursThatThereAre)
{
    InBelgium app(GetParam(), Screen::PackInfo, 0);
    EXPECT_FALSE(app.has<ArrowPreviousButton>());
    // Belgium's five packs have indexes 0 to 4, so four steps lead from the first to the last.
    for (int next = 1; next < 5; ++next) {
        // Tapped by position instead of by class, which also shows that nothing else covers the
        // arrow at the edge.
        app.tap({Globals::appWidth() - 30, Globals::appCentre().y() + 90});
        EXPECT_THAT(app.takeAnalytics(), ElementsAre(selected(next), "page PACK INFO"));
    }
    EXPECT_FALSE(app.has<ArrowNextButton>());
    app.tap({30, Globals::appCentre().y() + 90});
    EXPECT_EQ(currentIndex(), 3);
}

TEST_P(PackDetailScreen, ShowsTheGivenBenefitsAndTheDescriptionForTheLanguage)
{
    // Spanish has a description of its own and French falls back to English. The Portuguese one is
    // used on the tablet only.
    const std::pair<QString, QString> descriptions[] = {
        {"ES", "En español"}, {"FR", "In English"}, {"PT", onPhone() ? "In English" : "Em português"}};
    for (const auto &[language, description] : descriptions) {
        AppSetup setup = smallWorld(GetParam());
        // Appended to the small world's statements, so the offer is added on top of that data.
        setup.database += fixture("offer.sql");
        setup.language = language;
        AppDriver app(setup);
        app.show(Screen::PackInfo);
        EXPECT_TRUE(app.shows(description)) << qPrintable(language);
        EXPECT_EQ(app.findAll<PackBenefitPart>().size(), 2);

        PacksModel::setCurrentPack(PacksModel::packs().last());
        // The screen is shown again after the pack changes, here to one that has no benefits to
        // list.
        app.show(Screen::PackInfo);
        EXPECT_FALSE(app.has<PackBenefitPart>());
    }
}

ON_TABLET_AND_PHONE(PackDetailScreen);

TEST(PackDetailScreens, TheirCountLineStandsWhollyOnTheSkyOrWhollyOnTheSheet)
{
    for (const Layout layout : {AndroidTablet, IosTablet}) {
        for (const Screen screen : {Screen::PackInfo, Screen::BenefitInfo}) {
            InBelgium app(layout, screen, 0);
            for (const bool turned : {false, true}) {
                SCOPED_TRACE(layout.name().toStdString() + (turned ? " turned" : ""));
                if (turned)
                    app.rotate();
                const QRect line = app.placeOfText(lang().counted(lang().packCount, 5)).toAlignedRect();
                const QImage picture = app.grab();
                const auto onSheet = [&](int x, int y) { return qRed(picture.pixel(x, y)) > 250; }; // the sky is blue
                int crossed = 0; // columns where the sheet's edge runs through the line
                // Compares the pixel just above the line with the one just below, every 10 pixels,
                // so that the letters themselves do not count. Sky above and sheet below adds 1;
                // the same ground on both sides adds 0.
                for (int x = line.left(); x <= line.right(); x += 10)
                    crossed += onSheet(x, line.top() - 1) != onSheet(x, line.bottom() + 1);
                EXPECT_EQ(crossed, 0) << app.view().toStdString();
            }
        }
    }
}

TEST(PackFrame, ItsCountLineTakesTheFormThatTheLanguageGivesTheCount)
{
    // Belgium has five packs and Lithuania four, which Polish tells apart: "pakiety" for four,
    // "pakietów" for five. Korean puts the number after the noun, so the whole phrase has to come
    // from the language and not just the word.
    const struct
    {
        const char *language;
        quint32 country;
        const char *line;
    } cases[] = {
        {"EN", CountryId::Belgium, "Result: 5 packs"},        {"DE", CountryId::Belgium, "Ergebnis: 5 Pakete"},
        {"GR", CountryId::Lithuania, "Αποτέλεσμα: 4 πακέτα"}, {"PL", CountryId::Belgium, "Wynik: 5 pakietów"},
        {"PL", CountryId::Lithuania, "Wynik: 4 pakiety"},     {"RU", CountryId::Belgium, "Результат: 5 решений"},
        {"KO", CountryId::Belgium, "결과: 패키지 5개"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.language);
        for (const Screen screen : {Screen::PackChoice, Screen::PackInfo}) {
            AppDriver app({.country = each.country, .language = each.language});
            // The details screen needs a current pack. The count in the line does not depend on
            // which one it is.
            PacksModel::choosePack(PacksModel::packs().first());
            app.show(screen);
            EXPECT_TRUE(app.shows(each.line));
        }
    }
}

} // namespace
