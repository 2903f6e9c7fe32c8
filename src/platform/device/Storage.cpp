#include "platform/device/Storage.h"

#include "platform/base/Logging.h"
#include "platform/device/Device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr char FormerBackupTag[] = "Signature: 8a477f597d28d172789f06886806bc55\n";
/// Far more than a real settings file holds. Of a larger one only this much is read.
constexpr qint64 LargestSettingsFile = 1024 * 1024;
constexpr qint64 CopyBlock = 1024 * 1024;
/// The file that marks a folder as the application's private storage.
constexpr char FolderMark[] = ".pane-pilot";
constexpr char FolderMarkText[] = "Pane Pilot keeps its settings and its copy of the installation in this folder.\n";

/// One line of a settings file, read on its own.
struct IniLine
{
    enum class Kind { Blank, Section, Entry, Damaged };

    Kind kind = Kind::Blank;
    QByteArray name; ///< a section's name, empty for the general one; or an entry's key
};

// QSettings reads on past the end of a line inside quotes and after a backslash, so that one damaged line would
// swallow the next ones. A line is taken only where it ends where it seems to; after a semicolon outside quotes
// the rest is a comment.
IniLine readLine(const QByteArray &text)
{
    using enum IniLine::Kind;
    const QByteArray line = text.trimmed();
    if (line.isEmpty() || line.startsWith(';'))
        return {Blank};
    bool quoted = false;
    qsizetype equals = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\' && ++i == line.size())
            return {Damaged};
        if (c == '"')
            quoted = !quoted;
        else if (c == '=' && !quoted && equals < 0)
            equals = i;
        else if (c == ';' && !quoted)
            break;
    }
    if (quoted)
        return {Damaged};
    if (line.startsWith('[')) {
        const qsizetype end = line.indexOf(']');
        const QByteArray name = end < 0 ? QByteArray() : line.sliced(1, end - 1).trimmed();
        if (name.isEmpty())
            return {Damaged};
        return {Section, name.compare("General", Qt::CaseInsensitive) == 0 ? QByteArray() : name};
    }
    const QByteArray key = equals < 0 ? QByteArray() : line.first(equals).trimmed();
    return {key.isEmpty() ? Damaged : Entry, key};
}

/// What a settings file holds that can be read, as a settings file, and what is wrong with the rest.
struct IniReading
{
    QByteArray readable;
    QStringList damage;
};

// Each line costs only itself. A damaged section header leaves the lines below it where they were, and a key of
// the application's goes where the application keeps it, wherever the damage has put it.
void readSettingsText(const QByteArray &text, const QStringList &ownKeys, IniReading &reading)
{
    QByteArray general = "[General]\n";
    QList<std::pair<QByteArray, QByteArray>> sections; // the others, in the order of the file
    QByteArray section;
    int damaged = 0;
    int firstDamaged = 0;
    int misplaced = 0;
    int number = 0;
    for (const QByteArray &line : text.split('\n')) {
        ++number;
        // Qt ends a line at a carriage return as well; the piece after one inside a line is a line of its own.
        for (const QByteArray &piece : line.split('\r')) {
            const IniLine read = readLine(piece);
            if (read.kind == IniLine::Kind::Section) {
                section = read.name;
            } else if (read.kind == IniLine::Kind::Damaged) {
                firstDamaged = firstDamaged ? firstDamaged : number;
                ++damaged;
            } else if (read.kind == IniLine::Kind::Entry
                       && (section.isEmpty() || ownKeys.contains(QString::fromLatin1(read.name)))) {
                misplaced += !section.isEmpty();
                general += piece.trimmed() + '\n';
            } else if (read.kind == IniLine::Kind::Entry) {
                auto found = std::ranges::find(sections, section, &std::pair<QByteArray, QByteArray>::first);
                if (found == sections.end())
                    found = sections.insert(sections.end(), {section, {}});
                found->second += piece.trimmed() + '\n';
            }
        }
    }
    if (damaged == 1)
        reading.damage << QString("line %1 cannot be read").arg(firstDamaged);
    else if (damaged > 1)
        reading.damage << QString("%1 lines cannot be read, the first is line %2").arg(damaged).arg(firstDamaged);
    if (misplaced > 0)
        reading.damage << QString("%1 of the application's values stood under another section").arg(misplaced);

    reading.readable = general;
    for (const auto &[name, lines] : std::as_const(sections))
        reading.readable += '[' + name + "]\n" + lines;
}

