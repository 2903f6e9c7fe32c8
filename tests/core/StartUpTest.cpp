/*
 * Checks how the application starts, above all from a storage folder whose settings or database
 * are damaged, missing, linked elsewhere or impossible to write. Most tests stop the application,
 * change files in its storage or installation folder, start it again and then look at the view
 * shown, the log and the files left behind. The order matters, since a start is what reads and
 * repairs those files. Some tests use a store, the storage functions or the configuration directly
 * on a fake device or a temporary folder, and one runs the built program as a process. Shorter
 * tests cover screen metrics, rotation, network state, analytics, the compass and the picture
 * registries.
 */
#include "Images.h"
#include "Images_smart.h"
#include "Options.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/view/StartupProblemView.h"
#include "mobile/app/view/home/HomeView.h"
#include "mobile/app/view/home/SplashView.h"
#include "mobile/app/view/location/NewLocationView.h"
#include "mobile/core/Globals.h"
#include "mobile/core/compass/CompassAndroid.h"
#include "mobile/core/text/MobileText.h"
#include "support/Testing.h"
#include "support/WebServer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a comparison proves
// something only if the expected bytes are not empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Runs `statements` on the SQLite file at `path`, which they may create.
void changeDatabase(const QString &path, const QStringList &statements)
{
    {
        // The path serves as the connection's name too. The connection and its query live in this
        // inner block because Qt wants both gone before removeDatabase is called; otherwise it
        // warns that the connection is still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", path);
        database.setDatabaseName(path);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        for (const QString &statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    QSqlDatabase::removeDatabase(path);
}

/// Runs `work` in a child process in which no file may grow past `bytes`, as on a disk that fills up, and gives the
/// child's exit status. A file size limit stops a write part of the way, as a full disk does; the test process itself
/// is never limited.
int withFileSizeLimit(rlim_t bytes, const std::function<int()> &work)
{
    const pid_t child = fork();
    if (child == 0) {
        // Growing past the limit raises SIGXFSZ, which would kill the child. Ignored, it lets the
        // write fail with EFBIG, so that the code under test meets an ordinary write error.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        // _exit leaves without running the destructors and exit handlers that the child has
        // inherited, so it does not remove temporary folders which the parent still uses. Status
        // 100 says that the limit could not be set, and has to stay apart from what the work
        // returns.
        _exit(setrlimit(RLIMIT_FSIZE, &limit) == 0 ? work() : 100);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that a signal has ended has no exit status and gives -1, which cannot be mistaken
    // for a result of the work.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ScreenMetrics, FollowResolutionAndDensity)
{
    // The type does not follow the number of pixels: 1080 by 1920 at 480 dpi is 2.25 by 4 inches
    // and a phone, while 800 by 1280 at 160 dpi is 5 by 8 inches and a tablet. That tablet's stage
    // is 752 high, less than the 800 of its screen, and its factor comes from the stage: 752 /
    // 1536.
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
    // One file has a known key with a value that is no host, the other a key that does not exist.
    // The message has to name the key in full, with its section.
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
        // The first entry stands for the program's name. Parsing succeeds for every case because
        // the form of the argument is right; it is Options::read that judges the value and names
        // what is wrong.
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

    // The sheet enters the installation only after the first run has finished, so finding it in
    // the storage folder would mean that the copying ran a second time.
    writeTextFile(app.installPath("products/sheet.html"), "new");
    app.restart();
    EXPECT_FALSE(QFile::exists(app.storagePath("sheet.html"))) << "a finished first run keeps its copies";

    // A marker that cannot be read calls for a first run, whose copy then finds a folder in its way.
    app.stop();
    // The line initv2_3 has no value, so the marker of a finished first run is lost while
    // dealerName can still be read. Writing sheet.html/in-the-way makes a folder with the name of
    // the file that the first run wants to copy.
    writeTextFile(app.storagePath("nrvv2.ini"), "[General]\ninitv2_3\ndealerName=Glass Corner\n");
    writeTextFile(app.storagePath("sheet.html/in-the-way"), "");
    app.start();
    EXPECT_TRUE(app.has<StartupProblemView>());

    // With the folder gone, the next start completes the run that failed: the marker was not set
    // by the failed attempt.
    QDir(app.storagePath("sheet.html")).removeRecursively();
    app.restart();
    EXPECT_FALSE(app.has<StartupProblemView>());
    EXPECT_TRUE(QFileInfo(app.storagePath("sheet.html")).isFile());
    EXPECT_EQ(Globals::dealerSettings().dealerName, "Glass Corner") << "the first run keeps what could be read";
    EXPECT_TRUE(Globals::dealerSettings().showDealerLocator);

    // A copy killed half-way leaves no settings, a file that never arrived and a database cut short.
    app.stop();
    // The three changes together look like a killed first run. They are made while the application
    // is stopped, and the start has to put back the missing sheet and replace the database,
    // although a file of that name is there.
    QFile::remove(app.storagePath("nrvv2.ini"));
    QFile::remove(app.storagePath("sheet.html"));
    QFile database(app.storagePath("myDB.db"));
    ASSERT_TRUE(database.resize(database.size() / 2));
    app.start();
    EXPECT_FALSE(app.has<StartupProblemView>());
    EXPECT_TRUE(QFileInfo(app.storagePath("sheet.html")).isFile());
    EXPECT_EQ(contents(app.storagePath("myDB.db")), contents(app.installPath("myDB.db")));
}

// Writes the bytes as they are, which the UTF-16 and stray byte cases need, and replaces what the
// file held. A failed ASSERT here ends this function and marks the test as failed, but the calling
// test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
}

/// The values of a used settings file, the reseller's among them, one a line.
QByteArray storedSettings()
{
    // The text has no section header, so that callers can put damage between "[General]" and the
    // first value. showDealerLocator is false here while a first run writes true, so a value that
    // was lost and set anew does not pass for one that was kept.
    return QString("currentCountry=%1\ncurrentLanguage=EN\ndealerName=Glass Corner\ndealerTel=0123\n"
                   "initv2_3=1\nshowDealerInfo=true\nshowDealerLocator=false\nversion=1\n")
        .arg(CountryId::Belgium)
        .toUtf8();
}

TEST(Settings, ADamagedLineCostsThatLineAlone)
{
    AppDriver app(smallWorld());
    writeTextFile(app.installPath("products/sheet.html"), "new"); // a first run would copy it
    const QString file = app.storagePath("nrvv2.ini");
    const QByteArray header = "[General]\n";
    const QByteArray stored = storedSettings();
    // Splits the values after currentCountry, currentLanguage and dealerName, so that damage in
    // the middle has good lines on both sides.
    const qsizetype third = stored.indexOf("dealerTel");
    // Puts the damage right after the header, ahead of every value. An open quote, a trailing
    // backslash or a cut header there could swallow or misplace the lines that follow, which all
    // have to survive.
    const auto before = [&](const QByteArray &line) { return header + line + '\n' + stored; };
    const QByteArray longLine = "junk=" + QByteArray(10 << 20, 'j');
    QByteArray unknownKeys;
    // Each line takes 7 + 5 + 1 + 86 + 1 = 100 bytes, so the 12,000 keys come to 1.2 MB of
    // well-formed lines that belong to no known setting.
    for (int key = 0; key < 12'000; ++key)
        unknownKeys += QString("unknown%1=%2\n").arg(key, 5, 10, QChar('0')).arg(QString(86, 'u')).toUtf8();
    // The same settings in UTF-16 in the byte order of the machine, with the mark in front that
    // tells the encoding. Each code unit takes two bytes, hence the doubled size in the case
    // below.
    const QString utf16 = QChar(QChar::ByteOrderMark) + QString::fromUtf8(header + stored);
    const struct
    {
        const char *damage;
        QByteArray text;
    } cases[] = {
        {"a line without =", before("dealerTown")},
        {"a comment", "# written by hand\n" + header + stored},
        {"a line cut short", before("dealer")},
        {"stray bytes", header + stored + "\x01\x7f\n"},
        {"an unterminated quote", before("dealerAddress=\"Rue 1, Gent")},
        {"a value that ends in a backslash", before("dealerAddress=Rue 1\\")},
        {"a carriage return", before("dealerAddress=Rue 1\r, Gent")},
        {"a cut section header", before("[Gener")},
        {"a cut section header", before("[x")},
        {"a cut section header", before("[")},
        {"an empty section header", before("[]")},
        {"another section", before("[x]")},
        {"a file larger than any", header + stored + ';' + QByteArray(3 << 20, 'x')},
        {"a line longer than any", before(longLine)},
        {"a line longer than any, after three values",
         header + stored.first(third) + longLine + '\n' + stored.sliced(third)},
        {"a line longer than any, unended", header + stored + longLine},
        {"many keys that the application does not know",
         header + stored.first(third) + unknownKeys + stored.sliced(third)},
        {"a stale copy in another section",
         header + stored
             + "[Other]\ndealerName=Stale name\ndealerTel=000\n"
               "initv2_3=0\n"},
        {"a stale copy in another section, before",
         "[Other]\ndealerName=Stale name\ndealerTel=000\ninitv2_3=0\n" + header + stored},
        {"UTF-16", QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2)},
    };
    for (const auto &each : cases) {
        // The application is stopped before its file is replaced, and the copy that the previous
        // case left is removed, so that the copy of this case gets the plain name ending in
        // .damaged.
        app.stop();
        QFile::remove(file + ".damaged");
        writeFile(file, each.text);
        // Recording begins before the start and goes on through the restart further down, which
        // lets the count there cover both.
        LogRecorder log;
        app.start();
        EXPECT_TRUE(log.has({"were damaged", file + ".damaged"})) << each.damage;
        EXPECT_FALSE(QFile::exists(app.storagePath("sheet.html"))) << each.damage << ": the first run ran again";
        EXPECT_TRUE(app.has<HomeView>()) << each.damage;
        // Values from before and after the place of the damage are checked, along with one true
        // and one false switch. In the cases with a stale section, "Stale name" and 000 must not
        // win, whether that section stands first or last.
        const DealerSettings &dealer = Globals::dealerSettings();
        EXPECT_EQ(dealer.dealerName, "Glass Corner") << each.damage;
        EXPECT_EQ(dealer.dealerTel, "0123") << each.damage;
        EXPECT_FALSE(dealer.showDealerLocator) << each.damage;
        EXPECT_TRUE(dealer.showDealerInfo) << each.damage;

        const QSettings repaired(file, QSettings::IniFormat);
        EXPECT_EQ(repaired.status(), QSettings::NoError) << each.damage;
        // No groups means that every entry is in the general section, which QSettings does not
        // list as a group. A stale section is therefore gone from the repaired file and remains in
        // the copy.
        EXPECT_EQ(repaired.childGroups(), QStringList()) << each.damage;
        EXPECT_EQ(repaired.value("currentCountry").toUInt(), CountryId::Belgium) << each.damage;
        EXPECT_EQ(repaired.value("initv2_3").toInt(), 1) << each.damage;
        EXPECT_EQ(repaired.value("version").toInt(), 1) << each.damage;
        // The copy has to match byte for byte. A failure prints the name of the case and not the
        // two texts, which can be over 10 MB long.
        EXPECT_TRUE(contents(file + ".damaged") == each.text) << each.damage;

        // The repaired file is read as it is, by every store of this start and the next.
        app.restart();
        // One line about damage over two starts shows that the repair ran once: the restart finds
        // a file that needs none, which the absent second copy confirms.
        EXPECT_EQ(std::ranges::count_if(log.lines, [](const QString &line) { return line.contains("damaged"); }), 1)
            << each.damage;
        EXPECT_FALSE(QFile::exists(file + ".damaged.2")) << each.damage;
    }

    // Qt would write through a link: the link is set aside, and what it leads to is read and left alone.
    app.stop();
    const QString elsewhere = app.storagePath("../elsewhere.ini");
    writeFile(elsewhere, header + stored);
    QFile::remove(file);
    QFile::remove(file + ".damaged");
    ASSERT_TRUE(QFile::link(elsewhere, file));
    app.start();
    EXPECT_EQ(Globals::dealerSettings().dealerTel, "0123");
    EXPECT_FALSE(QFileInfo(file).isSymLink());
    // The copy is the link itself under a new name, still leading to the same file, and the
    // settings file is a plain file again with the values that were read through the link.
    EXPECT_EQ(QFileInfo(file + ".damaged").symLinkTarget(), QFileInfo(elsewhere).absoluteFilePath());
    EXPECT_TRUE(contents(elsewhere) == header + stored);

    // What is no file at all, such as a pipe that nothing writes to, is not waited for.
    app.stop();
    QFile::remove(file);
    ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    app.start();
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_TRUE(app.has<NewLocationView>()) << "nothing could be read, so the first run has run";
}

TEST(Settings, EachDamagedFileIsKeptAndNothingInTheWayStopsTheRepair)
{
    AppDriver app(smallWorld());
    const QString file = app.storagePath("nrvv2.ini");
    // Gives the names in the order in which they are filled: 1 is nrvv2.ini.damaged, 2 is
    // nrvv2.ini.damaged.2 and 3 is nrvv2.ini.damaged.3.
    const auto damaged = [&](int number) {
        return file + ".damaged" + (number > 1 ? "." + QString::number(number) : "");
    };
    // One round of damage and repair. The line "damage 1" lacks an equals sign, which makes the
    // file damaged, and its number makes each text different, so that a copy can be matched to its
    // round. In every round, even when no copy can be kept, the dealer's name must still be
    // served.
    const auto damage = [&](int number) {
        app.stop();
        const QByteArray text = "[General]\ndamage " + QByteArray::number(number) + '\n' + storedSettings();
        writeFile(file, text);
        const LogRecorder log;
        app.start();
        EXPECT_EQ(Globals::dealerSettings().dealerName, "Glass Corner") << number;
        return std::pair(text, log.lines.join('\n'));
    };

    QList<QByteArray> texts;
    for (int number = 1; number <= 3; ++number) {
        texts << damage(number).first;
        // Looks at all copies made so far and not just the newest, since a later repair must not
        // overwrite an earlier copy while names are free.
        for (int kept = 1; kept <= number; ++kept)
            EXPECT_TRUE(contents(damaged(kept)) == texts[kept - 1]) << number << " keeps " << kept;
    }
    // Once there are as many copies as are kept, a new one replaces the oldest.
    QFile oldest(damaged(2));
    ASSERT_TRUE(oldest.open(QIODevice::ReadOnly));
    // Dates the second copy a day back. That makes the oldest copy one in the middle of the
    // numbering, so age goes by the time of modification and not by the number in the name.
    // Setting the time needs an open file.
    ASSERT_TRUE(oldest.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    oldest.close();
    EXPECT_TRUE(contents(damaged(2)) == damage(4).first);
    EXPECT_TRUE(contents(damaged(1)) == texts[0]);

    // A folder is never a copy.
    for (int number = 1; number <= 3; ++number)
        QFile::remove(damaged(number));
    // Folders that hold something now stand under the first copy's name and under the name ending
    // in .repaired. The copy has to move on to the second name, and the repair has to succeed all
    // the same.
    ASSERT_TRUE(QDir().mkpath(damaged(1) + "/inside"));
    ASSERT_TRUE(QDir().mkpath(file + ".repaired/inside"));
    const auto [text, log] = damage(5);
    EXPECT_TRUE(contents(damaged(2)) == text);
    EXPECT_TRUE(log.contains(damaged(2))) << log.toStdString();
    EXPECT_TRUE(log.contains("were damaged")) << "what a repair writes is a file of its own";

    // Nor is a damaged file replaced before it is kept.
    QFile::remove(damaged(2));
    // The folder under the first name is still there, so all three names are taken by folders that
    // hold something. With nowhere to keep the damaged file, the settings file must stay exactly
    // as it is.
    ASSERT_TRUE(QDir().mkpath(damaged(2) + "/inside") && QDir().mkpath(damaged(3) + "/inside"));
    const auto [notKept, refused] = damage(6);
    EXPECT_TRUE(contents(file) == notKept);
    EXPECT_TRUE(refused.contains("left as it was")) << refused.toStdString();
}

// A link under the name of a copy, even one to the settings file itself, would have the repair written over the only
// copy of the damaged file, or the copy written through it.
TEST(Settings, ALinkUnderTheNameOfACopyIsSetAsideAndTheCopyIsAFileOfItsOwn)
{
    const QTemporaryDir folder;
    const QTemporaryDir outside;
    // The store is tested without an application. The platform with its fake device points the
    // storage at the temporary folder, and it is declared after the folders, so it is gone before
    // they are removed.
    const Platform platform(std::make_unique<FakeDevice>(DeviceProfile{.storageDir = folder.path()}),
                            Clock::Mode::Manual);
    const QString file = folder.filePath("nrvv2.ini");
    const QString elsewhere = outside.filePath("elsewhere.ini");
    const QStringList keys{"initv2_3", "dealerName", "dealerTel"};
    // The quote in the dealerTown line is not closed, so each store that opens this file has a
    // repair to make, while dealerTel further down can still be read.
    const QByteArray damaged = "[General]\ndealerTown=\"Gent\n" + storedSettings();
    const QByteArray older = "[General]\nan older copy\n";
    const struct
    {
        const char *what;
        int copies; ///< that are kept already, before the name of the link
        QString target;
    } cases[] = {
        {"to the settings file, relative", 0, "nrvv2.ini"},
        {"to the settings file, absolute", 0, file},
        {"to a file elsewhere", 0, elsewhere},
        {"under the last name, to the settings file", 2, "nrvv2.ini"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.what);
        // Clears what the previous case left. Hidden and system entries are asked for because the
        // folder may hold links, and Qt lists a link whose target is missing only as a system
        // entry.
        for (const QString &name : QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System))
            QFile::remove(folder.filePath(name));
        writeFile(file, damaged);
        writeFile(elsewhere, "mine");
        QStringList copies;
        // Makes one name more than there are copies; the last is where the link goes. With two
        // copies kept already, the link stands at nrvv2.ini.damaged.3.
        for (int number = 1; number <= each.copies + 1; ++number)
            copies << file + ".damaged" + (number > 1 ? "." + QString::number(number) : "");
        for (const QString &copy : copies.first(each.copies))
            writeFile(copy, older);
        const QString link = copies.last();
        // The target is stored as it is written. "nrvv2.ini" is thus a relative link, which is
        // resolved from the folder it lies in and leads to the settings file beside it.
        std::filesystem::create_symlink(QFile::encodeName(each.target).toStdString(),
                                        QFile::encodeName(link).toStdString());

        const LogRecorder log;
        // Making the store is what runs the repair, so the recorder has to exist before it, and
        // the checks on files have to come after it.
        EXPECT_EQ(SettingsStore("nrvv2", keys).value("dealerTel"), "0123");
        EXPECT_TRUE(log.has({"were damaged", "the damaged file is " + link})) << log.lines.join('\n').toStdString();
        EXPECT_TRUE(log.has({"A link stood at " + link, "set aside as " + link + ".link"}));
        const QFileInfo copy(link);
        EXPECT_TRUE(copy.isFile() && !copy.isSymLink());
        EXPECT_TRUE(contents(link) == damaged);
        // An absolute target ignores the folder given with it, so the same expression fits the
        // relative and the absolute cases.
        EXPECT_EQ(QFile::symLinkTarget(link + ".link"), QFileInfo(folder.path(), each.target).absoluteFilePath());
        // The file elsewhere still holds its own text, so the copy was not written through the
        // link. The older copies are unchanged as well, as the link's name is used again once the
        // link has moved away.
        EXPECT_TRUE(contents(elsewhere) == "mine");
        for (const QString &kept : copies.first(each.copies))
            EXPECT_TRUE(contents(kept) == older) << kept.toStdString();
        EXPECT_FALSE(QFileInfo(file).isSymLink());
        EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("dealerTel"), "0123");
    }
}

TEST(Settings, ARepairThatCannotBeWrittenLeavesTheFileAsItWasAndServesWhatCouldBeRead)
{
    const QTemporaryDir folder;
    const Platform platform(std::make_unique<FakeDevice>(DeviceProfile{.storageDir = folder.path()}),
                            Clock::Mode::Manual);
    const QString file = folder.filePath("nrvv2.ini");
    const QStringList keys{"initv2_3", "dealerName", "dealerAddress", "dealerOther", "currentCity"};
    // The last two values test the reading of escapes without Qt's help from a repaired file:
    // quotes keep the comma in the address, "@@" stands for one "@" at the start, \" and \t stand
    // for a quote and a tab, and the two bytes C3 BC are one letter in UTF-8.
    const QByteArray damaged = "[General]\ndealerTown=\"Gent\n" + storedSettings()
        + "dealerAddress=\"12, Quay Street\"\ndealerOther=@@home \\\"north\\\"\\tZ\xC3\xBCrich\n";
    writeFile(file, damaged);
    // Too little room even for the application's own values, at two starts.
    const auto start = [&] {
        {
            // The store ends with this block, so that the one made afterwards cannot share its
            // object and has to find the new city by another way than the file, which cannot be
            // written.
            SettingsStore store("nrvv2", keys);
            if (store.value("initv2_3").toInt() != 1 || store.value("dealerName") != "Glass Corner")
                return 1;
            if (store.value("dealerAddress") != "12, Quay Street"
                || store.value("dealerOther") != "@home \"north\"\tZürich")
                return 2;
            store.setValue("currentCity", 7);
        }
        return SettingsStore("nrvv2", keys).value("currentCity") == 7 ? 0 : 3; // later stores of the run see it
    };
    // The settings alone are longer than 64 bytes, so no complete file can be written. Each call
    // forks anew from the test, so the second start remembers nothing of the first and meets the
    // same damaged file.
    EXPECT_EQ(withFileSizeLimit(64, start), 0);
    EXPECT_EQ(withFileSizeLimit(64, start), 0);
    EXPECT_TRUE(contents(file) == damaged);
    // Two failed starts leave one copy between them and no partly written file beside it, not even
    // a hidden one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"nrvv2.ini", "nrvv2.ini.damaged"}));

    // Nor does a save that the disk cannot take leave less than there was.
    QFile::remove(file);
    // The store lasts for this statement only, and its value is in the file when the next line
    // reads it.
    SettingsStore("nrvv2", keys).setValue("dealerName", "Glass Corner");
    const QByteArray saved = contents(file);
    EXPECT_EQ(withFileSizeLimit(64,
                                [&] {
                                    // A value of 200 characters cannot fit into 64 bytes. The save
                                    // fails part of the way, and the file must still hold what the
                                    // earlier save wrote.
                                    SettingsStore("nrvv2", keys).setValue("dealerOther", QString(200, 'o'));
                                    return 0;
                                }),
              0);
    EXPECT_TRUE(contents(file) == saved);
}

TEST(FirstRun, WritesNoFileThroughALinkPlantedInTheDataFolder)
{
    const QTemporaryDir outside;
    const QString victim = outside.filePath("victim");
    const QString other = outside.filePath("other");
    writeTextFile(victim, "mine");
    writeTextFile(other, "mine too");
    AppDriver app(smallWorld());
    app.stop();
    QFile::remove(app.storagePath("nrvv2.ini")); // so that the first run runs again
    QFile::remove(app.storagePath("myDB.db"));
    QFile::remove(app.storagePath(".pane-pilot"));
    // Two links lead to files that exist and would be overwritten, one under the database's own
    // name and one under the name ending in .arriving. The third leads to a file that does not
    // exist and would be created. The victims lie in another folder, so that a write through a
    // link shows there.
    ASSERT_TRUE(QFile::link(victim, app.storagePath("myDB.db.arriving")));
    ASSERT_TRUE(QFile::link(other, app.storagePath("myDB.db")));
    ASSERT_TRUE(QFile::link(outside.filePath("mark"), app.storagePath(".pane-pilot")));
    app.start();
    EXPECT_TRUE(app.has<NewLocationView>());
    EXPECT_TRUE(contents(victim) == "mine");
    EXPECT_TRUE(contents(other) == "mine too");
    EXPECT_FALSE(QFileInfo(app.storagePath("myDB.db")).isSymLink());
    EXPECT_EQ(contents(app.storagePath("myDB.db")), contents(app.installPath("myDB.db")));
    // The two links of the database are moved to names ending in .link and not deleted, so what
    // was in the folder can still be found.
    for (const char *setAside : {"myDB.db.link", "myDB.db.arriving.link"})
        EXPECT_TRUE(QFileInfo(app.storagePath(setAside)).isSymLink()) << setAside;
    EXPECT_FALSE(QFile::exists(outside.filePath("mark")));
}

TEST(Settings, AnEntryOfAnotherSectionStaysThere)
{
    AppDriver app(smallWorld());
    const QString file = app.storagePath("nrvv2.ini");
    app.stop();
    // Many of them, so long as the file is not larger than any real one.
    QByteArray text = contents(file) + "[tools]\nwidth=\"3, 4\"\n";
    for (int key = 0; key < 6'000; ++key)
        text += "tool" + QByteArray::number(key) + '=' + QByteArray(90, 't') + '\n';
    writeFile(file, text);
    app.start();
    EXPECT_FALSE(QFile::exists(file + ".damaged")) << "a section of its own is no damage";
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("tools/width").toString(), "3, 4");
    // The last entry of the section is checked because it is the first to go if the file were cut
    // at some length.
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("tools/tool5999").toString(), QString(90, 't'));
}

TEST(Storage, IsMarkedAsTheApplicationsBeforeTheFirstRunCopiesAnything)
{
    AppDriver app(smallWorld());
    app.stop();
    QFile::remove(app.storagePath("nrvv2.ini")); // as a first run that was cut short leaves it
    // An empty answer means that the folder can be used. The folder holds files but no settings,
    // so the marker .pane-pilot is what tells it from a folder of somebody else's; once that is
    // removed, the same folder is refused.
    EXPECT_EQ(Storage::problemWithFolder(app.storagePath(), "nrvv2.ini"), "");
    QFile::remove(app.storagePath(".pane-pilot"));
    EXPECT_NE(Storage::problemWithFolder(app.storagePath(), "nrvv2.ini"), "");
}

TEST(Storage, MarksNothingAsOneThatBackupsPassOver)
{
    AppDriver app(smallWorld());
    const QString tag = app.storagePath("CACHEDIR.TAG");
    // Backup programs that know CACHEDIR.TAG pass over a folder that holds it. A first run must
    // not write one, and a later start has to remove one that it finds.
    EXPECT_FALSE(QFile::exists(tag));
    app.stop();
    writeTextFile(tag, "Signature: 8a477f597d28d172789f06886806bc55\n"); // as an earlier version left it
    app.start();
    EXPECT_FALSE(QFile::exists(tag));
}

TEST(StartUp, AReadOnlyDataFolderIsNamedOnScreen)
{
    // File permissions do not bind the superuser, so the start would succeed and the test would
    // check nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into a read-only folder";
    AppDriver app(smallWorld());
    // The right to execute stays, because without it the folder could not be entered and its files
    // could not even be read.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    for (const bool firstRun : {false, true}) {
        app.stop();
        // The second round begins with an empty folder, in which the first run has to write,
        // whereas the first round finds the files of a finished one.
        if (firstRun) {
            QDir(app.storagePath()).removeRecursively();
            QDir().mkpath(app.storagePath());
        }
        QFile::setPermissions(app.storagePath(), readOnly);
        app.start();
        EXPECT_TRUE(app.texts().join(' ').contains("cannot be written")) << firstRun;
        // Gives the right to write back, which the next round needs to empty the folder and the
        // driver to remove it at the end.
        QFile::setPermissions(app.storagePath(), readOnly | QFile::WriteOwner);
    }
}

