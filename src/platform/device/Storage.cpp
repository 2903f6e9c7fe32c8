#include "platform/device/Storage.h"

#include "platform/base/Logging.h"
#include "platform/device/Device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr char FormerBackupTag[] = "Signature: 8a477f597d28d172789f06886806bc55\n";
constexpr qint64 KB = 1024;
/// Far more than a real settings file holds. QSettings reads a file whole, so a larger one is repaired.
constexpr qint64 LargestSettingsFile = 1024 * KB;
/// Far longer than a line of a real settings file, whose longest value has a few hundred characters. A longer line
/// is skipped to its end.
constexpr qsizetype LongestSettingsLine = 16 * KB;
/// What a repair keeps at most of the keys that the application does not know. With each of its own keys on a line of
/// the longest length, the repaired file still stays below LargestSettingsFile, so that it is not repaired again.
constexpr qsizetype LargestForeignPart = LargestSettingsFile / 2;
/// How many damaged settings files are kept: "NAME.damaged", then "NAME.damaged.2" and on.
constexpr int DamagedCopies = 3;
constexpr qint64 ReadBlock = 64 * KB;
constexpr qint64 CopyBlock = 1024 * KB;
/// The file that marks a folder as the application's private storage.
constexpr char FolderMark[] = ".pane-pilot";
constexpr char FolderMarkText[] = "Pane Pilot keeps its settings and its copy of the installation in this folder.\n";

fs::path native(const QString &name)
{
    return fs::path(QFile::encodeName(name).toStdString());
}

/// The lines of a text that arrives in pieces, each without its end. A line longer than LongestSettingsLine is
/// skipped to its end, so that it costs only itself and never the lines after it.
class LineReader
{
public:
    /// `source` gives the next piece of the text, and an empty one at its end.
    explicit LineReader(std::function<QByteArray()> source)
        : m_source(std::move(source))
    {
    }

    struct Line
    {
        QByteArray text;
        bool tooLong = false;
    };
    std::optional<Line> next()
    {
        for (;;) {
            if (const qsizetype end = m_pending.indexOf('\n', m_start); end >= 0) {
                Line line = take(end);
                m_start = end + 1;
                return line;
            }
            if (m_pending.size() - m_start > LongestSettingsLine) {
                m_pending.clear(); // what arrives up to the line's end is dropped as it comes
                m_skipping = true;
            } else {
                m_pending.remove(0, m_start);
            }
            m_start = 0;
            if (const QByteArray more = m_source(); !more.isEmpty()) {
                m_pending += more;
            } else if (!m_pending.isEmpty() || m_skipping) {
                Line last = take(m_pending.size()); // one that lacks its end
                m_pending.clear();
                return last;
            } else {
                return std::nullopt;
            }
        }
    }

private:
    Line take(qsizetype end)
    {
        const qsizetype length = end - m_start;
        const bool tooLong = std::exchange(m_skipping, false) || length > LongestSettingsLine;
        return {tooLong ? QByteArray() : m_pending.sliced(m_start, length), tooLong};
    }

    std::function<QByteArray()> m_source;
    QByteArray m_pending;
    qsizetype m_start = 0; ///< where the next line begins in `m_pending`
    bool m_skipping = false;
};

/// One line of a settings file, read on its own.
struct IniLine
{
    enum class Kind { Blank, Section, Entry, Damaged };

    Kind kind = Kind::Blank;
    QByteArray name;  ///< a section's name, empty for the general one; or an entry's key
    QByteArray value; ///< an entry's, as written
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
    if (key.isEmpty())
        return {Damaged};
    return {Entry, key, line.sliced(equals + 1).trimmed()};
}

