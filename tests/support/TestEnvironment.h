#pragma once

#include "mobile/core/Config.h"
#include "platform/Platform.h"

#include <QTemporaryDir>

#include <ostream>

/// Makes the process run without a display. Must come before the application object is made.
void prepareTestProcess();

/// A file of the source tree, and one of the built installation folder.
QString sourcePath(const QString &name);
QString builtInstallPath(const QString &name = {});

void writeTextFile(const QString &path, const QString &text);
/// The text of a file under tests/fixtures.
QString fixture(const QString &name);
/// Makes a database with the real schema and runs `sql` on it.
void createDatabase(const QString &path, const QString &sql);
/// Throws for a key or a value that the configuration does not take.
Config configOf(const QHash<QString, QString> &values);

/// Runs the event loop until `condition` holds. False when it has not after a generous real time.
[[nodiscard]] bool waitUntil(const std::function<bool()> &condition);
/// Runs the event loop until the database has answered everything and removed objects are freed.
void settle();
/// Waits for the pictures and sounds that are being read in the background, and hands them over.
void finishLoading();

/// Keeps the warnings and worse that the application logs while it lives, and lets them through.
class LogRecorder
{
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder &) = delete;
    LogRecorder &operator=(const LogRecorder &) = delete;

    /// Whether a line holds all of `parts`.
    bool has(const QStringList &parts) const;

    QStringList lines;

private:
    QtMessageHandler m_next;
};

/// A device that keeps to itself what would reach outside the process.
class FakeDevice : public Device
{
public:
    using Device::Device;

    bool hasActiveNetworkInterface(bool) const override { return online; }
    void watchNetwork() override { }
    bool openUrl(const QUrl &url) override
    {
        openedUrls << url.toString();
        return opensLinks;
    }
    std::unique_ptr<QObject> openSpeaker(QIODevice &source, int sampleRate) override;
    void quit(int status) override
    {
        hasQuit = true;
        exitStatus = status;
    }

    /// Plays the next `span` of what the application sends to the speaker. Empty while the speaker is closed.
    QList<qint16> hear(Milliseconds span);

    bool online = true;
    QStringList openedUrls;
    bool opensLinks = true; ///< whether a program of the device takes what openUrl() hands it
    bool hasQuit = false;
    int exitStatus = 0;

private:
    QIODevice *m_sound = nullptr;
    int m_sampleRate = 0;
};

// How GoogleTest shows Qt's values.
void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QPointF &point, std::ostream *out);
void PrintTo(const QRectF &rect, std::ostream *out);