TEST(FirstRun, LeavesTheInstallationWholeWhenTheStorageFolderIsTheInstallation)
{
    const QTemporaryDir folder;
    createDatabase(folder.filePath("myDB.db"), "");
    writeTextFile(folder.filePath("assets/guide_EN.html"), "guide");
    QDir(folder.path()).mkpath("products");
    // Noted before the run: copying a file onto itself would first empty it, and the size would
    // then differ.
    const qint64 size = QFileInfo(folder.filePath("myDB.db")).size();

    // Installation and storage are the same folder here, so the source and the target of the
    // database's copy are one file.
    const Platform platform(
        std::make_unique<FakeDevice>(DeviceProfile{.installDir = folder.path(), .storageDir = folder.path()}),
        Clock::Mode::Manual);
    const Globals globals;
    EXPECT_EQ(Globals::initApp({}, "myDB.db"), "");
    EXPECT_EQ(QFileInfo(folder.filePath("myDB.db")).size(), size);
    // The guide is still copied, since it goes from the assets folder to the top of the storage
    // folder and so has a target of its own.
    EXPECT_TRUE(QFileInfo(folder.filePath("guide_EN.html")).isFile());
    EXPECT_FALSE(QFile::exists(folder.filePath("CACHEDIR.TAG"))) << "backups keep the installation";
}

