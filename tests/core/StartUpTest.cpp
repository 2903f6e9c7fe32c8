#include "Images.h"
#include "Images_smart.h"
#include "Options.h"
#include "mobile/app/view/StartupProblemView.h"
#include "mobile/core/Globals.h"
#include "mobile/core/compass/CompassAndroid.h"
#include "support/Testing.h"
#include "support/WebServer.h"

#include <QCommandLineParser>
#include <QDir>

namespace {

TEST(ScreenMetrics, FollowResolutionAndDensity)
{
    const struct
    {
        QSize screen;
        qreal dpi;
        int stageHeight;
        AppType type;
        qreal factor;
    } cases[] = {
        {{1080, 1920}, 480, 1920, AppType::Smartphone, 1.6},    {{750, 1334}, 326, 1334, AppType::Smartphone, 1},
        {{480, 800}, 240, 800, AppType::Smartphone, 0.75},      {{768, 1024}, 132, 768, AppType::Tablet, 0.5},
        {{800, 1280}, 160, 752, AppType::Tablet, 752 / 1536.0}, {{1440, 2560}, 560, 2560, AppType::Tablet, 1},
        {{1200, 1920}, 240, 1200, AppType::Tablet, 0.75},
    };
    for (const auto &each : cases) {
        const ScreenMetrics metrics = ScreenMetrics::of(each.screen, each.dpi, each.stageHeight);
        EXPECT_EQ(metrics.appType, each.type) << each.screen.width();
        EXPECT_DOUBLE_EQ(metrics.scaleFactor, each.factor) << each.screen.width();
    }
}

TEST(Options, NameWhatIsWrong)
{
    const QTemporaryDir folder;
    writeTextFile(folder.filePath("host.ini"), "[services]\nmapsHost=two words\n");
    writeTextFile(folder.filePath("key.ini"), "[services]\nmapHost=example.org\n");
    const QList<std::pair<QString, QString>> cases{
        {"--device=watch", "--device"},
        {"--screen=0x0@0", "--screen"},
        {"--position=91,0", "--position"},
        {"--heading=nan", "--heading"},
        {"--config=" + folder.filePath("none.ini"), "none.ini"},
        {"--config=" + folder.filePath("host.ini"), "services/mapsHost"},
        {"--config=" + folder.filePath("key.ini"), "services/mapHost"},
    };
    for (const auto &[argument, named] : cases) {
        QCommandLineParser parser;
        Options::declare(parser);
        ASSERT_TRUE(parser.parse({"pane-pilot", argument}));
        EXPECT_TRUE(Options().read(parser).contains(named)) << argument.toStdString();
    }
}

TEST(FirstRun, CopiesOnceAndIsRepairedAfterAFailedCopy)
{
    AppDriver app(smallWorld());
    const QSettings written(app.storagePath("nrvv2.ini"), QSettings::IniFormat);
    EXPECT_EQ(written.value("initv2_3").toInt(), 1);
    EXPECT_EQ(written.value("showDealerLocator").toBool(), true);
    EXPECT_EQ(written.value("currentLanguage").toString(), "EN");

    writeTextFile(app.installPath("products/sheet.html"), "new");
    app.restart();
    EXPECT_FALSE(QFile::exists(app.storagePath("sheet.html"))) << "a finished first run keeps its copies";

    // Damaged settings count as a first run, whose copy then finds a folder in its way.
    app.stop();
    writeTextFile(app.storagePath("nrvv2.ini"), "[General]\ninitv2_3=1\ncurrentCou");
    writeTextFile(app.storagePath("sheet.html/in-the-way"), "");
    app.start();
    EXPECT_TRUE(app.has<StartupProblemView>());

    QDir(app.storagePath("sheet.html")).removeRecursively();
    app.restart();
    EXPECT_FALSE(app.has<StartupProblemView>());
    EXPECT_TRUE(QFileInfo(app.storagePath("sheet.html")).isFile());
}

TEST(FirstRun, LeavesTheInstallationWholeWhenTheStorageFolderIsTheInstallation)
{
    const QTemporaryDir folder;
    createDatabase(folder.filePath("myDB.db"), "");
    writeTextFile(folder.filePath("assets/guide_EN.html"), "guide");
    QDir(folder.path()).mkpath("products");
    const qint64 size = QFileInfo(folder.filePath("myDB.db")).size();

    const Platform platform(
        std::make_unique<FakeDevice>(DeviceProfile{.installDir = folder.path(), .storageDir = folder.path()}),
        Clock::Mode::Manual);
    const Globals globals;
    EXPECT_EQ(Globals::initApp({}, "myDB.db"), "");
    EXPECT_EQ(QFileInfo(folder.filePath("myDB.db")).size(), size);
    EXPECT_TRUE(QFileInfo(folder.filePath("guide_EN.html")).isFile());
}

TEST(StartUp, AnUnusableDatabaseIsNamedOnScreen)
{
    AppDriver app(smallWorld());
    const QString file = app.storagePath("myDB.db");
    const std::function<void()> mishaps[] = {
        [&] { writeTextFile(file, "This is no database, although it is long enough to pass for one."); },
        [&] { writeTextFile(file, ""); },
        [&] { QFile::remove(file) ? createDatabase(file, "") : void(); },
        [&] { QFile::remove(file); },
    };
    for (const auto &mishap : mishaps) {
        app.stop();
        mishap();
        app.start();
        EXPECT_TRUE(app.texts().join(' ').contains(file));
    }
    EXPECT_FALSE(QFile::exists(file)) << "a missing file is never created";
    app.tapText("Quit");
    EXPECT_TRUE(app.device().hasQuit);
}

TEST(Rotation, ATabletStartsLockedToLandscapeAndAPhoneNeverTurns)
{
    {
        AppDriver app(smallWorld({{800, 1280}, 160}));
        app.stage().turnDevice();
        EXPECT_EQ(app.stage().size(), QSize(1280, 800));
        app.rotate();
        Globals::disableRotation();
        app.stage().turnDevice();
        EXPECT_EQ(QSizeF(Globals::appWidth(), Globals::appHeight()), QSizeF(1600, 2560));
    }
    AppDriver phone(smallWorld(AndroidPhone));
    phone.rotate();
    EXPECT_FALSE(Globals::isLandscape());
}

TEST(ResellerSettings, ComeFromTheSystemSettingsOnIosOnly)
{
    for (const Layout &layout : {IosTablet, AndroidTablet}) {
        AppSetup setup = smallWorld(layout);
        setup.systemSettings = "locator_preference=false\naddress_preference=12, Quay Street\n";
        const AppDriver app(setup);
        EXPECT_EQ(app.shows("Find an installer"), !layout.ios);
        EXPECT_EQ(Globals::dealerSettings().dealerAddress, layout.ios ? "12, Quay Street" : "");
        EXPECT_TRUE(Globals::sharedData().value("showDealerLocator").toBool());
    }
}

TEST(Online, OnIosFollowsAProbeAfterEachNetworkChange)
{
    WebServer server([](const auto &) { return WebServer::Answer{503}; });
    AppSetup setup = smallWorld(IosPhone);
    setup.config = {{Config::OnlineTestAddress, "http://" + server.host()}};
    AppDriver app(setup);
    EXPECT_TRUE(Globals::online());

    emit app.device().networkChanged();
    EXPECT_TRUE(waitUntil([] { return !Globals::online(); }));
    server.handler = {};
    emit app.device().networkChanged();
    EXPECT_TRUE(waitUntil(Globals::online));
}

TEST(Analytics, HitsCarryOnlyWhatWasGiven)
{
    WebServer server;
    AppSetup setup = smallWorld(AndroidTablet, CountryId::France);
    setup.config = {{Config::AnalyticsAddress, "http://" + server.host() + "/hit"},
                    {Config::AnalyticsPropertyId, "P-1"}};
    const AppDriver app(setup);
    Globals::trackEvent("A", "B");
    Globals::trackEvent("A", "B", "é&=+", 0);

    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 3; }));
    QStringList hits;
    for (const WebServer::Request &request : std::as_const(server.requests))
        hits << request.url.toEncoded();
    EXPECT_THAT(hits,
                testing::UnorderedElementsAre(
                    "/hit?property=P-1&type=page&page=HOME", "/hit?property=P-1&type=event&category=A&action=B",
                    "/hit?property=P-1&type=event&category=A&action=B&label=%C3%A9%26%3D%2B&value=0"));
}

