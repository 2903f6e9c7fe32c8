#pragma once

#include "mobile/core/Config.h"
#include "mobile/core/DealerSettings.h"
#include "mobile/core/ScreenMetrics.h"
#include "platform/base/Lifetime.h"
#include "platform/base/SoleInstance.h"
#include "platform/device/Storage.h"

#include <QPointF>

class CompassAndroid;
class Stage;
class Tracker;

/// The keys of the settings store besides the reseller settings, which are kept under their fields' names.
namespace StoreKey {
inline constexpr char FirstRun[] = "initv2_3"; ///< 1 once the first run has completed
inline constexpr char Version[] = "version";
inline constexpr char Language[] = "currentLanguage";
inline constexpr char Country[] = "currentCountry";
inline constexpr char Region[] = "currentRegion";
inline constexpr char City[] = "currentCity";
/// The picture behind the home at the last start, which the next one decodes before it knows the location.
inline constexpr char HomeBackground[] = "homeBackground";
} // namespace StoreKey

/// The analytics category of everything that the user taps.
inline constexpr char ButtonClick[] = "BUTTON CLICK";

/// The services that every other part reads: the display's size in design units, the device class,
/// the online test, analytics, the configuration, the reseller settings and the settings store.
class Globals : public QObject, public SoleInstance<Globals>
{
    Q_OBJECT

public:
    explicit Globals(Config config = {});
    ~Globals() override;

    static Globals *e() { return instance(); }

    /// Fixes the scale factor and starts following the stage's size.
    static void quickInitApp(Stage *stage);
    /// Starts the services and, on a first run, fills the private storage.
    /// Returns what kept the first run from completing, or the empty text.
    static QString initApp(const QUrl &gateway = {}, const QString &dbPath = {}, const QString &gaTrackID = {},
                           const QString &gcmSenderId = {});

    static qreal scaleFactor() { return e()->m_metrics.scaleFactor; }
    static qreal appWidth() { return e()->m_appSize.width(); }
    static qreal appHeight() { return e()->m_appSize.height(); }
    static QPointF appCentre() { return {appWidth() / 2, appHeight() / 2}; }
    static AppType appType() { return e()->m_metrics.appType; }
    static Orientation orientation();
    static bool isTablet() { return appType() == AppType::Tablet; }
    static bool isLandscape() { return orientation() == Orientation::Landscape; }

    /// On a tablet: locks the display to its present orientation, and frees it.
    static void disableRotation();
    static void enableRotation();

    static bool online();
    /// Opens the address configured under `key` outside the application, or logs that it is missing.
    static void openLink(const QString &key);

    static void trackPage(const QString &page);
    static void trackEvent(const QString &category, const QString &action, const QString &label = {},
                           int value = NoValue);
    static Tracker *tracker() { return e()->m_tracker.get(); }

    static const Config &config() { return e()->m_config; }
    static QUrl gateway() { return e()->m_gateway; }
    /// The database's file name, in the installation and in the private storage.
    static QString dbPath() { return e()->m_dbPath; }

    static DealerSettings &dealerSettings() { return e()->m_dealerSettings; }
    /// Opens the application's settings store; it closes with the returned object.
    static SettingsStore sharedData();
    static constexpr char SettingsName[] = "nrvv2";

signals:
    void resized();

private:
    static constexpr int NoValue = -1;

    QString firstLoad(SettingsStore &store) const;
    QString checkDatabase() const;
    void probeNetwork();

    Config m_config;
    ScreenMetrics m_metrics;
    QSizeF m_appSize;
    QUrl m_gateway;
    QString m_dbPath;
    DealerSettings m_dealerSettings;
    std::unique_ptr<Tracker> m_tracker;
    std::unique_ptr<CompassAndroid> m_compass;
    Lifetime m_probe;
    bool m_reachable = true;
};
