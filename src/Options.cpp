/*
 * Turns the command line into a device profile, a configuration and a full-screen flag. One table
 * drives both halves: declare() registers its rows with the parser, and read() calls the reader of
 * each row whose option was given. A reader writes straight into the Options and returns false for
 * a value it refuses. read() gathers all problems instead of stopping at the first, so after a
 * non-empty result the fields may hold refused values.
 */
#include "Options.h"

#include "mobile/core/Globals.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace {

/// Applies an option's value; false for one that it cannot take.
using Reader = bool (*)(Options &, const QString &);

struct Option
{
    const char *name;
    const char *form;
    const char *help;
    Reader read;
};

bool readScreen(Options &options, const QString &value)
{
    // Sides run from 100 to 9999 and the density from 10 to 999, without leading zeros. Without a
    // match the captures are empty and the numbers below become 0, so only the return value tells
    // whether the profile is usable.
    static const QRegularExpression form(R"(^([1-9]\d{2,3})x([1-9]\d{2,3})@([1-9]\d{1,2})$)");
    const QRegularExpressionMatch match = form.match(value);
    options.device.screen = {match.captured(1).toInt(), match.captured(2).toInt()};
    options.device.dpi = match.captured(3).toInt();
    return match.hasMatch();
}

bool readDevice(Options &options, const QString &value)
{
    // An unknown name yields an empty text, which the pattern in readScreen() refuses.
    const QHash<QString, QString> screens{{"tablet", "1024x768@132"}, {"phone", "480x800@240"}};
    return readScreen(options, screens.value(value));
}

bool readPlatform(Options &options, const QString &value)
{
    options.device.system = value == "ios" ? DeviceProfile::System::Ios : DeviceProfile::System::Android;
    return value == "ios" || value == "android";
}

std::optional<double> degrees(const QString &text, double limit)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber && std::abs(value) <= limit ? std::optional(value) : std::nullopt;
}

bool readPosition(Options &options, const QString &value)
{
    // The second part is everything after the first comma: "48,11,5" leaves "11,5", which is no
    // number, and "48" leaves nothing. Both are refused.
    const auto latitude = degrees(value.section(',', 0, 0), 90);
    const auto longitude = degrees(value.section(',', 1), 180);
    if (latitude && longitude)
        options.device.position = {*latitude, *longitude};
    return latitude && longitude;
}

bool readHeading(Options &options, const QString &value)
{
    options.device.heading = degrees(value, 360);
    return options.device.heading.has_value();
}

bool readSystemSettings(Options &options, const QString &value)
{
    options.device.systemSettingsFile = value;
    return QFileInfo(value).isFile();
}

bool readDataDir(Options &options, const QString &value)
{
    options.device.storageDir = value;
    return !value.isEmpty();
}

// A later one overrides an earlier one.
constexpr Option DeviceOptions[] = {
    {"device", "tablet|phone", "A 1024x768 screen at 132 dpi (default), or 480x800 at 240 dpi.", readDevice},
    {"screen", "WxH@DPI", "Any other screen.", readScreen},
    {"platform", "android|ios", "Whose behaviour to show (default: android).", readPlatform},
    {"system-settings", "FILE", "An INI file that stands for the iOS settings page.", readSystemSettings},
    {"position", "LAT,LON", "Stands for a position sensor.", readPosition},
    {"heading", "DEG", "Stands for a compass.", readHeading},
    {"data-dir", "DIR", "The private storage folder: a new or empty one, or one used before.", readDataDir},
};

} // namespace

void Options::declare(QCommandLineParser &parser)
{
    for (const Option &option : DeviceOptions)
        parser.addOption({option.name, option.help, option.form});
    parser.addOption({"fullscreen", "Use the real screen."});
    parser.addOption({"config", "The INI file of hosts, addresses and identifiers.", "FILE"});
}

QString Options::read(const QCommandLineParser &parser)
{
    QStringList problems;
    // Rows are applied in table order, not in the order typed: with "--screen 800x600@160 --device
    // phone" the screen is still 800x600, because its row comes after the device's.
    for (const Option &option : DeviceOptions) {
        if (parser.isSet(option.name) && !option.read(*this, parser.value(option.name)))
            problems << QString("--%1 takes %2, not '%3'")
                            .arg(option.name, option.form, Config::printable(parser.value(option.name)));
    }
    if (const QString folder = parser.value("data-dir"); !folder.isEmpty()) {
        if (const QString problem = Storage::problemWithFolder(folder, SettingsStore::fileName(Globals::SettingsName));
            !problem.isEmpty())
            problems << "--data-dir: " + Config::printable(problem);
    }
    fullScreen = parser.isSet("fullscreen");
    if (parser.isSet("config"))
        problems << config.load(parser.value("config"));
    // Drops the empty entry that config.load() adds when it has nothing to report; otherwise the
    // joined text could hold a blank line.
    problems.removeAll(QString());
    return problems.join('\n');
}