TEST(CompassService, ReadsOnlyWhileAskedForAndInTheForeground)
{
    AppDriver app(smallWorld());
    HeadingSensor &sensor = app.device().headingSensor();
    EXPECT_TRUE(std::isnan(CompassAndroid::azimuth()));

    CompassAndroid::setRecordCompass(true);
    for (const auto &[text, azimuth] : {std::pair{"north", qQNaN()}, {"123.5", -123.5}, {"&3", 0.0}, {"90&3", -90.0}}) {
        emit sensor.reading(text);
        EXPECT_THAT(CompassAndroid::azimuth(), testing::NanSensitiveDoubleEq(azimuth)) << text;
    }

    emit app.device().deactivated();
    EXPECT_FALSE(sensor.isRegistered());
    emit app.device().activated();
    EXPECT_TRUE(sensor.isRegistered());
    app.show(Screen::Home);
    emit app.device().activated();
    EXPECT_FALSE(sensor.isRegistered());
}

TEST(PictureRegistries, ShareWhatTheyHoldAndGiveAWhitePixelForTheRest)
{
    EXPECT_EQ(Images::getImage("TabletBG").cacheKey(), Images::getImage("TabletBG").cacheKey());
    EXPECT_GT(Images_smart::getImage("SimpleBG").width(), 1);
    for (const char *key : {"", "tabletbg", "SimpleBG", "../phone/SimpleBG"}) {
        const QImage blank = Images::getImage(key);
        EXPECT_EQ(blank.size(), QSize(1, 1)) << key;
        EXPECT_EQ(blank.pixel(0, 0), 0xFFFFFFFF) << key;
    }
}

TEST(Configuration, TheSampleIsValid)
{
    Config config;
    EXPECT_EQ(config.load(sourcePath("docs/sample-config.ini")), "");
    EXPECT_EQ(config.serviceUrl(Config::MapsHost, "/maps").toString(), "https://maps.example.org/maps");
}

} // namespace
