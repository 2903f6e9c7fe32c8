#include "mobile/core/Config.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>

namespace {

/// Whether a value has the form of its key's kind.
using Test = bool (*)(const QString &);

struct Kind
{
    Test test;
    const char *description;
};

constexpr qsizetype ShownValueLength = 60;
/// Far more than every setting at its longest, with comments: what is larger is no configuration.
constexpr qint64 LargestFile = 256 * 1024;
/// A file of garbage would otherwise fill the terminal.
constexpr qsizetype MostProblemsShown = 20;
constexpr int HighestPort = 65535;
constexpr qsizetype LongestLabel = 63;
constexpr qsizetype LongestName = 253;

bool isPort(const QString &digits)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(R"([1-9]\d{0,4})"));
    return form.match(digits).hasMatch() && digits.toInt() <= HighestPort;
}

bool isIpv4Address(const QString &text)
{
    // Leading zeros are refused: some readers take them for octal.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(R"((?:(?:0|[1-9]\d{0,2})\.){3}(?:0|[1-9]\d{0,2}))"));
    return form.match(text).hasMatch()
        && std::ranges::all_of(text.split('.'), [](const QString &part) { return part.toInt() <= 255; });
}

/// Dot-separated labels of letters, digits and inner hyphens, at most 63 characters each and 253 in all. A name
/// of digits alone would be taken for an address.
bool isHostName(const QString &text)
{
    static const QRegularExpression label(
        QRegularExpression::anchoredPattern("[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"));
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(R"(\d+)"));
    const QStringList labels = text.split('.');
    return text.size() <= LongestName && !digits.match(labels.last()).hasMatch()
        && std::ranges::all_of(
               labels, [](const QString &each) { return each.size() <= LongestLabel && label.match(each).hasMatch(); });
}

bool isIpv6Address(const QString &text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(R"([\da-fA-F:.]+)"));
    return form.match(text).hasMatch() && QHostAddress(text).protocol() == QAbstractSocket::IPv6Protocol;
}

/// A host, with a port where one is given: NAME, IPv4 or [IPv6], then :PORT.
bool isAuthority(const QString &text)
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(R"((?:\[([^\]]*)\]|([^:\[\]]+))(?::(.*))?)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch() || (match.hasCaptured(3) && !isPort(match.captured(3))))
        return false;
    return match.hasCaptured(1) ? isIpv6Address(match.captured(1))
                                : isIpv4Address(match.captured(2)) || isHostName(match.captured(2));
}

bool isHost(const QString &text)
{
    static const QRegularExpression scheme("^https?://");
    return isAuthority(QString(text).remove(scheme));
}

bool isWebAddress(const QString &text)
{
    // Then a path, a query or a fragment, without blanks, separators or invisible characters.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(R"(https?://([^/?#]*)(?:[/?#][^\s\p{Z}\p{C}]*)?)"));
    const QRegularExpressionMatch match = form.match(text);
    return match.hasMatch() && isAuthority(match.captured(1));
}

bool isMailAddress(const QString &text)
{
    // It is written after "mailto:", where a question mark would add headers or attachments, and where a mail
    // program decodes what is percent-encoded: so it is checked decoded, and what decodes further is refused.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(R"([^\s\p{Z}\p{C}@?&#%]+@[^\s\p{Z}\p{C}@?&#%]+)"));
    return form.match(QUrl::fromPercentEncoding(text.toUtf8())).hasMatch();
}

bool isIdentifier(const QString &text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(R"([\w-]+)"));
    return form.match(text).hasMatch();
}

constexpr Kind Host{isHost, "a host, such as example.org:8080, with a port from 1 to 65535"};
constexpr Kind WebAddress{isWebAddress, "an http or https address"};
constexpr Kind MailAddress{isMailAddress, "a mail address"};
constexpr Kind Identifier{isIdentifier, "an identifier"};

