#pragma once

#include <QStringList>

class SettingsStore;

/// The reseller's settings. The store keeps each under the name of its field.
struct DealerSettings
{
    bool showDealerLocator = true; ///< offer the installer locator
    bool showDealerInfo = false;   ///< attach the texts below to mailed results
    QString dealerName;
    QString dealerAddress;
    QString dealerTown;
    QString dealerTel;
    QString dealerSite;
    QString dealerMail;
    QString dealerOther;

    static DealerSettings readFrom(const SettingsStore &store);
    static QStringList storeKeys();
    void writeTo(SettingsStore &store) const;
    /// Writes only the fields whose keys the store lacks.
    void fillIn(SettingsStore &store) const;
};

/// Copies the application's entries in the iOS system settings into the reseller settings of Globals.
/// The constructor does the whole work; the settings store is not written.
struct SettingsBundle
{
    SettingsBundle();
};