TEST(FirstRun, ACopyThatFailsNamesTheSystemsReasonAndLeavesNothingHalfWritten)
{
    const QTemporaryDir folder;
    // Three megabytes against a limit of one make the copy fail in the middle, after a good part
    // has been written.
    writeTextFile(folder.filePath("install/myDB.db"), QString(3 << 20, 'x'));
    const Platform platform(std::make_unique<FakeDevice>(DeviceProfile{.installDir = folder.filePath("install"),
                                                                       .storageDir = folder.filePath("storage")}),
                            Clock::Mode::Manual);
    EXPECT_EQ(withFileSizeLimit(1 << 20,
                                [] {
                                    // The comparison is made in the child and its outcome returned
                                    // as the exit status. strerror gives the text of the system's
                                    // own reason, here that of a file grown too large.
                                    const QString problem = Storage::copyFromInstallation("myDB.db");
                                    return problem.contains(std::strerror(EFBIG)) ? 0 : 1;
                                }),
              0)
        << "the problem names the system's reason";
    EXPECT_EQ(QDir(folder.filePath("storage")).entryList(QDir::Files), QStringList());
}

TEST(StartUp, ADamagedDatabaseIsCopiedAgainFromTheInstallation)
{
    AppDriver app(smallWorld());
    const QString file = app.storagePath("myDB.db");
    const QString original = app.installPath("myDB.db");
    // Four ways to lose a database: text in its place, an empty file, the second half gone, and no
    // file at all. They are functions and not done at once, because each may run only after the
    // application has stopped.
    const std::function<void()> mishaps[] = {
        [&] { writeTextFile(file, "This is no database, although it is long enough to pass for one."); },
        [&] { writeTextFile(file, ""); },
        [&] {
            QFile database(file);
            database.resize(database.size() / 2);
        },
        [&] { QFile::remove(file); },
    };
    for (const auto &mishap : mishaps) {
        app.stop();
        mishap();
        const LogRecorder log;
        app.start();
        EXPECT_TRUE(app.has<HomeView>());
        // The comparison with the installed file also resets the stage for the next mishap, which
        // starts from a whole database again.
        EXPECT_EQ(contents(file), contents(original));
        EXPECT_TRUE(log.has({file, "copied again"}));
    }
}

