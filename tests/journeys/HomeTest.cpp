/*
 * Follows the home screen through what changes it: country, language, connection, platform and
 * orientation. A test builds an `AppSetup`, starts an `AppDriver` from it, taps entries by their
 * text, and then reads the screen, the analytics and what the simulated device was asked to do.
 * The `Home` tests take their layout from `GetParam()`, whereas the `TabletHome` ones cover
 * turning and placement. Analytics are taken once before the action, so that the later exact lists
 * hold only what the action caused.
 */
#include "mobile/app/component/home/HomeButtons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/app/view/popup/AppsPopup.h"
#include "mobile/app/view/popup/DDPopup.h"
#include "mobile/core/text/MobileText.h"
#include "support/Testing.h"

using testing::ElementsAre;

namespace {

class Home : public LayoutTest
{
protected:
    // On a phone the footer's entries sit behind a menu, which gets 200 ms to open before the
    // entry is tapped. On a tablet they can be tapped directly.
    static void tapFooter(AppDriver &app, const QString &entry)
    {
        if (onPhone()) {
            app.tapText("Info & settings");
            app.advance(200ms);
        }
        app.tapText(entry);
    }
};

TEST_P(Home, ItsEntriesFollowTheCountry)
{
    const struct
    {
        quint32 country;
        bool packs;
        bool installers;
    } cases[] = {{CountryId::Belgium, true, true},
                 {CountryId::France, false, true},
                 {CountryId::Canada, true, false},
                 {CountryId::Korea, false, false}};
    for (const auto &each : cases) {
        const AppDriver app(smallWorld(GetParam(), each.country));
        EXPECT_EQ(app.view(), twin("SplashView"));
        EXPECT_EQ(app.shows("Discover packs"), each.packs) << each.country;
        EXPECT_EQ(app.shows("Find an installer"), each.installers) << each.country;
    }
}

TEST_P(Home, ALanguageChangeRebuildsItAndOutlivesARestart)
{
    AppDriver app(smallWorld(GetParam()));
    app.takeAnalytics();
    tapFooter(app, "English");
    app.tapText("Français");

    EXPECT_FALSE(app.has<DDPopup>());
    EXPECT_TRUE(app.shows("Les avantages"));
    // One page event after the click: the new language rebuilds the home screen once.
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("event BUTTON CLICK|HOME - LANGUAGE|", "page HOME"));
    // The restart shows that the language was stored, not just applied to the running app.
    app.restart();
    EXPECT_TRUE(app.shows("Les avantages"));
}

TEST_P(Home, OfflineTheInstallersEntrySaysSo)
{
    AppDriver app(smallWorld(GetParam()));
    app.device().online = false;
    app.takeAnalytics();
    app.tapText("Find an installer");

    EXPECT_TRUE(app.shows("You don't have a data connection"));
    // The click is logged even though the connection is missing, under a different name on phone
    // and tablet.
    EXPECT_THAT(
        app.takeAnalytics(),
        ElementsAre(onPhone() ? "event BUTTON CLICK|HOME - DEALERS|" : "event BUTTON CLICK|HOME - INSTALLERS|"));
}

TEST_P(Home, ASiblingAppOpensOnlyWhereItsAddressIsConfigured)
{
    // With Spanish chosen, the first entry must open the Spanish address although a French one is
    // configured too. The second has no address at all, so nothing is opened. The popup closes in
    // both cases.
    for (const auto &[entry, opened] :
         {std::pair{"Dorav NoiseLab", QStringList("https://store.example.org/es")}, {"DORAV Prism", {}}}) {
        AppSetup setup = smallWorld(GetParam());
        setup.language = "ES";
        setup.config = {{Config::NoiseLabAndroidStoreSP, "https://store.example.org/es"},
                        {Config::NoiseLabAndroidStoreFR, "https://store.example.org/fr"}};
        AppDriver app(setup);
        tapFooter(app, "Norvane Dorav Apps");
        app.tapText(entry);
        EXPECT_EQ(app.device().openedUrls, opened);
        EXPECT_FALSE(app.has<AppsPopup>());
    }
}

TEST_P(Home, BackQuitsHereAndBeforeAnyLocationIsChosen)
{
    // Country 0 stands for a start without a chosen location.
    for (const quint32 country : {quint32(CountryId::Belgium), 0U}) {
        AppDriver app(smallWorld(GetParam(), country));
        app.back();
        EXPECT_TRUE(app.device().hasQuit);
    }
}

TEST_P(Home, ALocationThatArrivesLateBringsItsPacksAndItsOwnHome)
{
    AppDriver app(smallWorld(GetParam(), CountryId::France));
    // The app starts in France, whose home has no packs entry. Switching to Belgium while it runs
    // must both add that entry and provide an adviced pack.
    ApplicationModel::app()->setCountry(findById(ApplicationModel::countries(), CountryId::Belgium));
    settle();
    EXPECT_TRUE(app.shows("Discover packs"));
    EXPECT_EQ(PacksModel::advicedPack()->name, "Cosy");
}

ON_TABLET_AND_PHONE(Home);

