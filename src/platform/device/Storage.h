#pragma once

#include <QSettings>

#include <memory>

/// A key-value store in the private storage folder. Making the object opens the store; what was set is written
/// when it ends, and a write that fails leaves the file as it was. Of a damaged file, every line that can be read is
/// kept, with every one of the application's own keys wherever it stands, and the damaged file is kept beside it as
/// "NAME.ini.damaged" (numbered after the first). Where the repair cannot be written, the file is left as it was and
/// what could be read is served from memory until the end of the run.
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

    QVariant value(const QString &key) const;
    bool contains(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    void clear(const QString &key);

private:
    std::unique_ptr<QSettings> m_settings;
    /// In place of `m_settings` where a repair could not be written: what could be read, and what was set since,
    /// shared with the later stores of the same file in this run. It is never written.
    std::shared_ptr<QVariantHash> m_unsaved;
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
/// replacing files of the same names, each at once and whole. Each is written anew, never through a link that stands
/// in its way. Returns what went wrong; empty when everything has arrived.
QString copyFromInstallation(const QString &name);

} // namespace Storage
