// Writes a PNG of every screen and popup in every layout. Fails when one cannot be reached or lacks a picture.

#include "Images.h"
#include "Images_smart.h"
#include "scenes/Gallery.h"
#include "support/LayoutOptions.h"
#include "support/WebServer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {

constexpr Milliseconds LongestAnimation = 1500ms;

struct Request
{
    QDir folder;
    QString language;
    QRegularExpression only;
    QString locatorHost;
};

bool shoot(const Scene &scene, const Layout &layout, bool turned, const Request &request)
{
    const QString ending = '-' + layout.name() + (layout.isPhone() || turned ? "-portrait" : "-landscape");
    if (!(scene.devices & (layout.isPhone() ? Scene::Phone : Scene::Tablet))
        || !(scene.name + ending).contains(request.only))
        return true;

    AppSetup setup = scene.setup;
    setup.layout = layout;
    setup.config.insert(Config::LocatorHost, request.locatorHost);
    if (setup.language.isEmpty())
        setup.language = request.language;
    try {
        AppDriver app(setup);
        if (turned)
            app.rotate();
        if (scene.reach)
            scene.reach(app);
        app.advance(LongestAnimation);

        // The screen that is named may be there as its twin.
        QString name = scene.name;
        if (const QString named = name.section('-', 0, 0); named.endsWith("View") && !app.view().isEmpty())
            name.replace(0, named.size(), app.view());
        return app.grab().save(request.folder.filePath(name + ending + ".png"), "PNG", 80);
    } catch (const std::runtime_error &error) {
        qCritical().noquote() << scene.name + ending << "cannot be reached:" << error.what();
        return false;
    }
}

QList<Layout> layoutsFor(const QCommandLineParser &parser)
{
    if (!parser.isSet("screen"))
        return {AndroidTablet, IosTablet, AndroidPhone, IosPhone};
    const Layout asked = layoutFrom(parser);
    return {{asked.screen, asked.dpi, false}, {asked.screen, asked.dpi, true}};
}

} // namespace

int main(int argc, char *argv[])
{
    prepareTestProcess();
    int programNameOnly = 1;
    QGuiApplication application(programNameOnly, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument("DIR", "Where the pictures go.");
    parser.addOptions(
        {{"language", "The language to show.", "CODE"}, {"only", "Only the pictures whose names match.", "REGEX"}});
    Options::declare(parser); // of which --screen counts
    parser.process(commandLine(argc, argv));
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const StandInServer standIns;
    const Request request{parser.positionalArguments().first(), parser.value("language"),
                          QRegularExpression(parser.value("only")), standIns.host()};
    request.folder.mkpath(".");
    bool complete = true;
    for (const Layout &layout : layoutsFor(parser)) {
        for (const Scene &scene : std::as_const(Scenes::all())) {
            complete &= shoot(scene, layout, false, request);
            if (!layout.isPhone())
                complete &= shoot(scene, layout, true, request);
        }
    }

    const QStringList missing = Images::registry().missingKeys() + Images_smart::registry().missingKeys();
    if (!missing.isEmpty())
        qCritical().noquote() << "Pictures that were asked for in vain:" << missing.join(", ");
    return complete && missing.isEmpty() ? 0 : 1;
}