IniReading readSettingsFile(const QString &path, const QStringList &ownKeys)
{
    IniReading reading;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return reading;
    if (info.isSymLink())
        reading.damage << "it is a link, which QSettings would write through"; // it is read all the same
    QFile file(path);
    QByteArray text;
    if (!info.isFile())
        reading.damage << "it is no file"; // a device may be endless, and a pipe would keep us waiting
    else if (!file.open(QIODevice::ReadOnly))
        return reading; // Qt will not read it either, and nothing is lost
    else if (text = file.read(LargestSettingsFile + 1); text.size() > LargestSettingsFile) {
        reading.damage << QString("it is larger than %1 MB").arg(LargestSettingsFile / 1024 / 1024);
        text.truncate(text.lastIndexOf('\n') + 1); // the last line is cut
    }
    readSettingsText(text, ownKeys, reading);
    return reading;
}

// By way of a file of another name, so that no reader ever finds one that is half there. Returns what went wrong in
// the system's words: the standard library's copy calls a full disk an input/output error once part of the file
// has been written.
QString copyWhole(const QString &from, const QString &to)
{
    QFile source(from);
    QFile arriving(to + ".arriving");
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    if (!arriving.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return arriving.errorString();
    for (QByteArray block; !(block = source.read(CopyBlock)).isEmpty();) {
        // A write cut short says nothing of why; the next one fails with the reason.
        for (qint64 written = 0, more = 0; written < block.size(); written += more) {
            if ((more = arriving.write(block.constData() + written, block.size() - written)) <= 0) {
                const QString problem = arriving.errorString();
                arriving.remove(); // it would only take room
                return problem;
            }
        }
    }
    if (source.error() != QFileDevice::NoError) {
        arriving.remove();
        return source.errorString();
    }
    arriving.close();
    std::error_code failure;
    fs::rename(QFile::encodeName(arriving.fileName()).toStdString(), QFile::encodeName(to).toStdString(), failure);
    return failure ? QString::fromStdString(failure.message()) : QString();
}

} // namespace

