/*
 * Drives the benefit screens with taps, drags and turns, and checks which card was hit, what the
 * sheet shows, which analytics were sent and how a country's texts are put together. The helpers
 * set up a small database with a known order of benefits and open a sheet directly. Analytics are
 * taken, and so emptied, before the step under test, which is why an expectation covers just what
 * came after the last call. The closing test looks at no screen: it makes texts say their own keys
 * and reads the sections that a country gets.
 */
#include "mobile/app/component/benefit/BenefitButtons.h"
#include "mobile/app/component/benefit/BenefitInfo.h"
#include "mobile/app/component/carousel/CoverFlow.h"
#include "mobile/app/component/pack/PackParts.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "support/Testing.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// France's carousel has the benefits 4, 1, 3 and 2.
AppSetup smallOffer(Layout layout, quint32 country = CountryId::France)
{
    // The offer's statements come after those of the small world, so they can build on its rows.
    AppSetup setup = smallWorld(layout, country);
    setup.database += fixture("offer.sql");
    return setup;
}

// The current benefit has to be set before the sheet is shown. The analytics of opening it are
// dropped, so a test sees only what its own steps send.
void showBenefit(AppDriver &app, quint32 id)
{
    PacksModel::setCurrentBenefit(PacksModel::getBenefit(id));
    app.show(Screen::BenefitInfo);
    app.takeAnalytics();
}

// Only the action is put in capitals: "Benefits - x" gives "event BUTTON CLICK|BENEFITS - X|".
QString clicked(const QString &action)
{
    return "event BUTTON CLICK|" + action.toUpper() + '|';
}

class BenefitCarousel : public LayoutTest
{
};

TEST_P(BenefitCarousel, ATapOnTheFirstCardOpensItAndADragOpensNothing)
{
    AppDriver app(smallOffer(GetParam()));
    app.tapText(lang().benefits);
    app.takeAnalytics();
    // A cover flow has its front card in the middle. An Android tablet has a flat strip instead,
    // where x = 300 is on the first card.
    const QPointF card = GetParam().ios || onPhone() ? Globals::appCentre() : QPointF(300, Globals::appCentre().y());
    if (GetParam().ios || onPhone()) { // four cards fill no tablet's strip
        app.drag(card, card + QPointF(40, 0));
        app.advance(1s);
        EXPECT_THAT(app.takeAnalytics(), IsEmpty());
    }

    app.tap(card);
    const QString name = lang().ben_4;
    // The drag's events were taken above, so these three belong to the tap alone. Only the page
    // name is in capitals on a phone; the selected benefit keeps its case on every device.
    EXPECT_THAT(app.takeAnalytics(),
                ElementsAre(clicked("BENEFITS - " + name), "event ACTION - FR|BENEFIT SELECTED|" + name,
                            "page " + (onPhone() ? name.toUpper() : name)));
}

ON_EVERY_LAYOUT(BenefitCarousel);

TEST(BenefitFlow, ATapOnATurnedCardHitsTheCardThatIsSeenThere)
{
    AppDriver app(smallOffer(IosTablet));
    app.show(Screen::Benefits);
    app.takeAnalytics();
    const CoverBenefits *flow = app.find<CoverBenefits>();
    // The second of rest lets the cards stop moving, so that the next offset is measured from a
    // carousel at rest.
    const auto tapAndRest = [&](QPointF pos) {
        app.tap(pos);
        app.advance(1s);
    };

    // The second card's face ends 508 right of the middle. Were it flat and not set back, it would reach to 546.
    tapAndRest(Globals::appCentre() + QPointF(535, 0));
    // The tap at 535 passes the second card's face, which ends at 508, and so selects the third
    // card, index 2, which is benefit 3.
    EXPECT_EQ(flow->selectedIndex(), 2);
    // Just beside the face of the middle card, where its picture has only shadow.
    tapAndRest(Globals::appCentre() - QPointF(214, 0));
    EXPECT_EQ(flow->selectedIndex(), 1);
    EXPECT_THAT(app.takeAnalytics(),
                ElementsAre(clicked("BENEFITS - " + lang().ben_3), clicked("BENEFITS - " + lang().ben_1)));

    tapAndRest(Globals::appCentre() + QPointF(75, 625));
    // The analytics taken at the end of the test are empty, so neither this tap on an icon nor the
    // turn counts as a click.
    EXPECT_EQ(flow->selectedIndex(), 3) << "the last icon of the row";
    app.rotate();
    // The carousel is looked up afresh, since flow was found before the turn. The selection starts
    // again at the first card.
    EXPECT_EQ(app.find<CoverBenefits>()->selectedIndex(), 0);
    EXPECT_THAT(app.takeAnalytics(), IsEmpty());
}

