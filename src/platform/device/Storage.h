#pragma once

#include <QSettings>

#include <memory>

/// A key-value store in the private storage folder. Making the object opens the store; what was
/// written is persistent from its end on. The file is replaced atomically; a damaged one reads as empty.
class SettingsStore
{
public:
    explicit SettingsStore(const QString &name);

    QVariant value(const QString &key) const { return m_settings->value(key); }
    void setValue(const QString &key, const QVariant &value) { m_settings->setValue(key, value); }
    void clear(const QString &key) { m_settings->remove(key); }

private:
    std::unique_ptr<QSettings> m_settings;
};

/// The application's page in the iOS system settings. A read that fails gives false or no text.
class SystemSettings
{
public:
    /// `defaults` stand for the entries that the user has not touched.
    explicit SystemSettings(QVariantHash defaults);

    bool flag(const QString &entry) const { return m_values.value(entry).toBool(); }
    QString text(const QString &entry) const;

private:
    QVariantHash m_values;
};

namespace Storage {

/// Creates the private storage folder and keeps it out of the device's backups. False where it cannot be written.
bool prepare();
/// Copies a file, or what a folder holds, from the installation into the root of the private storage,
/// replacing files of the same names. Returns what went wrong; empty when everything has arrived.
QString copyFromInstallation(const QString &name);

} // namespace Storage
