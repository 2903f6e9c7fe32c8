#pragma once

#include "Options.h"
#include "support/AppDriver.h"

/// The layout that the application's own device options (Options::declare) ask a test program for.
inline Layout layoutFrom(const QCommandLineParser &parser)
{
    Options options;
    if (const QString problem = options.read(parser); !problem.isEmpty())
        qFatal("%s", qPrintable(problem));
    return {options.device.screen, options.device.dpi, options.device.system == DeviceProfile::System::Ios};
}