// A phone's shorter focal length turns the cards more: the neighbour's lower edge rises by some 40 units.
TEST(BenefitFlow, OnAPhoneATurnedCardTakesTapsOnlyWhereItIsSeen)
{
    AppDriver app(smallOffer(IosPhone));
    app.show(Screen::Benefits);
    app.takeAnalytics();
    // Both taps share x = 600 and differ only in height: 650 below this line misses the second
    // card, 400 hits it.
    const qreal top = Globals::appCentre().y() - 260;

    app.tap({600, top + 650});
    app.advance(1s);
    EXPECT_THAT(app.takeAnalytics(), IsEmpty()) << "below the second card, which ends 630 down there";
    EXPECT_EQ(app.find<CoverBenefits>()->selectedIndex(), 0);

    app.tap({600, top + 400});
    app.advance(1s);
    EXPECT_THAT(app.takeAnalytics(), ElementsAre(clicked("BENEFITS - " + lang().ben_1)));
    EXPECT_EQ(app.find<CoverBenefits>()->selectedIndex(), 1);
}

TEST(BenefitFlow, BenefitsWhosePositionsClashAllGetACard)
{
    AppDriver app(smallOffer(AndroidTablet, CountryId::Belgium));
    app.show(Screen::Benefits);
    QList<quint32> ids;
    for (const CoverBenefit *card : app.findAll<CoverBenefit>()) {
        // The number of cards seen so far serves as the index, so the cards must come from left to
        // right: 223, 669, 1115, 1561. Two cards in one place would break the row.
        EXPECT_EQ(card->x(), 223 + 446 * ids.size());
        ids << card->benefit()->id;
    }
    EXPECT_THAT(ids, ElementsAre(2, 3, 4, 1));
}

TEST(BenefitDetailScreen, ATabletKeepsOneSectionOpenThroughATurnAndClosesToTheCarousel)
{
    AppDriver app(smallOffer(AndroidTablet));
    lang().ben_1_1 = "First";
    lang().ben_1_4_1 = "Last";
    showBenefit(app, 1);
    EXPECT_TRUE(app.shows("First"));
    app.tapText(lang().ben_title_4);
    // The second tap is on the section that is already open, which must stay open instead of
    // leaving the sheet with none.
    app.tapText(lang().ben_title_4);
    app.rotate();
    EXPECT_FALSE(app.shows("First"));
    EXPECT_TRUE(app.shows("Last"));
    EXPECT_FALSE(app.has<BenefitPacks>());
    EXPECT_FALSE(app.has<ArrowPreviousButton>());

    app.tap({Globals::appWidth() - 30, Globals::appCentre().y() + 90});
    // The next sheet is benefit 2, although the carousel has 3 after 1. Nothing else is in the
    // list, so opening a section and turning the device send no analytics.
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("page " + lang().ben_2));
    app.tap<CloseButton>();
    EXPECT_EQ(app.view(), "BenefitsView");
}

TEST(BenefitDetailScreen, ListsOnlyThePacksThatGiveTheBenefit)
{
    AppDriver app(smallOffer(AndroidTablet, CountryId::Belgium));
    // Pairs of a benefit and the number of packs expected: two for benefit 1, one for 2 and none
    // for 4.
    for (const auto &[benefit, packs] : {std::pair{1, 2}, {2, 1}, {4, 0}}) {
        showBenefit(app, benefit);
        EXPECT_EQ(app.findAll<BenefitPackPart>().size(), packs) << benefit;
    }
}

