#pragma once

#include <QHash>
#include <QUrl>

/// The hosts, addresses and identifiers of one installation, read from an INI file.
/// None is built in: an unset host behaves as an unreachable one.
class Config
{
public:
    /// Returns a line for each value that it cannot take, naming the file, line, key and value; or the empty text.
    /// Comments start with "#" or ";"; a key may stand only once.
    QString load(const QString &file);
    /// The same for one value; `key` is "section/name".
    QString set(const QString &key, const QString &value);

    /// `text` with every character that a terminal would act on, or not show, replaced by "?".
    static QString printable(const QString &text);

    QString value(const QString &key) const { return m_values.value(key); }
    /// `path` on the service whose host is set under `hostKey`; empty when it is not set.
    QUrl serviceUrl(const QString &hostKey, const QString &path) const;

    static constexpr char GatewayHost[] = "services/gatewayHost";
    static constexpr char MapsHost[] = "services/mapsHost";
    static constexpr char LocatorHost[] = "services/locatorHost";
    static constexpr char OnlineTestAddress[] = "services/onlineTestAddress";
    static constexpr char PushSenderId[] = "services/pushSenderId";
    static constexpr char AnalyticsAddress[] = "analytics/address";
    static constexpr char AnalyticsPropertyId[] = "analytics/propertyId";

    static constexpr char EnquiryAddress[] = "links/enquiryAddress";
    static constexpr char NoiseLabWebPage[] = "links/noiseLabWebPage";
    static constexpr char NoiseLabIosStore[] = "links/noiseLabIosStore";
    static constexpr char NoiseLabAndroidStoreIT[] = "links/noiseLabAndroidStoreIT";
    static constexpr char NoiseLabAndroidStoreSP[] = "links/noiseLabAndroidStoreSP";
    static constexpr char NoiseLabAndroidStorePT[] = "links/noiseLabAndroidStorePT";
    static constexpr char NoiseLabAndroidStoreFR[] = "links/noiseLabAndroidStoreFR";
    static constexpr char AtelierGlassIosStoreUS[] = "links/atelierGlassIosStoreUS";
    static constexpr char AtelierGlassAndroidStore[] = "links/atelierGlassAndroidStore";
    static constexpr char AtelierGlassIosStoreFR[] = "links/atelierGlassIosStoreFR";
    static constexpr char PrismIosStoreFR[] = "links/prismIosStoreFR";

private:
    QHash<QString, QString> m_values;
};