/// What the backslash escape whose code stands at `at` stands for; `at` moves to the escape's last character.
QString unescaped(QByteArrayView text, qsizetype &at)
{
    static constexpr std::pair<char, char> Named[] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                                      {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                                      {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    const char code = text[at];
    const int base = code == 'x' ? 16 : code >= '0' && code <= '7' ? 8 : 0;
    if (base == 0) {
        const auto *named = std::ranges::find(Named, code, &std::pair<char, char>::first);
        return named == std::end(Named) ? QString() : QString(QChar::fromLatin1(named->second));
    }
    const auto digitOf = [base](char c) {
        const int lower = c | 0x20;
        const int digit = c >= '0' && c <= '9' ? c - '0' : lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : base;
        return digit < base ? digit : -1;
    };
    char16_t unit = 0;
    qsizetype next = base == 16 ? at + 1 : at;
    for (; next < text.size() && digitOf(text[next]) >= 0; ++next)
        unit = char16_t(unit * base + digitOf(text[next]));
    at = next - 1;
    return QString(QChar(unit));
}

// A value as QSettings writes a text: in quotes where it holds a comma, a semicolon or an equals sign or begins or
// ends with a space, with C's escapes, and with a leading '@' doubled. Commas outside quotes part a list, and a
// semicolon begins a comment.
QVariant iniValue(QByteArrayView text)
{
    QStringList parts{QString()};
    QByteArray plain; // the bytes since the last escape, decoded together
    const auto endPlain = [&] { parts.back() += QString::fromUtf8(std::exchange(plain, {})); };
    const auto skipSpaces = [&](qsizetype &at) {
        while (at + 1 < text.size() && (text[at + 1] == ' ' || text[at + 1] == '\t'))
            ++at;
    };
    bool quoted = false;
    bool partQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            endPlain();
            parts.back() += unescaped(text, ++i);
        } else if (c == '"') {
            partQuoted = true;
            if (!(quoted = !quoted))
                skipSpaces(i);
        } else if (c == ';' && !quoted) {
            break; // a comment
        } else if (c == ',' && !quoted) {
            while (!partQuoted && (plain.endsWith(' ') || plain.endsWith('\t')))
                plain.chop(1);
            endPlain();
            parts << QString();
            partQuoted = false;
            skipSpaces(i);
        } else {
            plain += c;
        }
    }
    endPlain();
    if (parts.size() > 1)
        return parts;
    return parts.front().startsWith("@@") ? parts.front().sliced(1) : parts.front();
}

/// What a settings file holds that can be read, as a settings file, and what is wrong with the rest.
struct IniReading
{
    QByteArray readable;
    QStringList damage;
    qsizetype entries = 0;                   ///< in `readable`
    QHash<QByteArray, QByteArray> ownValues; ///< of the application's keys, as written
};

/// Picks the lines that can be read out of a settings file, line by line.
class IniReader
{
public:
    explicit IniReader(const QStringList &ownKeys)
        : m_ownKeys(ownKeys)
    {
    }

    void add(const QByteArray &text, int number)
    {
        const IniLine read = readLine(text);
        using enum IniLine::Kind;
        if (read.kind == Section) {
            m_section = read.name;
        } else if (read.kind == Damaged) {
            note(m_damaged, number);
        } else if (read.kind == Entry && m_ownKeys.contains(QString::fromLatin1(read.name))) {
            // The application reads its own section alone; there, the last value stands, as QSettings has it.
            if (m_section.isEmpty())
                m_own.insert(read.name, read.value);
            else
                m_elsewhere.insert(read.name, read.value);
        } else if (read.kind == Entry) {
            if (m_foreignSize + text.size() > LargestForeignPart) {
                ++m_foreignLeftOut;
                return;
            }
            m_foreignSize += text.size();
            auto found = std::ranges::find(m_foreign, m_section, &std::pair<QByteArray, QByteArray>::first);
            if (found == m_foreign.end())
                found = m_foreign.insert(m_foreign.end(), {m_section, {}});
            found->second += text.trimmed() + '\n';
            ++m_entries;
        }
    }
    void addTooLong(int number) { note(m_tooLong, number); }