TEST(StartUp, ADatabaseThatLacksWhatTheApplicationReadsIsCopiedAgain)
{
    AppDriver app(smallWorld());
    const QString file = app.storagePath("myDB.db");
    const QString original = app.installPath("myDB.db");
    // Gives back a function that makes the change later, once the application has stopped. The
    // inner capture copies the statements, since the list passed in is a temporary that would be
    // gone by then.
    const auto change = [&](const QStringList &statements) { return [=] { changeDatabase(file, statements); }; };
    const std::pair<std::function<void()>, const char *> damages[] = {
        {change({"DROP TABLE COUNTRIES"}), "no such table: COUNTRIES"},
        {change({"DROP TABLE TRANSLATIONS"}), "no such table: TRANSLATIONS"},
        {change({"DELETE FROM COUNTRIES"}), "no row in COUNTRIES"},
        {change({"ALTER TABLE COUNTRIES DROP COLUMN isRatr"}), "no such column: isRatr in COUNTRIES"},
        {[&] {
             // This database is sound in itself but belongs to something else: it has one table
             // that the application does not use. The first table found missing in it is
             // LANGUAGES.
             QFile::remove(file);
             changeDatabase(file, {"CREATE TABLE notes (line TEXT)", "INSERT INTO notes VALUES ('x')"});
         },
         "no such table: LANGUAGES"},
    };
    for (const auto &[damage, cause] : damages) {
        app.stop();
        damage();
        const LogRecorder log;
        app.start();
        EXPECT_TRUE(app.has<HomeView>()) << cause;
        EXPECT_EQ(contents(file), contents(original));
        // The log has to name the file, the exact cause and the remedy in one record, so that the
        // cause can be told from those of the other cases.
        EXPECT_TRUE(log.has({file, cause, "copied again"})) << cause;
    }
}

