#pragma once

#include "Options.h"
#include "support/AppDriver.h"
#include "support/TestEnvironment.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <optional>

/// The layout that the application's own device options (Options::declare) ask a test program for.
inline Layout layoutFrom(const QCommandLineParser &parser)
{
    Options options;
    if (const QString problem = options.read(parser); !problem.isEmpty())
        qFatal("%s", qPrintable(problem));
    return {options.device.screen, options.device.dpi, options.device.system == DeviceProfile::System::Ios};
}

/// The screen that the device options ask for, on both platforms; none when they ask for none.
inline std::optional<QList<Layout>> askedLayouts(const QCommandLineParser &parser)
{
    if (!parser.isSet("screen"))
        return {};
    const Layout asked = layoutFrom(parser);
    return QList<Layout>{{asked.screen, asked.dpi, false}, {asked.screen, asked.dpi, true}};
}

/// The application object of a test program that takes the application's device options beside its own. Qt is
/// given the program's name only, since it would take --platform for the name of one of its plugins.
class DeviceOptionsProgram
{
public:
    DeviceOptionsProgram(int argc, char *argv[])
        : m_argc(argc)
        , m_argv(argv)
    {
    }

    /// Declares the device options beside the program's own on `parser`, and reads the command line.
    void readOptions(QCommandLineParser &parser) const
    {
        Options::declare(parser);
        QStringList arguments;
        for (int index = 0; index < m_argc; ++index)
            arguments << QString::fromLocal8Bit(m_argv[index]);
        parser.process(arguments);
    }

private:
    /// Comes first, since the process must be prepared before the application object is made.
    struct Prepared
    {
        Prepared() { prepareTestProcess(); }
    } m_prepared;
    int m_argc;
    char **m_argv;
    int m_programNameOnly = 1;
    QGuiApplication m_application{m_programNameOnly, m_argv};
};