TEST(BenefitDetailScreen, InstallOpensTheStorePageOfThePlatformAndLanguage)
{
    const struct
    {
        Layout layout;
        const char *language;
        const char *link;
    } cases[] = {{AndroidTablet, "PT", Config::NoiseLabAndroidStorePT},
                 {AndroidTablet, "ES", Config::NoiseLabAndroidStoreSP},
                 {AndroidTablet, "FR", Config::NoiseLabAndroidStoreFR},
                 {IosTablet, "PT", Config::NoiseLabIosStore}};
    for (const auto &each : cases) {
        AppSetup setup = smallOffer(each.layout);
        setup.language = each.language;
        // Only the expected key gets this address, so a button that reads the key of another
        // platform or language does not open it.
        setup.config[each.link] = "https://store.example/noiselab";
        AppDriver app(setup);
        showBenefit(app, BenefitId::EnergySavings);
        EXPECT_FALSE(app.has<AppButton>());
        showBenefit(app, BenefitId::AcousticComfort);
        EXPECT_FALSE(app.has<ExperienceButton>()) << "this country names no glazings for the simulator";
        app.tap<AppButton>();
        EXPECT_THAT(app.takeAnalytics(), ElementsAre(clicked(lang().ben_4 + " - INSTALL")));
        EXPECT_THAT(app.device().openedUrls, ElementsAre("https://store.example/noiselab"));
    }
}

TEST(BenefitDetailScreen, TheEnglishTextsStayOnTheSheet)
{
    AppDriver app({.country = CountryId::France});
    for (const Ref<Benefit> &benefit : activeBenefits()) {
        showBenefit(app, benefit->id);
        EXPECT_EQ(app.has<ExperienceButton>(), benefit->id == BenefitId::AcousticComfort);
        for (int section = 0; section < 4; ++section) {
            app.tap<BenefitInfoTitleButton>(section);
            EXPECT_LT(app.find<BenefitInfo>()->height(), 940) << benefit->id << ", section " << section;
        }
    }
}

TEST(BenefitTexts, TheCountriesWithTextsOfTheirOwnGetThem)
{
    // Makes each text its key without the first four characters, so ben_3_3_2 says "3_3_2" and a
    // section shows which texts it was made of. Keys ending in _2_4 or _4_2 are left empty, to
    // show that an empty text adds no blank paragraph.
    const auto withKeysForTexts = [](quint32 country) {
        auto app = std::make_unique<AppDriver>(AppSetup{.country = country});
        for (const QString &key : Lang::keys())
            lang().setText(key, key.endsWith("_2_4") || key.endsWith("_4_2") ? QString() : key.mid(4));
        return app;
    };
    {
        // The block ends this application before the one for Russia is made.
        const auto app = withKeysForTexts(CountryId::Romania);
        EXPECT_THAT(benefitSections(10), ElementsAre("10b_1", "10b_2_1\n\n10b_2_2", "10b_3_1", "10b_4_1"));
        EXPECT_THAT(benefitSections(1),
                    ElementsAre("1_1", "1_2_1\n\n1_2_2\n\n1_2_3", "1_3_1\n\n1_3_2\n\n1_3_3", "1_4_1"));
        EXPECT_EQ(benefitSections(12).join("").trimmed(), "");
    }
    const auto app = withKeysForTexts(CountryId::Russia);
    EXPECT_EQ(benefitSections(3).at(2), "3_3_1\n\n3_3_2_bis\n\n3_3_3");
    EXPECT_EQ(benefitSections(2).at(2), "2_3_1\n\n2_3_2\n\n2_3_3_bis");
    EXPECT_EQ(lang().ben_3_3_2, "3_3_2") << "the next country must not inherit Russia's wording";
}

} // namespace
