/*
 * Listens on a free loopback port, gathers each request from its socket until head and body are
 * whole, records it in `requests` and sends the handler's answer, after which the connection
 * closes.
 */
#include "support/WebServer.h"

#include <QRegularExpression>
#include <QTcpSocket>

WebServer::WebServer(Handler handler)
    : handler(std::move(handler))
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    });
}

void WebServer::read(QTcpSocket *socket)
{
    static const QRegularExpression length("content-length: (\\d+)", QRegularExpression::CaseInsensitiveOption);
    // Peeking leaves an incomplete request in the socket, so the next readyRead sees it again from
    // its start. Without a Content-Length the capture is empty and toInt() gives 0, so the head
    // alone completes the request.
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    const QByteArray body = received.mid(headEnd + 4);
    if (headEnd < 0 || body.size() < length.match(received.left(headEnd)).captured(1).toInt())
        return;

    socket->readAll();
    requests.append({QUrl::fromEncoded(received.split(' ').value(1)), body});
    if (const std::optional<Answer> answer = handler ? handler(requests.last()) : Answer()) {
        socket->write("HTTP/1.1 " + QByteArray::number(answer->status)
                      + " Status\r\nConnection: close\r\nContent-Length: " + QByteArray::number(answer->body.size())
                      + "\r\n\r\n" + answer->body);
        socket->disconnectFromHost();
    }
}
