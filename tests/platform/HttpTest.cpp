#include "platform/net/Http.h"
#include "support/ModelHarness.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

namespace {

/// A peer on loopback that answers each request by `speak`, and records whether the client has closed.
class RawPeer
{
public:
    explicit RawPeer(std::function<void(QTcpSocket &)> speak)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this, speak] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::disconnected, [this] { isClosed = true; });
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, speak] {
                socket->readAll();
                if (!socket->property("answered").toBool()) {
                    socket->setProperty("answered", true);
                    speak(*socket);
                }
            });
        });
    }

    QUrl url() const { return QUrl(QString("http://127.0.0.1:%1/gateway").arg(m_server.serverPort())); }
    bool isClosed = false;

private:
    QTcpServer m_server;
};

struct Outcome
{
    bool ended = false;
    Http::Body body;
};

Outcome *post(const QUrl &url, QObject &context)
{
    auto *outcome = new Outcome;
    Http::post(url, "application/x-amf", "call", {&context, [outcome](const Http::Body &body) {
                                                      outcome->ended = true;
                                                      outcome->body = body;
                                                  }});
    return outcome;
}

TEST(Http, AnAnswerWhoseHeadersNeverEndIsCutOffAndItsConnectionClosed)
{
    ModelHarness models;
    const QByteArray line = "X-Field: value\r\n";
    // A line now and then stays within the bounds until the time-out; a flood, which once kept the reader from ever
    // seeing the time-out, goes beyond them at once.
    for (const qsizetype linesATick : {1, 4096}) {
        SCOPED_TRACE(linesATick);
        QTimer tick;
        int ticks = 0;
        RawPeer peer([&](QTcpSocket &socket) {
            socket.write("HTTP/1.1 200 OK\r\n");
            QObject::connect(&tick, &QTimer::timeout, &socket, [&] {
                if (socket.bytesToWrite() < line.size() * linesATick)
                    socket.write(line.repeated(linesATick));
                ++ticks;
            });
            tick.start(linesATick == 1 ? 100 : 1);
        });
        QObject context;
        const std::unique_ptr<Outcome> outcome(post(peer.url(), context));
        ASSERT_TRUE(waitUntil([&] { return ticks > 5; }));
        if (linesATick == 1) {
            EXPECT_FALSE(outcome->ended);
            EXPECT_FALSE(peer.isClosed);
        }
        models.advance(Http::Timeout);
        EXPECT_TRUE(outcome->ended);
        EXPECT_FALSE(outcome->body);
        EXPECT_TRUE(waitUntil([&] { return peer.isClosed; })) << "the connection is closed, not read on";
    }
}

TEST(Http, HeadersBeyondTheirBoundsEndTheRequestAtOnce)
{
    ModelHarness models;
    const auto answer = [](const QByteArray &headers, const QByteArray &body = {}) {
        return "HTTP/1.1 200 OK\r\n" + headers + "\r\n" + body;
    };
    const QByteArray line = "X-Field: value\r\n";
    const struct
    {
        const char *what;
        QByteArray sent;
        Http::Body body;
        bool closes; ///< whether the peer closes after it has sent its answer
    } cases[] = {
        {"too many headers", answer(line.repeated(Http::MostHeaderLines)), {}, false},
        {"a header too long", "HTTP/1.1 200 OK\r\nX-Long: " + QByteArray(Http::LargestHead, 'a'), {}, false},
        {"a length too large", answer("Content-Length: 99999999999\r\n"), {}, false},
        {"many headers, but not too many", answer(line.repeated(Http::MostHeaderLines - 2), "ok"), "ok", true},
        {"chunks", answer("Transfer-Encoding: chunked\r\n", "2\r\nok\r\n3;x=1\r\n, a\r\n0\r\n\r\n"), "ok, a", false},
        {"a length", answer("Content-Length: 2\r\n", "ok and more"), "ok", false},
        {"an error", "HTTP/1.1 503 Busy\r\nContent-Length: 2\r\n\r\nno", {}, false},
        {"no HTTP", "SSH-2.0-OpenSSH\r\n\r\n", {}, false},
    };
    for (const auto &each : cases) {
        RawPeer peer([&](QTcpSocket &socket) {
            socket.write(each.sent);
            if (each.closes)
                socket.disconnectFromHost();
        });
        QObject context;
        const std::unique_ptr<Outcome> outcome(post(peer.url(), context));
        EXPECT_TRUE(waitUntil([&] { return outcome->ended; })) << each.what << ": without the time-out";
        EXPECT_EQ(outcome->body, each.body) << each.what;
        EXPECT_TRUE(waitUntil([&] { return peer.isClosed; })) << each.what;
    }
}

} // namespace