SettingsStore::SettingsStore(const QString &name, const QStringList &ownKeys)
{
    const QString path = Device::instance()->storagePath(fileName(name));
    IniReading reading = readSettingsFile(path, ownKeys);
    if (reading.damage.isEmpty()) {
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        m_settings->allKeys(); // makes QSettings parse the whole file
        if (m_settings->status() != QSettings::FormatError)
            return;
        reading.damage << "Qt cannot read it";
        m_settings.reset();
    }
    repair(path, reading.readable, reading.damage.join("; "));
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

SettingsStore::~SettingsStore()
{
    if (!m_settings)
        return;
    m_settings->sync();
    if (m_settings->status() != QSettings::AccessError)
        return;
    // QSettings gives no reason; a full disk is the likeliest one.
    const QString file = m_settings->fileName();
    const bool full = QStorageInfo(QFileInfo(file).absolutePath()).bytesAvailable() == 0;
    qCWarning(lcApp).noquote() << "The settings could not be written to" << file
                               << (full ? "(no space is left on the disk)"
                                        : "(the file or its folder cannot be written)");
}

// What could be read goes into a new file, written by QSettings, which replaces the damaged one at once. The damaged
// one is kept beside it, whole, for whoever wants to look.
void SettingsStore::repair(const QString &path, const QByteArray &readable, const QString &damage)
{
    const QString damaged = path + ".damaged";
    const QString repaired = path + ".repaired";
    const auto native = [](const QString &name) { return fs::path(QFile::encodeName(name).toStdString()); };
    std::error_code failure;
    fs::remove(native(repaired), failure);
    fs::remove(native(damaged), failure);
    // A link, since the damaged file may be endless; a copy where the file system has no links.
    fs::create_hard_link(native(path), native(damaged), failure);
    if (failure && QFileInfo(path).isFile() && QFileInfo(path).size() <= LargestSettingsFile)
        QFile::copy(path, damaged);
    if (QFile file(repaired); !file.open(QIODevice::WriteOnly) || file.write(readable) != readable.size()) {
        qCWarning(lcApp).noquote() << "The settings in" << path << "are damaged (" + damage + "), and cannot be"
                                   << "repaired:" << file.errorString();
        return;
    }
    qsizetype kept = 0;
    {
        QSettings fresh(repaired, QSettings::IniFormat);
        QVariantHash values;
        for (const QString &key : fresh.allKeys())
            values.insert(key, fresh.value(key));
        fresh.clear();
        for (const auto &[key, value] : values.asKeyValueRange())
            fresh.setValue(key, value);
        kept = values.size();
    }
    fs::rename(native(repaired), native(path), failure);
    if (failure) {
        qCWarning(lcApp).noquote() << "The settings in" << path << "are damaged (" + damage + "), and cannot be"
                                   << "replaced:" << QString::fromStdString(failure.message());
    } else {
        qCWarning(lcApp).noquote() << "The settings in" << path << "were damaged (" + damage + "):" << kept
                                   << "values could be read and are kept; the damaged file is" << damaged;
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
    // A folder that an earlier run filled may have become read-only since: then no choice would be kept.
    const QString folder = Device::instance()->storagePath();
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable())
        return false;
    // Earlier versions marked the whole folder as one that backups may pass over, the user's settings with it, and
    // the installation too where it is the storage folder. Nothing here is marked so any more.
    QFile tag(Device::instance()->storagePath("CACHEDIR.TAG"));
    if (tag.open(QIODevice::ReadOnly) && tag.readAll() == FormerBackupTag)
        tag.remove();
    // Before anything is copied, so that a first run cut short leaves a folder that is known as ours. An
    // installation that is its own storage folder is left as it was installed.
    QFile mark(Device::instance()->storagePath(FolderMark));
    if (!mark.exists() && QFileInfo(folder) != QFileInfo(Device::instance()->installPath())
        && mark.open(QIODevice::WriteOnly))
        mark.write(FolderMarkText);
    return true;
}

QString Storage::problemWithFolder(const QString &folder, const QString &settingsFile)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return {};
    if (!info.isDir())
        return folder + " is no folder";
    const QDir dir(folder);
    if (dir.exists(FolderMark) || dir.exists(settingsFile))
        return {};
    if (!info.isReadable())
        return folder + " cannot be read";
    if (!dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        return folder + " holds files that are not the application's: give a new or an empty folder, or one that the"
            + " application has used before";
    }
    return {};
}

QString Storage::copyFromInstallation(const QString &name)
{
    const fs::path source = QFile::encodeName(Device::instance()->installPath(name)).toStdString();
    const fs::path storage = QFile::encodeName(Device::instance()->storagePath()).toStdString();
    const auto copy = [](const fs::path &from, const fs::path &to) {
        // The storage folder may be the installation's own, as after an installation into ~/.local: the file is
        // there already, and removing the copy would remove the original.
        if (std::error_code missing; fs::equivalent(from, to, missing))
            return QString();
        fs::create_directories(to.parent_path());
        return copyWhole(QFile::decodeName(from.c_str()), QFile::decodeName(to.c_str()));
    };

    QString problem;
    try {
        if (!fs::is_directory(source)) {
            problem = copy(source, storage / source.filename());
        } else {
            for (auto entry = fs::recursive_directory_iterator(source); problem.isEmpty() && entry != fs::end(entry);
                 ++entry) {
                if (entry->is_regular_file())
                    problem = copy(entry->path(), storage / entry->path().lexically_relative(source));
            }
        }
    } catch (const fs::filesystem_error &error) {
        problem = QString::fromStdString(error.code().message());
    }
    if (problem.isEmpty())
        return {};
    return QString("%1 could not be copied to %2: %3.")
        .arg(QFile::decodeName(source.c_str()), QFile::decodeName(storage.c_str()), problem);
}
