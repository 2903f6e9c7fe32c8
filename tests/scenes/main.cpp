// Writes a PNG of every screen and popup in every layout. Fails when one cannot be reached or lacks a picture.
// With --check-text it also lists every text fault of each (see TextCheck.h), and fails when there is one.

#include "Images.h"
#include "Images_smart.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/view/Screens.h"
#include "scenes/Gallery.h"
#include "support/LayoutOptions.h"
#include "support/TextCheck.h"
#include "support/WebServer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr Milliseconds LongestAnimation = 1500ms;

struct Request
{
    std::optional<QDir> folder;
    bool checkText = false;
    QString language;
    QRegularExpression only;
    QString locatorHost;
};

struct Outcome
{
    bool complete = true;
    qsizetype scenes = 0;
    qsizetype textFaults = 0;
};

/// The name of the class that shows the screen named by its tablet class in a layout: its twin on a phone, and the
/// portrait location screen on a turned tablet. Other names stay as they are.
QString shownClass(const QString &named, bool phone, bool turned)
{
    const QList<Destination> screens = allScreens();
    const auto destination = [&](Screen screen) { return *std::ranges::find(screens, screen, &Destination::screen); };
    for (const Destination &screen : screens) {
        if (named != screen.tablet.name)
            continue;
        if (phone)
            return screen.phone.name ? screen.phone.name : named;
        return turned && screen.screen == Screen::Location ? destination(Screen::LocationPortrait).tablet.name : named;
    }
    return named;
}

void checkTexts(AppDriver &app, const QString &picture, Outcome &outcome)
{
    const QString where = picture + ' ' + ApplicationModel::language() + ' ';
    const QList<TextFault> faults = textFaults(app.stage());
    for (const TextFault &fault : faults)
        std::printf("%s\n", qPrintable(where + describe(fault)));
    std::fflush(stdout);
    outcome.textFaults += faults.size();
}

/// A storage folder for one scene after another, each as at a first start. It holds hard links to the pages that a
/// first start copies there from the installation: the start finds each in place, as in a storage folder that is the
/// installation's own, and copies none of the thousand files; the application only reads them. Whatever else a scene
/// leaves is removed before the next. Where a link cannot be made, the start copies the page.
class FirstStartStorage
{
public:
    FirstStartStorage()
    {
        for (const char *folder : {"assets", "products"}) {
            const fs::path source = QFile::encodeName(builtInstallPath(folder)).toStdString();
            std::error_code ignored;
            for (const fs::directory_entry &entry : fs::recursive_directory_iterator(source, ignored)) {
                const fs::path page = path() / entry.path().lexically_relative(source);
                if (entry.is_directory() ? fs::create_directories(page, ignored)
                                         : (fs::create_hard_link(entry.path(), page, ignored), !ignored))
                    m_pages.insert(page);
            }
        }
    }

    QString renewed()
    {
        std::error_code ignored;
        for (const fs::directory_entry &entry : fs::directory_iterator(path(), ignored)) {
            if (!m_pages.contains(entry.path()))
                fs::remove_all(entry.path(), ignored);
        }
        return m_folder.path();
    }

private:
    fs::path path() const { return QFile::encodeName(m_folder.path()).toStdString(); }

    QTemporaryDir m_folder;
    std::set<fs::path> m_pages;
};

void shoot(const Scene &scene, const Layout &layout, bool turned, const Request &request, Outcome &outcome)
{
    const QString ending = '-' + layout.name() + (layout.isPhone() || turned ? "-portrait" : "-landscape");
    QString name = scene.name;
    const QString named = name.section('-', 0, 0);
    name.replace(0, named.size(), shownClass(named, layout.isPhone(), turned));
    if (!(scene.devices & (layout.isPhone() ? Scene::Phone : Scene::Tablet)) || !(name + ending).contains(request.only))
        return;
    ++outcome.scenes;

    AppSetup setup = scene.setup;
    setup.layout = layout;
    setup.config.insert(Config::LocatorHost, request.locatorHost);
    if (setup.language.isEmpty())
        setup.language = request.language;
    if (setup.storage.isEmpty() && setup.database.isEmpty()) {
        static FirstStartStorage storage;
        setup.storage = storage.renewed();
    }
    try {
        AppDriver app(setup);
        if (turned)
            app.rotate();
        if (scene.reach)
            scene.reach(app);
        app.advance(LongestAnimation);

        if (const QString shown = app.view();
            named.endsWith("View") && !shown.isEmpty() && shown != name.section('-', 0, 0)) {
            qCritical().noquote() << name + ending << "shows" << shown;
            outcome.complete = false;
        }
        if (request.checkText)
            checkTexts(app, name + ending, outcome);
        if (request.folder)
            outcome.complete &= app.grab().save(request.folder->filePath(name + ending + ".png"), "PNG", 80);
    } catch (const std::runtime_error &error) {
        qCritical().noquote() << scene.name + ending << "cannot be reached:" << error.what();
        outcome.complete = false;
    }
}

QList<Layout> layoutsFor(const QCommandLineParser &parser)
{
    return askedLayouts(parser).value_or(QList{AndroidTablet, IosTablet, AndroidPhone, IosPhone});
}

} // namespace

int main(int argc, char *argv[])
{
    const DeviceOptionsProgram program(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument("DIR", "Where the pictures go; with --check-text, if any.", "[DIR]");
    parser.addOptions({{"language", "The language to show.", "CODE"},
                       {"only", "Only the pictures whose names, as they are written, match.", "REGEX"},
                       {"check-text", "Lists the text faults of every picture, and the count on the last line."}});
    program.readOptions(parser); // of which --screen counts
    const QStringList folders = parser.positionalArguments();
    Request request{.checkText = parser.isSet("check-text"),
                    .language = parser.value("language"),
                    .only = QRegularExpression(parser.value("only"))};
    if (folders.size() > 1 || (folders.isEmpty() && !request.checkText))
        parser.showHelp(2);
    if (!folders.isEmpty()) {
        request.folder.emplace(folders.first());
        request.folder->mkpath(".");
    }

    const StandInServer standIns;
    request.locatorHost = standIns.host();
    Outcome outcome;
    for (const Layout &layout : layoutsFor(parser)) {
        for (const Scene &scene : std::as_const(Scenes::all())) {
            shoot(scene, layout, false, request, outcome);
            if (!layout.isPhone())
                shoot(scene, layout, true, request, outcome);
        }
    }

    if (outcome.scenes == 0) {
        std::fprintf(stderr, "No picture's name matches \"%s\".\n", qPrintable(request.only.pattern()));
        return 2;
    }
    const QStringList missing = Images::registry().missingKeys() + Images_smart::registry().missingKeys();
    if (!missing.isEmpty())
        qCritical().noquote() << "Pictures that were asked for in vain:" << missing.join(", ");
    if (request.checkText) {
        const auto pictures = static_cast<long long>(outcome.scenes);
        std::printf("%lld %s checked\n", pictures, pictures == 1 ? "picture" : "pictures");
        std::printf("%lld text faults\n", static_cast<long long>(outcome.textFaults));
    }
    return outcome.complete && missing.isEmpty() && outcome.textFaults == 0 ? 0 : 1;
}
