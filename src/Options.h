#pragma once

#include "mobile/core/Config.h"
#include "platform/device/Device.h"

class QCommandLineParser;

/// What the command line asks for: the device that the window stands for, and the configuration.
struct Options
{
    DeviceProfile device;
    Config config;
    bool fullScreen = false;

    static void declare(QCommandLineParser &parser);
    /// Returns a line for each bad option or configuration value, naming it, or the empty text.
    QString read(const QCommandLineParser &parser);
};
