#pragma once

#include <QTcpServer>
#include <QUrl>

#include <optional>

/// A small HTTP server on loopback: one request a connection.
class HttpServer : public QObject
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
        QByteArray contentType = {};
        bool hangsUp = false; ///< the connection is closed without a word
    };

    /// Port 0 stands for any free one.
    explicit HttpServer(quint16 port = 0);

    bool isListening() const { return m_server.isListening(); }
    /// As the configuration takes it.
    QString host() const { return "127.0.0.1:" + QString::number(m_server.serverPort()); }

protected:
    /// No answer leaves the request hanging.
    virtual std::optional<Answer> answer(const Request &request) = 0;

private:
    void read(QTcpSocket *socket);

    QTcpServer m_server;
};
