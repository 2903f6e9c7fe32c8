#pragma once

#include <QSettings>

#include <memory>

/// A key-value store in the private storage folder. Making the object opens the store; what was
/// written is persistent from its end on. The file is replaced atomically. Of a damaged one, every line that can
/// be read is kept, and the damaged file is left beside it with ".damaged" added to its name.
class SettingsStore
{
public:
    /// `ownKeys` are the keys that the application writes, all at the top level: a damage that has filed one under
    /// a section does not lose it.
    explicit SettingsStore(const QString &name, const QStringList &ownKeys = {});
    SettingsStore(SettingsStore &&) = default;
    static QString fileName(const QString &name) { return name + ".ini"; }
    /// Writes what was set; a failure is logged, and the file is left as it was.
    ~SettingsStore();

    QVariant value(const QString &key) const { return m_settings->value(key); }
    bool contains(const QString &key) const { return m_settings->contains(key); }
    void setValue(const QString &key, const QVariant &value) { m_settings->setValue(key, value); }
    void clear(const QString &key) { m_settings->remove(key); }

private:
    static void repair(const QString &path, const QByteArray &readable, const QString &damage);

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

/// Creates the private storage folder and marks it as the application's. False where it cannot be written. The
/// folder holds the user's settings, so it is not marked as one that backups may pass over.
bool prepare();
/// Why `folder` cannot be the private storage, or the empty text. The first run would copy the installation in among
/// the files of a folder that is not the application's. A folder is the application's when it does not exist yet,
/// is empty, or holds the mark of `prepare` or the file `settingsFile`, as earlier versions left it.
QString problemWithFolder(const QString &folder, const QString &settingsFile);
/// Copies a file, or what a folder holds, from the installation into the root of the private storage,
/// replacing files of the same names, each at once and whole. Returns what went wrong; empty when everything has
/// arrived.
QString copyFromInstallation(const QString &name);

} // namespace Storage