TEST(StartUp, AnUnusableDatabaseIsNamedOnScreenAndQuittingSaysSo)
{
    AppDriver app(smallWorld());
    const QString file = app.storagePath("myDB.db");
    const QString original = app.installPath("myDB.db");
    for (const bool byBackKey : {false, true}) {
        app.stop();
        // The stored database is missing and the installed one is plain text, so there is nothing
        // left to copy from. The message has to name both files.
        QFile::remove(file);
        writeTextFile(original, "Neither is this a database.");
        app.start();
        const QString message = app.texts().join(' ');
        EXPECT_TRUE(message.contains(file) && message.contains(original)) << message.toStdString();
        EXPECT_FALSE(QFile::exists(file)) << "a missing file is never created";
        // The view offers two ways out, the back key and the button, and both must end with status
        // 1, so that whoever started the program learns of the failure.
        byBackKey ? app.back() : app.tapText("Quit");
        EXPECT_EQ(app.device().exitStatus, 1);
    }

    app.stop();
    writeTextFile(file, "");
    // The installed file is now a real database with its tables but without rows, so copying it
    // again does not help either. A new one is made only if the old file could be removed.
    QFile::remove(original) ? createDatabase(original, "") : void();
    app.start();
    EXPECT_TRUE(app.texts().join(' ').contains("holds no row in COUNTRIES"));
}