    void finish(IniReading &reading)
    {
        const QString tooLong = QString("longer than %1 KB").arg(LongestSettingsLine / KB);
        report(reading.damage, m_damaged, "cannot be read", "cannot be read");
        report(reading.damage, m_tooLong, "is " + tooLong, "are " + tooLong);
        // A copy under another section counts only where the application's own section has none.
        qsizetype misplaced = 0;
        qsizetype stale = 0;
        for (const auto &[key, value] : m_elsewhere.asKeyValueRange()) {
            const bool own = m_own.contains(key);
            stale += own;
            misplaced += !own;
            if (!own)
                m_own.insert(key, value);
        }
        if (misplaced > 0)
            reading.damage << QString("%1 of the application's values stood under another section").arg(misplaced);
        if (stale > 0)
            reading.damage << QString("%1 of the application's keys had a copy under another section").arg(stale);
        // Of a file that is read as it is, nothing is left out.
        if (m_foreignLeftOut > 0 && !reading.damage.isEmpty())
            reading.damage
                << QString("%1 values of keys that the application does not know are left out").arg(m_foreignLeftOut);

        QByteArray general = "[General]\n";
        for (const auto &[key, value] : m_own.asKeyValueRange())
            general += key + '=' + value + '\n';
        reading.ownValues = m_own;
        reading.entries = m_entries + m_own.size();
        const auto generalForeign =
            std::ranges::find(m_foreign, QByteArray(), &std::pair<QByteArray, QByteArray>::first);
        reading.readable = general + (generalForeign == m_foreign.end() ? QByteArray() : generalForeign->second);
        for (const auto &[name, lines] : std::as_const(m_foreign)) {
            if (!name.isEmpty())
                reading.readable += '[' + name + "]\n" + lines;
        }
    }

private:
    struct Count
    {
        int lines = 0;
        int first = 0;
    };
    static void note(Count &count, int number) { count.first = count.lines++ ? count.first : number; }
    static void report(QStringList &damage, const Count &count, const QString &one, const QString &more)
    {
        if (count.lines == 1)
            damage << QString("line %1 %2").arg(count.first).arg(one);
        else if (count.lines > 1)
            damage << QString("%1 lines %2, the first is line %3").arg(count.lines).arg(more).arg(count.first);
    }

    const QStringList &m_ownKeys;
    QByteArray m_section;
    QHash<QByteArray, QByteArray> m_own;                ///< the application's keys in its own section
    QHash<QByteArray, QByteArray> m_elsewhere;          ///< and under others
    QList<std::pair<QByteArray, QByteArray>> m_foreign; ///< the other keys' lines by section, in the order of the file
    qsizetype m_foreignSize = 0;
    int m_foreignLeftOut = 0;
    qsizetype m_entries = 0;
    Count m_damaged;
    Count m_tooLong;
};

/// Which text a file is written in, by its byte order mark.
QStringDecoder::Encoding encodingOf(QFile &file)
{
    const QByteArray start = file.peek(2);
    if (start == "\xFF\xFE")
        return QStringDecoder::Utf16LE;
    if (start == "\xFE\xFF")
        return QStringDecoder::Utf16BE;
    return QStringDecoder::Utf8;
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
    std::function<QByteArray()> source = [] { return QByteArray(); };
    if (!info.isFile()) {
        reading.damage << "it is no file"; // a device may be endless, and a pipe would keep us waiting
    } else if (!file.open(QIODevice::ReadOnly)) {
        return reading; // Qt will not read it either, and nothing is lost
    } else if (const QStringDecoder::Encoding encoding = encodingOf(file); encoding != QStringDecoder::Utf8) {
        reading.damage << "it is written in UTF-16, which QSettings does not read";
        source = [&file, decoder = std::make_shared<QStringDecoder>(encoding)] {
            return QString(decoder->decode(file.read(ReadBlock))).toUtf8();
        };
    } else {
        source = [&file] { return file.read(ReadBlock); };
    }
    if (info.size() > LargestSettingsFile)
        reading.damage << QString("it is larger than %1 MB").arg(LargestSettingsFile / KB / KB);

    IniReader reader(ownKeys);
    LineReader lines(source);
    int number = 0;
    for (std::optional<LineReader::Line> line; (line = lines.next());) {
        ++number;
        if (line->tooLong) {
            reader.addTooLong(number);
            continue;
        }
        if (number == 1 && line->text.startsWith("\xEF\xBB\xBF")) // a byte order mark, which QSettings passes over
            line->text.remove(0, 3);
        // Qt ends a line at a carriage return as well; the piece after one inside a line is a line of its own.
        for (const QByteArray &piece : line->text.split('\r'))
            reader.add(piece, number);
    }
    if (file.error() != QFileDevice::NoError)
        reading.damage << "it cannot be read to its end: " + file.errorString();
    reader.finish(reading);
    return reading;
}

/// Moves a link that stands where the application writes out of its way, under the same name with ".link" added, as
/// a linked settings file is kept; what it leads to is never touched.
void setAsideLink(const QString &path)
{
    if (!QFileInfo(path).isSymLink())
        return;
    std::error_code failure;
    fs::rename(native(path), native(path + ".link"), failure);
    const bool setAside = !failure;
    if (!setAside)
        fs::remove(native(path), failure);
    qCWarning(lcApp).noquote() << "A link stood at" << path << "where the application writes; it is"
                               << (setAside ? "set aside as " + path + ".link" : QString("removed"))
                               << "and what it leads to is left as it was";
}

