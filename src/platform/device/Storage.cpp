#include "platform/device/Storage.h"

#include "platform/base/Logging.h"
#include "platform/device/Device.h"

#include <QDir>
#include <QFile>

#include <filesystem>

namespace fs = std::filesystem;

SettingsStore::SettingsStore(const QString &name)
{
    const QString path = Device::instance()->storagePath(name + ".ini");
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    m_settings->allKeys(); // makes QSettings parse the whole file
    if (m_settings->status() == QSettings::FormatError) {
        qCWarning(lcApp).noquote() << "Starting afresh: the settings in" << path << "are damaged";
        m_settings.reset();
        QFile::remove(path);
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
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
    if (!QDir().mkpath(Device::instance()->storagePath()))
        return false;
    // The conventional mark by which backup programs pass a folder over.
    QFile tag(Device::instance()->storagePath("CACHEDIR.TAG"));
    return tag.exists()
        || (tag.open(QIODevice::WriteOnly) && tag.write("Signature: 8a477f597d28d172789f06886806bc55\n") > 0);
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
        fs::create_directories(to.parent_path());
        fs::remove(to);
        fs::copy_file(from, to);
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