TEST(StartUp, ALongPathIsCutInItsMiddleToShowTheCauseAndQuitAlwaysShows)
{
    const QTemporaryDir root;
    QString storage = root.path();
    // Each folder name has 120 letters, which a file system takes, and the loop stops at the first
    // path of 1655 characters or more. Such a path cannot be shown whole on any of the four
    // layouts below.
    while (storage.size() < 1655)
        storage += '/' + QString(120, 'd');
    ASSERT_TRUE(QDir().mkpath(storage));
    const QString title = "PANE PILOT CANNOT START";
    for (const Layout &layout : {AndroidTablet, IosTablet, AndroidPhone, IosPhone}) {
        SCOPED_TRACE(layout.name().toStdString());
        AppDriver app({.layout = layout, .database = "DROP TABLE LANGUAGES", .storage = storage});
        ASSERT_TRUE(app.has<StartupProblemView>());
        const QRectF screen(QPointF(), app.stage().size());
        // Checks two opposite corners in stage coordinates, so a label that begins on the screen
        // and runs off its edge does not count as shown.
        const auto onScreen = [&](const DisplayObject *object) {
            const QRectF bounds = object->bounds();
            return screen.contains(object->mapToStage(bounds.topLeft()))
                && screen.contains(object->mapToStage(bounds.bottomRight()));
        };
        const QList<MobileText *> labels = app.findAll<MobileText>();
        ASSERT_TRUE(std::ranges::any_of(labels, [&](const MobileText *label) {
            return label->shownTexts() == QStringList(title) && onScreen(label);
        }));
        ASSERT_TRUE(std::ranges::any_of(labels, [&](const MobileText *label) {
            // Line breaks are taken out first, as the message is wrapped at places that depend on
            // the layout. What remains must keep its beginning, the end of the path after the
            // ellipsis, and the cause at the very end.
            const QString shown = label->shownTexts().value(0).remove('\n');
            return shown.startsWith("The database /") && shown.contains(QRegularExpression("\u2026d+/myDB.db cannot"))
                && shown.endsWith(": no such table: LANGUAGES.") && onScreen(label);
        }));
        EXPECT_TRUE(onScreen(app.find<ToggleButton>()));
        app.tapText("Quit");
        EXPECT_EQ(app.device().exitStatus, 1);
    }
}

TEST(Rotation, ATabletStartsLockedToLandscapeAndAPhoneNeverTurns)
{
    {
        AppDriver app(smallWorld({{800, 1280}, 160}));
        // Turning the device alone leaves the stage at 1280 by 800, since a tablet begins locked
        // to landscape. After rotate and disableRotation the stage is portrait, and another turn
        // changes nothing: 1600 by 2560 application units are the 800 by 1280 pixels at a factor
        // of one half.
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
        // Both layouts get the same system settings, which switch the locator off and give an
        // address. On Android neither may have an effect.
        setup.systemSettings = "locator_preference=false\naddress_preference=12, Quay Street\n";
        const AppDriver app(setup);
        EXPECT_EQ(app.shows("Find an installer"), !layout.ios);
        EXPECT_EQ(Globals::dealerSettings().dealerAddress, layout.ios ? "12, Quay Street" : "");
        // The stored switch stays on for iOS too: the system's setting overrides it for the run
        // and is not written into the store.
        EXPECT_TRUE(Globals::sharedData().value("showDealerLocator").toBool());
    }
}

