// Serves the stand-ins on loopback until it is ended. Its one line of output says that it is ready.

#include "standins/StandIns.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSettings>

#include <cstdio>

namespace {

class Server : public HttpServer
{
public:
    Server(quint16 port, const QString &mailFolder)
        : HttpServer(port)
        , m_services(mailFolder)
    {
    }

private:
    std::optional<Answer> answer(const Request &request) override { return m_services.answer(request); }

    StandIns m_services;
};

// Each "section/name" key becomes a name under [section] in the file. Other keys that the file
// already holds are kept.
bool writeConfig(const QString &file, const QString &host)
{
    QSettings ini(file, QSettings::IniFormat);
    const QHash<QString, QString> settings = StandIns::settingsFor(host);
    for (const auto &[key, value] : settings.asKeyValueRange())
        ini.setValue(key, value);
    // Writes at once, so that status() can report a failure. Left to the destructor, the write
    // would come after the result was returned.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Stand-ins for the mail gateway, the maps services and the installer locator.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The port on 127.0.0.1 (default: any free one).", "PORT", "0"},
        {"mail-dir", "Where the mails are written.", "DIR", "mail"},
        {"write-config", "Writes a configuration that leads the application here, once the port is open.", "FILE"},
    });
    parser.process(application);

    // "abc" or "70000" gives 0, which is also the valid request for any free port; only the flag
    // tells the two apart.
    bool isPort = false;
    const quint16 port = parser.value("port").toUShort(&isPort);
    const QString mailFolder = QDir(parser.value("mail-dir")).absolutePath();
    const Server server(port, mailFolder);
    if (!isPort || !server.isListening()) {
        std::fprintf(stderr, "standins: cannot listen on port %s\n", qUtf8Printable(parser.value("port")));
        return 1;
    }
    // With port 0 the number is known only once the server listens, so the configuration has to
    // come after that check.
    if (parser.isSet("write-config") && !writeConfig(parser.value("write-config"), server.host())) {
        std::fprintf(stderr, "standins: cannot write %s\n", qUtf8Printable(parser.value("write-config")));
        return 1;
    }
    // Printed after the configuration is written, so whoever waits for this line can read that
    // file straight away.
    std::printf("Stand-ins for mail, maps and the installer locator answer on %s. Mail is written to %s.\n",
                qUtf8Printable(server.host()), qUtf8Printable(mailFolder));
    // Output to a pipe is held in a buffer, and exec() does not return while the server runs;
    // without the flush, a waiting process would not see the line.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
