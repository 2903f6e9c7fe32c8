#include "Main.h"
#include "Options.h"
#include "platform/Platform.h"
#include "platform/display/Stage.h"
#include "platform/web/WebView.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include <cstdio>

namespace {

constexpr int UsageError = 2;
constexpr int NoDisplay = 1;

/// Reads the command line before there is a display to fail on. Ends the process for --help and for a bad option.
Options readOptions(int argc, char *argv[])
{
    const QCoreApplication console(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Pane Pilot: which glazing suits each façade of a house, and what it saves.");
    parser.addHelpOption();
    Options::declare(parser);

    Options options;
    QString problem = parser.parse(QCoreApplication::arguments()) ? options.read(parser) : parser.errorText();
    if (problem.isEmpty() && !parser.positionalArguments().isEmpty())
        problem = "unexpected argument '" + parser.positionalArguments().first() + '\'';
    if (!problem.isEmpty()) {
        for (const QString &line : problem.split('\n'))
            std::fprintf(stderr, "pane-pilot: %s\n", qUtf8Printable(Config::printable(line)));
        std::exit(UsageError);
    }
    if (parser.isSet("help"))
        parser.showHelp();
    return options;
}

/// Qt would end the process with a message of its own.
void requireDisplay()
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return;
    }
    std::fputs("Pane Pilot has no display. Start it from a desktop, through 'ssh -X', or on a virtual display:\n"
               "install xvfb, then start it under 'xvfb-run -s \"-screen 0 1280x1280x24\"'.\n",
               stderr);
    std::exit(NoDisplay);
}

/// Beside the program in a build tree, under share/ in an installation.
QString installationFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(program.filePath(QFileInfo(program, "install").isDir() ? "install" : "../share/pane-pilot"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName("pane-pilot");
    Options options = readOptions(argc, argv); // first: a bad option is named even where there is no display
    requireDisplay();

    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0"); // the application scales itself, from real pixels
    Stage::prepareProcess();
    WebView::prepareProcess();
    int programNameOnly = 1; // Qt would take --platform for the name of one of its plugins
    QGuiApplication application(programNameOnly, argv);
    QGuiApplication::setApplicationDisplayName("Pane Pilot");
    QGuiApplication::setDesktopFileName("pane-pilot");

    DeviceProfile &device = options.device;
    device.installDir = installationFolder();
    if (device.storageDir.isEmpty())
        device.storageDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (options.fullScreen) {
        device.screen = QGuiApplication::primaryScreen()->size();
        device.dpi = QGuiApplication::primaryScreen()->physicalDotsPerInch();
    }

    Platform platform(std::make_unique<Device>(device));
    Stage stage(device.screen);
    Main entry(stage, options.config);
    stage.show(options.fullScreen);
    return QGuiApplication::exec();
}
