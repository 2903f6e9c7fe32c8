#include "platform/device/Storage.h"

#include "platform/base/Logging.h"
#include "platform/device/Device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr char FormerBackupTag[] = "Signature: 8a477f597d28d172789f06886806bc55\n";

} // namespace

SettingsStore::SettingsStore(const QString &name)
{
    const QString path = Device::instance()->storagePath(name + ".ini");
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    m_settings->allKeys(); // makes QSettings parse the whole file
    if (m_settings->status() == QSettings::FormatError)
        repair(path);
}

// Qt has read every line that it could before it reported the error. Those values go into a new file, which
// replaces the damaged one at once; the damaged one is kept beside it for whoever wants to look.
void SettingsStore::repair(const QString &path)
{
    QVariantHash readable;
    for (const QString &key : m_settings->allKeys())
        readable.insert(key, m_settings->value(key));
    m_settings.reset();

    const QString damaged = path + ".damaged";
    const QString repaired = path + ".repaired";
    QFile::remove(damaged);
    QFile::remove(repaired);
    QFile::copy(path, damaged);
    {
        QSettings fresh(repaired, QSettings::IniFormat);
        for (const auto &[key, value] : readable.asKeyValueRange())
            fresh.setValue(key, value);
    }
    std::error_code failure;
    fs::rename(QFile::encodeName(repaired).toStdString(), QFile::encodeName(path).toStdString(), failure);
    if (failure) {
        qCWarning(lcApp).noquote() << "The settings in" << path << "are damaged, and cannot be replaced:"
                                   << QString::fromStdString(failure.message());
    } else {
        qCWarning(lcApp).noquote() << "The settings in" << path << "were damaged:" << readable.size()
                                   << "values could be read and are kept; the damaged file is" << damaged;
    }
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

SystemSettings::SystemSettings(QVariantHash defaults)
    : m_values(std::move(defaults))
{
    const QString file = Device::instance()->systemSettingsFile();
    if (file.isEmpty())
        return;
    const QSettings page(file, QSettings::IniFormat);
    for (const QString &entry : page.allKeys())
        m_values.insert(entry, page.value(entry));
}

QString SystemSettings::text(const QString &entry) const
{
    // QSettings takes an unquoted comma, as in a street address, for a list.
    return m_values.value(entry).toStringList().join(", ");
}

bool Storage::prepare()
{
    // A folder that an earlier run filled may have become read-only since: then no choice would be kept.
    const QString folder = Device::instance()->storagePath();
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable())
        return false;
    // Earlier versions marked the whole folder as one that backups may pass over, the user's settings with it, and
    // the installation too where it is the storage folder. Nothing here is marked so any more.
    QFile tag(Device::instance()->storagePath("CACHEDIR.TAG"));
    if (tag.open(QIODevice::ReadOnly) && tag.readAll() == FormerBackupTag)
        tag.remove();
    return true;
}

QString Storage::copyFromInstallation(const QString &name)
{
    const fs::path source = QFile::encodeName(Device::instance()->installPath(name)).toStdString();
    const fs::path storage = QFile::encodeName(Device::instance()->storagePath()).toStdString();
    const auto copy = [](const fs::path &from, const fs::path &to) {
        // The storage folder may be the installation's own, as after an installation into ~/.local: the file is
        // there already, and removing the copy would remove the original.
        if (std::error_code missing; fs::equivalent(from, to, missing))
            return;
        // By way of a file of another name, so that no reader ever finds one that is half there.
        fs::create_directories(to.parent_path());
        fs::path arriving = to;
        arriving += ".arriving";
        fs::copy_file(from, arriving, fs::copy_options::overwrite_existing);
        fs::rename(arriving, to);
    };

    try {
        if (!fs::is_directory(source)) {
            copy(source, storage / source.filename());
            return {};
        }
        for (const fs::directory_entry &entry : fs::recursive_directory_iterator(source)) {
            if (entry.is_regular_file())
                copy(entry.path(), storage / entry.path().lexically_relative(source));
        }
        return {};
    } catch (const fs::filesystem_error &error) {
        return QString("%1 could not be copied to %2: %3.")
            .arg(QFile::decodeName(source.c_str()), QFile::decodeName(storage.c_str()),
                 QString::fromStdString(error.code().message()));
    }
}