const QHash<QString, Kind> Kinds{
    {Config::GatewayHost, Host},
    {Config::MapsHost, Host},
    {Config::LocatorHost, Host},
    {Config::OnlineTestAddress, WebAddress},
    {Config::PushSenderId, Identifier},
    {Config::AnalyticsAddress, WebAddress},
    {Config::AnalyticsPropertyId, Identifier},
    {Config::EnquiryAddress, MailAddress},
    {Config::NoiseLabWebPage, WebAddress},
    {Config::NoiseLabIosStore, WebAddress},
    {Config::NoiseLabAndroidStoreIT, WebAddress},
    {Config::NoiseLabAndroidStoreSP, WebAddress},
    {Config::NoiseLabAndroidStorePT, WebAddress},
    {Config::NoiseLabAndroidStoreFR, WebAddress},
    {Config::AtelierGlassIosStoreUS, WebAddress},
    {Config::AtelierGlassAndroidStore, WebAddress},
    {Config::AtelierGlassIosStoreFR, WebAddress},
    {Config::PrismIosStoreFR, WebAddress},
};

/// A text from the file as it may stand in a message: on one line, and not endless.
QString shown(const QString &text)
{
    const QString line = Config::printable(text);
    return '\'' + (line.size() > ShownValueLength ? line.first(ShownValueLength) + "…" : line) + '\'';
}

/// A value as written, less the quotes that let it hold a comma, a semicolon or blanks at its ends.
QString unquoted(const QString &value)
{
    if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"'))
        return value;
    QString text;
    for (qsizetype i = 1; i < value.size() - 1; ++i) {
        if (value[i] == '\\' && i + 1 < value.size() - 1)
            ++i;
        text += value[i];
    }
    return text;
}

} // namespace

QString Config::load(const QString &file)
{
    const QString name = printable(file);
    // Opening a pipe or a device for reading may wait for a writer that never comes.
    if (const QFileInfo info(file); info.exists() && !info.isFile())
        return name + ": is " + (info.isDir() ? "a folder" : "a pipe, a socket or a device") + ", not a file";
    QFile ini(file);
    if (!ini.open(QIODevice::ReadOnly))
        return name + ": cannot be read: " + ini.errorString();
    const QByteArray bytes = ini.read(LargestFile + 1);
    if (ini.error() != QFileDevice::NoError)
        return name + ": cannot be read: " + ini.errorString();
    if (bytes.size() > LargestFile)
        return name + QString(": is larger than %1 kB, which no configuration is").arg(LargestFile / 1024);
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);

    QStringList problems;
    QHash<QString, int> lineOfKey;
    QString section;
    const QStringList lines = text.split('\n');
    for (int number = 1; number <= lines.size(); ++number) {
        const QString line = lines[number - 1].trimmed(); // and so less the carriage return of a Windows line end
        const QString where = QString("%1:%2: ").arg(name).arg(number);
        if (line.contains('\r')) {
            problems << where + shown(line) + " holds a carriage return, which only ends a line";
            continue;
        }
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.sliced(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 1) {
            problems << where + shown(line) + " is neither a [section], a key=value nor a comment";
            continue;
        }
        const QString key =
            (section.isEmpty() || section == "General" ? QString() : section + '/') + line.first(equals).trimmed();
        if (const int earlier = lineOfKey.value(key)) {
            problems << where + printable(key) + " is set again, after line " + QString::number(earlier);
            continue;
        }
        lineOfKey.insert(key, number);
        if (const QString problem = set(key, unquoted(line.sliced(equals + 1).trimmed())); !problem.isEmpty())
            problems << where + problem;
    }
    if (problems.size() > MostProblemsShown) {
        const qsizetype more = problems.size() - MostProblemsShown;
        problems.resize(MostProblemsShown);
        problems << QString("%1: and %2 more lines that cannot be taken").arg(name).arg(more);
    }
    return problems.join('\n');
}

QString Config::set(const QString &key, const QString &value)
{
    const auto kind = Kinds.constFind(key);
    if (kind == Kinds.cend())
        return shown(key) + " is not a setting";
    if (!value.isEmpty() && !kind->test(value))
        return key + " must be " + kind->description + ", not " + shown(value);
    m_values.insert(key, value);
    return {};
}

QString Config::printable(const QString &text)
{
    // Control bytes would reach the terminal, and line and paragraph separators would break the line.
    static const QRegularExpression invisible(R"([\p{Cc}\p{Cf}\p{Zl}\p{Zp}])");
    return QString(text).replace(invisible, "?");
}

QUrl Config::serviceUrl(const QString &hostKey, const QString &path) const
{
    const QString host = value(hostKey);
    if (host.isEmpty())
        return {};
    return {(host.contains("://") ? host : "http://" + host) + path};
}