TEST(SiblingApps, EachOpensThePageOfItsPlatformLanguageAndCountry)
{
    using C = Config;
    // Each row gives the one configured key that must win. Spanish on an iOS tablet leads to the
    // web page, not to the Spanish store. For the second app, Android and iOS have separate links
    // in Belgium, but France gets its own link even on Android.
    const struct
    {
        Layout layout;
        quint32 country;
        const char *language;
        const char *entry;
        const char *link;
    } cases[] = {
        {AndroidTablet, CountryId::Belgium, "EN", "Dorav NoiseLab", C::NoiseLabAndroidStoreFR},
        {IosTablet, CountryId::Belgium, "ES", "Dorav NoiseLab", C::NoiseLabWebPage},
        {AndroidPhone, CountryId::Belgium, "EN", "Atelier Dorav", C::AtelierGlassAndroidStore},
        {IosPhone, CountryId::Belgium, "EN", "Atelier Dorav", C::AtelierGlassIosStoreUS},
        {AndroidTablet, CountryId::France, "EN", "Atelier Dorav", C::AtelierGlassIosStoreFR},
        {AndroidPhone, CountryId::Belgium, "EN", "DORAV Prism", C::PrismIosStoreFR},
    };
    for (const auto &each : cases) {
        AppSetup setup = smallWorld(each.layout, each.country);
        setup.language = each.language;
        // All keys are configured, each with an address that ends in its own name. A wrong choice
        // therefore opens a different address instead of nothing, and the failure shows which key
        // was taken.
        for (const char *key : {C::NoiseLabWebPage, C::NoiseLabAndroidStoreIT, C::NoiseLabAndroidStoreSP,
                                C::NoiseLabAndroidStorePT, C::NoiseLabAndroidStoreFR, C::AtelierGlassIosStoreUS,
                                C::AtelierGlassAndroidStore, C::AtelierGlassIosStoreFR, C::PrismIosStoreFR})
            setup.config[key] = QString("https://apps.example/") + key;
        AppDriver app(setup);
        if (each.layout.isPhone()) {
            app.tapText("Info & settings");
            app.advance(200ms);
        }
        app.tapText("Norvane Dorav Apps");
        app.tapText(each.entry);
        EXPECT_THAT(app.device().openedUrls, ElementsAre(QString("https://apps.example/") + each.link)) << each.link;
    }
}

// Unlike the parameter screens, which keep what was entered, a turned home screen puts the ground
// floor back from 250 to 100. The single page event shows that it was rebuilt once.
TEST(TabletHome, ATurnRebuildsItOnceAndResetsTheHouse)
{
    AppDriver app(smallWorld());
    ApplicationModel::setCurrentGroundfloorSize(250);
    app.takeAnalytics();
    app.rotate();

    EXPECT_THAT(app.takeAnalytics(), ElementsAre("page HOME"));
    EXPECT_EQ(app.find<HomeMainButton>()->width(), 460);
    EXPECT_EQ(ApplicationModel::currentGroundfloorSize(), 100);
}

TEST(TabletHome, TheGuideHasTheTopRightCornerToItselfOnBothPlatforms)
{
    for (const Layout &layout : {AndroidTablet, IosTablet}) {
        AppDriver app(smallWorld(layout));
        EXPECT_EQ(app.has<SettingsHomeButton>(), !layout.ios) << "on iOS the settings are the system's";
        for (const bool turned : {false, true}) {
            SCOPED_TRACE(layout.name().toStdString() + (turned ? " turned" : ""));
            if (turned)
                app.rotate();
            const auto *guide = app.find<GuideHomeButton>();
            // The stage size is read after the turn, so the corner is that of the current
            // orientation.
            EXPECT_EQ(app.placeOf(guide).topRight(), QPointF(app.stage().size().width(), 0));
            for (const BasicButton *other : app.findAll<BasicButton>()) {
                // `findAll` also returns the guide itself, which would overlap with its own place.
                // Buttons that merely share an edge with it pass, as `QRectF::intersects` needs a
                // common area.
                if (other != guide) {
                    EXPECT_FALSE(app.placeOf(other).intersects(app.placeOf(guide))) << typeid(*other).name();
                }
            }
        }
    }
}

TEST(TabletHome, OrStandsClearOfTheTwoHintsInEveryLanguageAndOrientation)
{
    AppDriver app({.country = CountryId::Belgium});
    for (const bool turned : {false, true}) {
        if (turned)
            app.rotate();
        for (const Ref<Language> &language : ApplicationModel::languages()) {
            SCOPED_TRACE(qPrintable(language->code + (turned ? " turned" : "")));
            ApplicationModel::setCurrentLanguage(language);
            // The texts must be laid out in the new language before their places are measured, as
            // their widths differ from one language to the next.
            settle();
            const QRectF before = app.placeOfText(lang().definemostsuitablepack);
            const QRectF word = app.placeOfText(lang().or_);
            const QRectF after = app.placeOfText(lang().selectdirectaccess);
            // Strict on both sides: even touching the neighbouring hint fails. Only the horizontal
            // order is compared.
            EXPECT_LT(before.right(), word.left());
            EXPECT_LT(word.right(), after.left());
        }
    }
}

} // namespace
