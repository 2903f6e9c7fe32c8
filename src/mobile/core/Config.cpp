#include "mobile/core/Config.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace {

struct Kind
{
    const char *pattern;
    const char *description;
};

constexpr Kind Host{R"((https?://)?([\w.-]+|\[[\da-fA-F:]+\])(:\d{1,5})?)", "a host, such as example.org:8080"};
constexpr Kind WebAddress{R"(https?://[^\s/]\S*)", "an http or https address"};
constexpr Kind Link{R"([a-z][\w+.-]*://\S+)", "an address"};
constexpr Kind MailAddress{R"([^\s@]+@[^\s@]+)", "a mail address"};
constexpr Kind Identifier{R"([\w-]+)", "an identifier"};

const QHash<QString, Kind> Kinds{
    {Config::GatewayHost, Host},
    {Config::MapsHost, Host},
    {Config::LocatorHost, Host},
    {Config::OnlineTestAddress, WebAddress},
    {Config::PushSenderId, Identifier},
    {Config::AnalyticsAddress, WebAddress},
    {Config::AnalyticsPropertyId, Identifier},
    {Config::EnquiryAddress, MailAddress},
    {Config::NoiseLabWebPage, Link},
    {Config::NoiseLabIosStore, Link},
    {Config::NoiseLabAndroidStoreIT, Link},
    {Config::NoiseLabAndroidStoreSP, Link},
    {Config::NoiseLabAndroidStorePT, Link},
    {Config::NoiseLabAndroidStoreFR, Link},
    {Config::AtelierGlassIosStoreUS, Link},
    {Config::AtelierGlassAndroidStore, Link},
    {Config::AtelierGlassIosStoreFR, Link},
    {Config::PrismIosStoreFR, Link},
};

} // namespace

QString Config::load(const QString &file)
{
    if (const QFileInfo info(file); !info.isFile() || !info.isReadable())
        return file + ": cannot be read";
    const QSettings ini(file, QSettings::IniFormat);
    const QStringList keys = ini.allKeys();
    if (ini.status() != QSettings::NoError)
        return file + ": not an INI file";
    for (const QString &key : keys) {
        if (const QString problem = set(key, ini.value(key).toStringList().join(',')); !problem.isEmpty())
            return file + ": " + problem;
    }
    return {};
}

QString Config::set(const QString &key, const QString &value)
{
    const auto kind = Kinds.constFind(key);
    if (kind == Kinds.cend())
        return key + " is not a setting";
    const QRegularExpression form(QRegularExpression::anchoredPattern(kind->pattern));
    if (!value.isEmpty() && !form.match(value).hasMatch())
        return key + " must be " + kind->description;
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