// By way of a file of another name, so that no reader ever finds one that is half there. That file is made anew, and
// a link planted in its place or at `to` is set aside, so that nothing is written through one. Returns what went
// wrong in the system's words: the standard library's copy calls a full disk an input/output error once part of the
// file has been written.
QString copyWhole(const QString &from, const QString &to)
{
    QFile source(from);
    QFile arriving(to + ".arriving");
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    std::error_code failure;
    setAsideLink(arriving.fileName());
    fs::remove(native(arriving.fileName()), failure); // a folder that holds something stays, and the open says so
    if (!arriving.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return arriving.errorString();
    for (QByteArray block; !(block = source.read(CopyBlock)).isEmpty();) {
        // A write cut short says nothing of why; the next one fails with the reason.
        for (qint64 written = 0, more = 0; written < block.size(); written += more) {
            if ((more = arriving.write(block.constData() + written, block.size() - written)) <= 0) {
                QString problem = arriving.errorString();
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
    setAsideLink(to);
    fs::rename(native(arriving.fileName()), native(to), failure);
    return failure ? QString::fromStdString(failure.message()) : QString();
}

/// The names under which damaged settings are kept, the first one first.
QStringList damagedCopyNames(const QString &path)
{
    QStringList names{path + ".damaged"};
    for (int number = 2; number <= DamagedCopies; ++number)
        names << QString("%1.damaged.%2").arg(path).arg(number);
    return names;
}

/// Whether two names stand for the same file: the names themselves, never what a link leads to.
bool isSameEntry(const QString &one, const QString &other)
{
    const auto entryOf = [](const QString &name) -> std::optional<std::pair<dev_t, ino_t>> {
        struct stat status = {};
        if (lstat(QFile::encodeName(name).constData(), &status) != 0)
            return std::nullopt;
        return std::pair(status.st_dev, status.st_ino);
    };
    const auto first = entryOf(one);
    return first && first == entryOf(other);
}

// Under the first free name, else in place of the oldest copy; what is neither free nor a file there, such as a
// folder, is left alone. A symbolic link under one of the names is set aside, whatever it leads to, the settings file
// itself too: it is never followed, nor taken for a copy. The copy is a hard link, which takes no room, or a copy where
// the file system has none. A file that is kept already, as when an earlier start could not repair it, is not kept
// twice. Gives the copy's name, or why there is none.
std::pair<QString, QString> keepDamaged(const QString &path)
{
    QString chosen;
    fs::file_time_type oldest;
    for (const QString &name : damagedCopyNames(path)) {
        std::error_code missing;
        if (isSameEntry(path, name))
            return {name, {}};
        if (fs::is_symlink(fs::symlink_status(native(name), missing)))
            setAsideLink(name);
        const fs::file_status taken = fs::symlink_status(native(name), missing);
        if (taken.type() == fs::file_type::not_found) {
            chosen = name;
            break;
        }
        if (!fs::is_regular_file(taken))
            continue;
        const fs::file_time_type time = fs::last_write_time(native(name), missing);
        if (chosen.isEmpty() || time < oldest)
            std::tie(chosen, oldest) = std::pair(name, time);
    }
    if (chosen.isEmpty())
        return {{}, "none of the names " + damagedCopyNames(path).join(", ") + " is free or a file"};
    std::error_code failure;
    fs::remove(native(chosen), failure);
    fs::create_hard_link(native(path), native(chosen), failure);
    if (!failure)
        return {chosen, {}};
    if (!QFileInfo(path).isFile()) // a device may be endless
        return {{}, QString::fromStdString(failure.message())};
    const QString problem = copyWhole(path, chosen);
    return problem.isEmpty() ? std::pair(chosen, QString()) : std::pair(QString(), problem);
}

// QFile and QSettings give no reason for a write that stopped part of the way; a full disk is the likeliest one.
QString whyNotWritten(const QString &file)
{
    return QStorageInfo(QFileInfo(file).absolutePath()).bytesAvailable() == 0
        ? "no space is left on the disk"
        : "the file or its folder cannot be written";
}

struct Repair
{
    QString problem; ///< why the repaired file could not take the damaged one's place; empty once it has
    qsizetype kept = 0;
};

// What could be read goes into a file of its own, made anew, which QSettings writes again in its own words, through
// QSaveFile: a failure at any step leaves nothing there. It is read back from the disk before it takes the damaged
// file's place.
Repair writeRepaired(const QString &path, const QByteArray &readable, const QStringList &ownKeys)
{
    QTemporaryFile repaired(path + ".XXXXXX");
    if (!repaired.open() || repaired.write(readable) != readable.size() || !repaired.flush())
        return {whyNotWritten(path)};
    QVariantHash values;
    {
        QSettings fresh(repaired.fileName(), QSettings::IniFormat);
        for (const QString &key : fresh.allKeys())
            values.insert(key, fresh.value(key));
        fresh.clear();
        for (const auto &[key, value] : values.asKeyValueRange())
            fresh.setValue(key, value);
        fresh.sync();
        if (fresh.status() != QSettings::NoError)
            return {whyNotWritten(path)};
    }
    const IniReading back = readSettingsFile(repaired.fileName(), ownKeys);
    if (!back.damage.isEmpty() || back.entries != values.size())
        return {"it does not read back as it was written"};
    std::error_code failure;
    fs::rename(native(repaired.fileName()), native(path), failure);
    if (failure)
        return {QString::fromStdString(failure.message())};
    repaired.setAutoRemove(false); // its name has gone with it
    return {{}, values.size()};
}

/// The settings files of this run whose repair could not be written, each with what could be read of it.
QHash<QString, std::shared_ptr<QVariantHash>> &unsavedStores()
{
    static QHash<QString, std::shared_ptr<QVariantHash>> stores;
    return stores;
}

} // namespace

SettingsStore::SettingsStore(const QString &name, const QStringList &ownKeys)
{
    const QString path = Device::instance()->storagePath(fileName(name));
    if ((m_unsaved = unsavedStores().value(path)))
        return; // a start repairs once
    IniReading reading = readSettingsFile(path, ownKeys);
    if (reading.damage.isEmpty()) {
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        m_settings->allKeys(); // makes QSettings parse the whole file
        if (m_settings->status() != QSettings::FormatError)
            return;
        reading.damage << "Qt cannot read it";
        m_settings.reset();
    }
    const QString damage = reading.damage.join("; ");
    // The damaged file is replaced only once it is kept.
    const auto [copy, noCopy] = keepDamaged(path);
    const Repair repair = copy.isEmpty() ? Repair{"no copy of the damaged file can be kept: " + noCopy}
                                         : writeRepaired(path, reading.readable, ownKeys);
    if (repair.problem.isEmpty()) {
        qCWarning(lcApp).noquote() << "The settings in" << path << "were damaged (" + damage + "):" << repair.kept
                                   << "values could be read and are kept; the damaged file is" << copy;
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        return;
    }
    qCWarning(lcApp).noquote() << "The settings in" << path << "are damaged (" + damage + "), and the repair cannot"
                               << "be written (" + repair.problem + "). The file is left as it was;"
                               << reading.ownValues.size() << "of the application's values could be read, and are"
                               << "used until the end of the run without being saved";
    m_unsaved = std::make_shared<QVariantHash>();
    for (const auto &[key, value] : reading.ownValues.asKeyValueRange())
        m_unsaved->insert(QString::fromUtf8(key), iniValue(value));
    unsavedStores().insert(path, m_unsaved);
}

SettingsStore::~SettingsStore()
{
    if (!m_settings)
        return;
    m_settings->sync(); // through QSaveFile: a write that fails leaves the file as it was
    if (m_settings->status() != QSettings::AccessError)
        return;
    const QString file = m_settings->fileName();
    qCWarning(lcApp).noquote() << "The settings could not be written to" << file << "(" + whyNotWritten(file) + ")";
}

QVariant SettingsStore::value(const QString &key) const
{
    return m_settings ? m_settings->value(key) : m_unsaved->value(key);
}

bool SettingsStore::contains(const QString &key) const
{
    return m_settings ? m_settings->contains(key) : m_unsaved->contains(key);
}

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    m_settings ? m_settings->setValue(key, value) : void(m_unsaved->insert(key, value));
}

void SettingsStore::clear(const QString &key)
{
    m_settings ? m_settings->remove(key) : void(m_unsaved->remove(key));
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
        && mark.open(QIODevice::WriteOnly | QIODevice::NewOnly)) // never through a link planted in its place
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