TEST(Online, OnIosFollowsAProbeAfterEachNetworkChange)
{
    // The server answers 503, yet the application counts as online until the network changes, as
    // it is the change that sends a probe.
    WebServer server([](const auto &) { return WebServer::Answer{503}; });
    AppSetup setup = smallWorld(IosPhone);
    setup.config = {{Config::OnlineTestAddress, "http://" + server.host()}};
    AppDriver app(setup);
    EXPECT_TRUE(Globals::online());

    emit app.device().networkChanged();
    EXPECT_TRUE(waitUntil([] { return !Globals::online(); }));
    // Without a handler the server gives its usual answer, and the next probe brings the state
    // back to online. The result arrives later, hence the waiting.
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
    // The label holds characters that would break a query apart if they were not encoded: &
    // becomes %26, = becomes %3D and + becomes %2B. The value 0 is sent because it was given,
    // while the event before it carries neither label nor value.
    Globals::trackEvent("A", "B", "é&=+", 0);

    // Three requests are due: the page hit of the start and the two events. They may arrive in any
    // order, so they are compared without one.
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
    // The part before "&" is the heading, and its sign is turned: "90&3" gives -90. An empty part
    // counts as 0, and a text that is no number gives NaN. NaN is unequal to itself, so the
    // matcher has to be the one that accepts it.
    for (const auto &[text, azimuth] : {std::pair{"north", qQNaN()}, {"123.5", -123.5}, {"&3", 0.0}, {"90&3", -90.0}}) {
        emit sensor.reading(text);
        EXPECT_THAT(CompassAndroid::azimuth(), testing::NanSensitiveDoubleEq(azimuth)) << text;
    }

    // In the background the sensor is let go, and on return it is registered again because the
    // compass is still wanted. After the home screen has been shown it no longer is, so the same
    // signal registers nothing.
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
    // Equal cache keys mean that both calls share one picture in memory and that it was not
    // decoded twice.
    EXPECT_EQ(Images::getImage("TabletBG").cacheKey(), Images::getImage("TabletBG").cacheKey());
    EXPECT_GT(Images_smart::getImage("SimpleBG").width(), 1);
    // Keys are matched exactly: an empty one, one in the wrong case, one of the other registry and
    // one with a path all miss. The answer is one opaque white pixel and not a null picture, so
    // callers can draw it without a check.
    for (const char *key : {"", "tabletbg", "SimpleBG", "../phone/SimpleBG"}) {
        const QImage blank = Images::getImage(key);
        EXPECT_EQ(blank.size(), QSize(1, 1)) << key;
        EXPECT_EQ(blank.pixel(0, 0), 0xFFFFFFFF) << key;
    }
}

TEST(PictureRegistries, GiveAPictureDecodedAheadAsIfDecodedWhenAskedFor)
{
    // Two registries of the same folder are compared, one told of its pictures beforehand and one
    // not, so that neither can answer from what the other holds.
    PictureRegistry ahead("tablet");
    PictureRegistry asked("tablet");
    for (const char *key : {"TabletBG", "HomeFooterBig", "NoSuchPicture"})
        ahead.decodeAhead(key);
    // Drops a picture that was asked for ahead, perhaps while it is being decoded. Asking for it
    // later has to decode it in the usual way.
    ahead.dropDecodedAhead("HomeFooterBig");
    for (const char *key : {"TabletBG", "HomeFooterBig", "NoSuchPicture"}) {
        const QImage picture = ahead.getImage(key);
        EXPECT_EQ(picture, asked.getImage(key)) << key;
        EXPECT_EQ(picture.format(), asked.getImage(key).format()) << key;
    }
    // The unknown key is listed once, although it was both announced ahead and asked for.
    EXPECT_EQ(ahead.missingKeys(), QStringList{"NoSuchPicture"});
}

