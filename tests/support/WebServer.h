#pragma once

#include <QTcpServer>
#include <QUrl>

#include <optional>

/// An HTTP server on loopback whose answers a test decides.
class WebServer : public QObject
{
public:
    struct Request
    {
        QUrl url; ///< path and query
        QByteArray body;
    };
    struct Answer
    {
        int status = 200;
        QByteArray body;
    };
    /// No answer leaves the request hanging. Without a handler, every request succeeds.
    using Handler = std::function<std::optional<Answer>(const Request &)>;

    explicit WebServer(Handler handler = {});

    /// As the configuration takes it.
    QString host() const { return "127.0.0.1:" + QString::number(m_server.serverPort()); }

    Handler handler;
    QList<Request> requests;

private:
    void read(QTcpSocket *socket);

    QTcpServer m_server;
};
