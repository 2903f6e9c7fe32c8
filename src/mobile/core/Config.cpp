#include "mobile/core/Config.h"

#include <QFile>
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
constexpr int HighestPort = 65535;

bool isPort(const QString &digits)
{
    bool isNumber = false;
    const int port = digits.toInt(&isNumber);
    return isNumber && port >= 1 && port <= HighestPort;
}

// Names of dot-separated labels, each of letters, digits and inner hyphens; or an IPv6 address in brackets.
constexpr char HostPattern[] =
    R"(([A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*)"
    R"(|\[[\da-fA-F:.]+\])(?::(\d{1,5}))?)";

bool isHost(const QString &text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QString("(?:https?://)?") + HostPattern));
    const QRegularExpressionMatch match = form.match(text);
    return match.hasMatch() && (!match.hasCaptured(2) || isPort(match.captured(2)));
}

bool isWebAddress(const QString &text)
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QString("https?://") + HostPattern + R"((?:[/?#][^\s\p{Cc}]*)?)"));
    const QRegularExpressionMatch match = form.match(text);
    return match.hasMatch() && (!match.hasCaptured(2) || isPort(match.captured(2)));
}

bool isMailAddress(const QString &text)
{
    // It is written after "mailto:", where a question mark would add headers or attachments.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(R"([^\s\p{Cc}@?&#]+@[^\s\p{Cc}@?&#]+)"));
    return form.match(text).hasMatch();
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
    QString line = text;
    line.replace(QRegularExpression(R"(\p{Cc})"), "?");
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
    QFile ini(file);
    if (!ini.open(QIODevice::ReadOnly | QIODevice::Text))
        return file + ": cannot be read";
    QString text = QString::fromUtf8(ini.readAll());
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);

    QStringList problems;
    QHash<QString, int> lineOfKey;
    QString section;
    const QStringList lines = text.split('\n');
    for (int number = 1; number <= lines.size(); ++number) {
        const QString line = lines[number - 1].trimmed();
        const QString where = QString("%1:%2: ").arg(file).arg(number);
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
            problems << where + key + " is set again, after line " + QString::number(earlier);
            continue;
        }
        lineOfKey.insert(key, number);
        if (const QString problem = set(key, unquoted(line.sliced(equals + 1).trimmed())); !problem.isEmpty())
            problems << where + problem;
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

QUrl Config::serviceUrl(const QString &hostKey, const QString &path) const
{
    const QString host = value(hostKey);
    if (host.isEmpty())
        return {};
    return {(host.contains("://") ? host : "http://" + host) + path};
}