TEST(StartUp, DecodesTheHomeBackgroundOfTheLastStartAheadAndMendsAWrongGuess)
{
    AppDriver app({.country = CountryId::Belgium});
    ASSERT_EQ(app.view(), "SplashView");
    const QString background = SplashView::backgroundKey();
    EXPECT_EQ(Globals::sharedData().value(StoreKey::HomeBackground), background);

    const QImage shown = app.grab();
    // Stored guesses are tried that name another picture, lead out of the folder or are 100,000
    // letters long. Each time the start has to draw the same picture as before and put the right
    // key back into the store for the next start.
    for (const QString &guess : {QString("SplashPortraitBG"), QString("../phone/BG"), QString(100'000, 'B')}) {
        Globals::sharedData().setValue(StoreKey::HomeBackground, guess);
        app.restart();
        EXPECT_EQ(Globals::sharedData().value(StoreKey::HomeBackground), background) << qPrintable(guess.left(20));
        EXPECT_EQ(app.grab(), shown) << qPrintable(guess.left(20));
    }
}

TEST(Configuration, NamesEachValueThatItCannotTakeOnALineOfItsOwn)
{
    const QString longValue = "intent://" + QString(300, 'a');
    // Each text is paired with a part of the message it must cause; ":2:" is the number of the
    // line in the file. Two cases pass the limits of host names: a label of 64 letters, where 63
    // are allowed, and a name of 51 * 5 + 3 = 258 characters, where 253 are.
    const QList<std::pair<QString, QString>> cases{
        {"[services]\nmapsHost=127.0.0.1:99999", ":2: services/mapsHost must be a host"},
        {"[services]\ngatewayHost=tools.example.org:0", "'tools.example.org:0'"},
        {"[services]\nlocatorHost=-", "services/locatorHost must be a host"},
        {"[services]\nlocatorHost=..", "services/locatorHost must be a host"},
        {"[services]\nlocatorHost=https://a..example.org", "services/locatorHost must be a host"},
        {"[services]\nonlineTestAddress=https://example.org:70000/", "services/onlineTestAddress"},
        {"[links]\nnoiseLabWebPage=file:///etc/passwd", "links/noiseLabWebPage must be an http or https address"},
        {"[links]\nprismIosStoreFR=intent://details#Intent;package=com.example;end", "links/prismIosStoreFR"},
        {"[links]\nenquiryAddress=a@example.org?attach=/etc/passwd", "links/enquiryAddress"},
        {"[services]\nmapsHost=a.example.org\n\nmapsHost=b.example.org",
         ":4: services/mapsHost is set again, after line 2"},
        {"[services]\nmapsHost", ":2: 'mapsHost' is neither"},
        {"[services]\nmapHost=example.org", "'services/mapHost' is not a setting"},
        {"[links]\nnoiseLabWebPage=" + longValue, "…'"},
        {"[services]\nmapsHost=[:::]", "services/mapsHost must be a host"},
        {"[services]\nmapsHost=999999999", "services/mapsHost must be a host"},
        {"[services]\nmapsHost=10.0.0.256", "services/mapsHost must be a host"},
        {"[services]\nmapsHost=a:0080", "services/mapsHost must be a host"},
        {"[services]\nmapsHost=" + QString(64, 'a') + ".org", "services/mapsHost must be a host"},
        {"[services]\nmapsHost=" + QString("abcd.").repeated(51) + "org", "services/mapsHost must be a host"},
        {"[links]\nenquiryAddress=a@example.org%3Fattach=/etc/passwd", "links/enquiryAddress"},
        {"[services]\nmapsHost=a.example.org\rgatewayHost=b.example.org", ":2: 'mapsHost=a.example.org?gateway"},
        {"[serv\x1b[2Jices]\nmaps\x1b]0;x\aHost=a", "'serv?[2Jices/maps?]0;x?Host' is not"},
        {"[links]\nnoiseLabWebPage=https://example.org/a\u2028b\u2029c", "'https://example.org/a?b?c'"},
    };
    const QTemporaryDir folder;
    const QString file = folder.filePath("config.ini");
    for (const auto &[text, named] : cases) {
        writeTextFile(file, text);
        const QString problem = Config().load(file);
        EXPECT_TRUE(problem.contains(named)) << text.toStdString() << " gives " << problem.toStdString();
        // Each of these files has one mistake and so must give one line, even if the value itself
        // contains a line break.
        EXPECT_FALSE(problem.contains('\n')) << problem.toStdString();
        // The path of the file is part of the message, so its length is allowed for. The value of
        // 309 characters would not fit into the 200 that remain unless it were cut.
        EXPECT_LT(problem.size(), file.size() + 200) << "a long value is cut";
        // Control characters and the Unicode separators of lines and paragraphs could change how a
        // terminal or a log shows the message; the cases above expect a question mark in their
        // place.
        static const QRegularExpression invisible(R"([\p{Cc}\p{Zl}\p{Zp}])");
        EXPECT_FALSE(problem.contains(invisible)) << problem.toStdString();
    }

    writeTextFile(file, "[services]\nmapsHost=:80\ngatewayHost=-\n[links]\nnoiseLabIosStore=file:///x\n");
    // Three values are wrong in two sections, and all three are reported at once: reading does not
    // stop at the first.
    EXPECT_EQ(Config().load(file).split('\n').size(), 3);
    writeTextFile(file, QString("garbage\n").repeated(1000));
    EXPECT_EQ(Config().load(file).split('\n').size(), 21) << "at most 20 lines, and how many more";
}

TEST(Configuration, TakesCommentsAndAByteOrderMark)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("config.ini");
    // Each line uses a form that has to be accepted: a byte order mark, Windows line ends, blanks
    // around key and value, hosts as IPv6 and IPv4 addresses, a label of exactly 63 letters, and a
    // quoted value whose comma and semicolon belong to it.
    writeTextFile(
        file,
        "\uFEFF# written by hand\r\n[services]\r\n; the maps\n  mapsHost = maps.example.org:8080  \n"
        "gatewayHost=[::1]:8080\nlocatorHost=192.168.0.1\nonlineTestAddress=http://"
            + QString(63, 'a')
            + ".example.org/\n"
              "[links]\nnoiseLabWebPage=\"https://example.org/a,b;c\"\nenquiryAddress=sales%2Bnl@example.org\n");
    Config config;
    EXPECT_EQ(config.load(file), "");
    // A host written without a scheme is reached by http here, and its port is kept.
    EXPECT_EQ(config.serviceUrl(Config::MapsHost, "/maps").toString(), "http://maps.example.org:8080/maps");
    EXPECT_EQ(config.value(Config::NoiseLabWebPage), "https://example.org/a,b;c");
}

TEST(CommandLine, IsCheckedBeforeTheDisplay)
{
    const QTemporaryDir folder;
    // Both values in this file are wrong, and the case that uses it expects both to be named in
    // one run.
    writeTextFile(folder.filePath("bad.ini"), "[services]\nmapsHost=127.0.0.1:99999\ngatewayHost=..\n");
    writeTextFile(folder.filePath("home/notes.txt"), "");
    // A folder with a settings file from an earlier run is accepted as a data folder, as is an
    // empty one. The folder with just notes.txt is refused, because it holds files that are not
    // the application's.
    writeTextFile(folder.filePath("earlier/nrvv2.ini"), "[General]\ninitv2_3=1\n");
    writeTextFile(folder.filePath("large.ini"), QString(300 * 1024, '#'));
    QDir(folder.path()).mkdir("empty");
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.filePath("fifo")).constData(), 0600), 0) << "which nobody writes to";
    // With these variables removed the program cannot find a display. Arguments that pass the
    // check then end in "no display" with status 1, while refused ones end with status 2 before a
    // display is looked for.
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        noDisplay.remove(variable);
    const struct
    {
        QStringList arguments;
        int status;
        QStringList named;
    } cases[] = {
        {{"--device", "watch"}, 2, {"--device"}},
        {{"--config", folder.filePath("bad.ini")}, 2, {"services/mapsHost", "services/gatewayHost"}},
        {{"--config", folder.filePath("large.ini")}, 2, {"large.ini", "larger than"}},
        {{"--config", "/dev/zero"}, 2, {"/dev/zero", "a device"}},
        {{"--config", folder.filePath("fifo")}, 2, {"fifo", "a pipe"}},
        {{"--config", folder.path()}, 2, {"a folder"}},
        {{"--config", folder.filePath("bad.ini"), "--heading", "\x1b[2J"}, 2, {"--heading", "'?[2J'"}},
        {{"--device", "phone", "--data-dir", folder.filePath("data")}, 1, {"no display"}},
        {{"--data-dir", folder.filePath("empty")}, 1, {"no display"}},
        {{"--data-dir", folder.filePath("earlier")}, 1, {"no display"}},
        {{"--data-dir", folder.filePath("home")}, 2, {"--data-dir", "home holds files"}},
        {{"--data-dir", folder.filePath("bad.ini")}, 2, {"--data-dir", "bad.ini is no folder"}},
    };
    for (const auto &each : cases) {
        QProcess program;
        program.setProcessEnvironment(noDisplay);
        program.start(builtInstallPath("../pane-pilot"), each.arguments);
        // The wait has a time limit, so a program that kept reading /dev/zero or waited for a
        // writer on the pipe would fail here and not hang the test.
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), each.status) << each.arguments.join(' ').toStdString();
        const QString said = program.readAllStandardError();
        for (const QString &name : each.named)
            EXPECT_TRUE(said.contains(name)) << said.toStdString();
        // One argument contains an escape sequence that clears a terminal. It has to come back
        // with a question mark for the escape character, as the case expects.
        EXPECT_FALSE(said.contains('\x1b')) << said.toStdString();
    }
}

TEST(Configuration, TheSampleIsValid)
{
    Config config;
    // Loads the sample from the source tree, so a setting that is renamed or checked more strictly
    // makes this test fail until the sample follows.
    EXPECT_EQ(config.load(sourcePath("docs/sample-config.ini")), "");
    EXPECT_EQ(config.serviceUrl(Config::MapsHost, "/maps").toString(), "https://maps.example.org/maps");
}

} // namespace
