/*
 * Sets up the process, files, databases, logging and device that the tests run on.
 * prepareTestProcess() comes first, since the environment it sets is read as Qt starts. File
 * helpers stop the run with qFatal when a file cannot be read or written, so callers get no error
 * to check. Waiting rests on runEvents(): waitUntil() repeats it until a condition holds, settle()
 * applies that to the database, and finishLoading() runs it once after the thread pools are idle.
 */
#include "support/TestEnvironment.h"

#include "platform/base/Background.h"
#include "platform/display/Stage.h"
#include "platform/web/WebView.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <cstdio>

namespace {

QString readTextFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(path));
    return file.readAll();
}

// processEvents() alone leaves deleteLater() objects alive when no event loop is running, so their
// deletion is sent explicitly, for all receivers.
void runEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The libraries under Qt keep caches that they never free. Our own leaks still fail a test.
extern "C" const char *__lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig\nleak:libQt6WebEngine\nleak:libnss\nleak:libdbus\n";
}

// The web engine's libraries delete through base classes without a virtual destructor.
extern "C" const char *__asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "new_delete_type_mismatch=0";
}

void prepareTestProcess()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-proxy-server --log-level=3");
    Stage::prepareProcess();
    WebView::prepareProcess();
}

QString sourcePath(const QString &name)
{
    return QDir(SOURCE_DIR).filePath(name);
}

QString builtInstallPath(const QString &name)
{
    return QDir(INSTALLATION_DIR).filePath(name);
}

void writeTextFile(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        qFatal("Cannot write %s", qPrintable(path));
}

QString fixture(const QString &name)
{
    return readTextFile(sourcePath("tests/fixtures/" + name));
}

void createDatabase(const QString &path, const QString &sql)
{
    static const QRegularExpression comment("--[^\n]*");
    // Comments go before the split, because a semicolon in one would cut a statement in two. The
    // split knows nothing of SQL quoting, so `sql` must keep semicolons and double hyphens out of
    // its literals.
    const QString script = readTextFile(sourcePath("content/data/schema.sql")).append(sql).remove(comment);
    {
        // The path doubles as the connection name. The block destroys the query and the handle
        // before removeDatabase(), which needs the connection to be out of use.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", path);
        database.setDatabaseName(path);
        database.open();
        QSqlQuery query("PRAGMA synchronous = OFF", database);
        for (const QString &statement : script.split(';')) {
            if (!statement.trimmed().isEmpty() && !query.exec(statement))
                qFatal("%s in %s", qPrintable(query.lastError().text()), qPrintable(statement));
        }
    }
    QSqlDatabase::removeDatabase(path);
}

Config configOf(const QHash<QString, QString> &values)
{
    Config config;
    // The hash has no fixed order, so with several bad entries any of them may be the one
    // reported.
    for (const auto &[key, value] : values.asKeyValueRange()) {
        if (const QString problem = config.set(key, value); !problem.isEmpty())
            throw std::runtime_error(problem.toStdString());
    }
    return config;
}

namespace {

// Qt takes a plain function as handler, which cannot capture, so it finds the recorder here. Only
// one recorder may live at a time.
LogRecorder *recorder = nullptr;

} // namespace

LogRecorder::LogRecorder()
{
    recorder = this;
    m_next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            recorder->lines << text;
        if (recorder->m_next)
            recorder->m_next(type, context, text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    });
}

LogRecorder::~LogRecorder()
{
    // The old handler returns before the pointer is cleared, as the lambda dereferences it
    // unchecked.
    qInstallMessageHandler(m_next);
    recorder = nullptr;
}

bool LogRecorder::has(const QStringList &parts) const
{
    return std::ranges::any_of(lines, [&](const QString &line) {
        return std::ranges::all_of(parts, [&](const QString &part) { return line.contains(part); });
    });
}

bool waitUntil(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(2min);
    // Events run before the first test, and the condition is tested before the deadline, so a late
    // success still counts.
    for (runEvents(); !condition(); runEvents()) {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(200);
    }
    return true;
}

void settle()
{
    if (!waitUntil([] { return !SqlEngine::instance()->isBusy(); }))
        qFatal("The database does not answer");
}

void finishLoading()
{
    backgroundPool().waitForDone();
    QThreadPool::globalInstance()->waitForDone();
    // Results that the workers posted to this thread are delivered only now, after both pools have
    // finished.
    runEvents();
}

std::unique_ptr<QObject> FakeDevice::openSpeaker(QIODevice &source, int sampleRate)
{
    m_sound = &source;
    m_sampleRate = sampleRate;
    auto speaker = std::make_unique<QObject>();
    // The caller closes the speaker by destroying it, after which hear() no longer touches the
    // borrowed source.
    connect(speaker.get(), &QObject::destroyed, this, [this] { m_sound = nullptr; });
    return speaker;
}

QList<qint16> FakeDevice::hear(Milliseconds span)
{
    if (!m_sound)
        return {};
    // 500 ms at 44100 Hz makes 22050 samples, or 44100 bytes. The list starts zeroed, so a short
    // read leaves silence at the end.
    QList<qint16> samples(span.count() * m_sampleRate / 1000);
    m_sound->read(reinterpret_cast<char *>(samples.data()), samples.size() * qsizetype(sizeof(qint16)));
    return samples;
}

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QPointF &point, std::ostream *out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

void PrintTo(const QRectF &rect, std::ostream *out)
{
    *out << '(' << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ')';
}
