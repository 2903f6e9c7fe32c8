/*
 * Answers one HTTP request on each loopback connection. Data may arrive in pieces, so read only
 * peeks until head and body are complete, and starts afresh at each arrival. The derived class
 * then chooses between a reply, a silent close and no reaction.
 */
#include "standins/HttpServer.h"

#include <QRegularExpression>
#include <QTcpSocket>

HttpServer::HttpServer(quint16 port)
{
    m_server.listen(QHostAddress::LocalHost, port);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void HttpServer::read(QTcpSocket *socket)
{
    static const QRegularExpression length("content-length: (\\d+)", QRegularExpression::CaseInsensitiveOption);
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    const QByteArray body = received.mid(headEnd + 4);
    // Without a content-length the capture is empty and counts as 0, so the head alone completes
    // the request.
    if (headEnd < 0 || body.size() < length.match(received.left(headEnd)).captured(1).toInt())
        return;

    // Takes the request out of the buffer, so that later data does not get it answered again.
    socket->readAll();
    const std::optional<Answer> reply = answer({QUrl::fromEncoded(received.split(' ').value(1)), body});
    if (!reply)
        return;
    if (reply->hangsUp)
        return socket->disconnectFromHost();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply->status) + " Status\r\nConnection: close\r\n";
    if (!reply->contentType.isEmpty())
        head += "Content-Type: " + reply->contentType + "\r\n";
    socket->write(head + "Content-Length: " + QByteArray::number(reply->body.size()) + "\r\n\r\n" + reply->body);
    // Closes only once the pending reply has been written.
    socket->disconnectFromHost();
}
