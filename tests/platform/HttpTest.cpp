/*
 * Runs the HTTP client against small servers on loopback that write their answers byte for byte,
 * so that broken, endless and redirecting answers can be tried. A test starts a peer, sends a
 * request whose end is noted in an outcome, and waits in real time for the network. Time-outs come
 * from the harness's clock, which the tests advance by hand. Afterwards they check the body, the
 * requests that the peer received, and whether the connection was closed.
 */
#include "platform/net/Http.h"
#include "support/ModelHarness.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

namespace {

/// A peer on loopback, plain or over TLS with the test certificate, that answers each request by `speak`, and
/// records the requests and whether the client has closed.
class RawPeer
{
public:
    using Speak = std::function<void(QTcpSocket &socket, const QByteArray &request)>;
    enum class Scheme { Http, Https };

    explicit RawPeer(Speak speak, Scheme scheme = Scheme::Http)
        : m_scheme(scheme)
    {
        if (scheme == Scheme::Https) {
            auto *server = new QSslServer;
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setLocalCertificate(testCertificate());
            tls.setPrivateKey(QSslKey(readFixture("tls/localhost.key"), QSsl::Rsa));
            server->setSslConfiguration(tls);
            m_server.reset(server);
        } else {
            m_server = std::make_unique<QTcpServer>();
        }
        // No port is given, so the system picks a free one, and url() has to ask the server for
        // it.
        m_server->listen(QHostAddress::LocalHost);
        // Over TLS, a connection is handed over only once its handshake has succeeded.
        QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, [this, speak] {
            QTcpSocket *socket = m_server->nextPendingConnection();
            // Set when any connection of this peer ends, whichever side closed it. It therefore
            // tells something about the client just where the peer does not hang up itself.
            QObject::connect(socket, &QTcpSocket::disconnected, [this] { isClosed = true; });
            const auto hear = [this, socket, speak] {
                // A request may arrive in pieces, so they are collected for each socket until the
                // blank line after the headers. A body is not waited for, and may be missing from
                // the record.
                QByteArray &request = m_pending[socket];
                request += socket->readAll();
                if (request.contains("\r\n\r\n") && !socket->property("answered").toBool()) {
                    // Marked before the peer speaks, so that later data on the same connection, or
                    // the extra call queued below, brings no second answer.
                    socket->setProperty("answered", true);
                    requests << request;
                    speak(*socket, request);
                }
            };
            QObject::connect(socket, &QTcpSocket::readyRead, socket, hear);
            // Over TLS, the request may have been read with the handshake, before the socket was handed over.
            QMetaObject::invokeMethod(socket, hear, Qt::QueuedConnection);
        });
    }

    static QSslCertificate testCertificate() { return QSslCertificate(readFixture("tls/localhost.crt")); }

    QUrl url(const QString &path = "/gateway") const
    {
        return QUrl(QString("%1://127.0.0.1:%2%3")
                        .arg(m_scheme == Scheme::Https ? "https" : "http")
                        .arg(m_server->serverPort())
                        .arg(path));
    }
    bool isClosed = false;
    QList<QByteArray> requests;

private:
    static QByteArray readFixture(const QString &name)
    {
        QFile file(sourcePath("tests/fixtures/" + name));
        // A missing fixture is named here, before it can show up as a failed handshake that is
        // hard to explain.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }

    const Scheme m_scheme;
    std::unique_ptr<QTcpServer> m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

/// Makes the client trust the test certificate while it lives, as if a known authority had signed it.
class TrustingTheTestCertificate
{
public:
    TrustingTheTestCertificate()
    {
        // Starts from the saved configuration, so the test certificate is added to the known
        // authorities and does not replace them.
        QSslConfiguration trusting = m_saved;
        trusting.addCaCertificate(RawPeer::testCertificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TrustingTheTestCertificate() { QSslConfiguration::setDefaultConfiguration(m_saved); }
    // The end of a copy would restore the configuration while the original still counts on the
    // trust.
    TrustingTheTestCertificate(const TrustingTheTestCertificate &) = delete;
    TrustingTheTestCertificate &operator=(const TrustingTheTestCertificate &) = delete;

private:
    // Initialised before the constructor's body runs, and so holds the configuration as it was
    // before the change.
    const QSslConfiguration m_saved = QSslConfiguration::defaultConfiguration();
};

// A failed request and one still under way both leave the body empty; the flag tells them apart.
struct Outcome
{
    bool ended = false;
    Http::Body body;
};

Http::Reply recordIn(Outcome &outcome, QObject &context)
{
    // The outcome is captured by reference, so it must stay in place and alive for as long as the
    // reply can still come.
    return {&context, [&outcome](const Http::Body &body) {
                outcome.ended = true;
                outcome.body = body;
            }};
}

Outcome *post(const QUrl &url, QObject &context)
{
    // On the heap, so that its address holds after the return. The caller takes ownership.
    auto *outcome = new Outcome;
    Http::post(url, "application/x-amf", "call", recordIn(*outcome, context));
    return outcome;
}

Outcome *get(const QUrl &url, QObject &context)
{
    auto *outcome = new Outcome;
    Http::get(url, recordIn(*outcome, context));
    return outcome;
}

/// The path of the request line.
QString target(const QByteArray &request)
{
    // From "GET /hop/2 HTTP/1.1" this takes "/hop/2". The line end must be there, which holds for
    // recorded requests, since they contain the whole head.
    return QString::fromUtf8(request.first(request.indexOf("\r\n")).split(' ').value(1));
}

/// Answers "/hop/N" with a redirect of `status` to "/hop/N-1", by a relative address for an odd N and an absolute
/// one for an even N, and "/hop/0" with "ok", until the peer closes.
RawPeer::Speak hops(RawPeer &peer, int status)
{
    return [&peer, status](QTcpSocket &socket, const QByteArray &request) {
        // A path that does not end in a number counts as 0 and gets the final answer. From /hop/2
        // the way leads by an absolute address to /hop/1, then by a relative one to /hop/0.
        const int left = target(request).section('/', -1).toInt();
        if (left == 0) {
            // This answer gives no length, so its body ends where the connection does. It is
            // complete only through the disconnect below, which still sends what has been written.
            socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nok");
        } else {
            const QString next = QString("/hop/%1").arg(left - 1);
            const QString location = left % 2 == 1 ? next : peer.url(next).toString();
            socket.write(QString("HTTP/1.1 %1 Elsewhere\r\nLocation: %2\r\nContent-Length: 5\r\n\r\nmoved")
                             .arg(status)
                             .arg(location)
                             .toUtf8());
        }
        socket.disconnectFromHost();
    };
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
        RawPeer peer([&](QTcpSocket &socket, const QByteArray &) {
            socket.write("HTTP/1.1 200 OK\r\n");
            // With the socket as context, the ticks no longer reach it once it is gone.
            QObject::connect(&tick, &QTimer::timeout, &socket, [&] {
                // Adds nothing while a full batch is still unsent, so a client that stops reading
                // does not make the buffer grow without end. A batch of the flood is 4096 lines of
                // 16 bytes, or 64 KB.
                if (socket.bytesToWrite() < line.size() * linesATick)
                    socket.write(line.repeated(linesATick));
                ++ticks;
            });
            tick.start(linesATick == 1 ? 100 : 1);
        });
        QObject context;
        const std::unique_ptr<Outcome> outcome(post(peer.url(), context));
        // The ticks come from a real timer, so the peer has been sending for a while before the
        // harness's clock moves at all.
        ASSERT_TRUE(waitUntil([&] { return ticks > 5; }));
        // Checked for the slow peer alone: its request must still be open, whereas the flood may
        // have been refused by now.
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

// Each answer that is refused ends the request at once, closes its connection and is logged once, with the reason.
TEST(Http, AnAnswerBeyondItsBoundsOrNotStrictlyWrittenEndsTheRequestAtOnce)
{
    ModelHarness models;
    const auto answer = [](const QByteArray &headers, const QByteArray &body = {}) {
        return "HTTP/1.1 200 OK\r\n" + headers + "\r\n" + body;
    };
    // Takes the whole status line, so a case can misplace blanks, signs and digits in it.
    const auto withStatus = [](const QByteArray &status) { return status + "\r\nContent-Length: 2\r\n\r\nok"; };
    // No blank follows the colon here. A case brings its own, which allows an empty value and odd
    // characters.
    const auto withLength = [&](const QByteArray &length) { return answer("Content-Length:" + length + "\r\n", "ok"); };
    // The size of a chunk comes before its bytes: "2", then "ok", then "3;x=1", then ", a", then
    // "0" gives "ok, a", with the part after the semicolon ignored. Since the coding is put in as
    // it stands, a case can slip in a second header line through it.
    const auto chunked = [&](const QByteArray &chunks, const QByteArray &coding = "chunked") {
        return answer("Transfer-Encoding: " + coding + "\r\n", chunks);
    };
    const QByteArray line = "X-Field: value\r\n";
    // An interim answer has a head and no body, and the real answer follows on the same
    // connection. Ten of them are accepted before it, and an eleventh ends the request.
    const QByteArray interim = "HTTP/1.1 100 Continue\r\n\r\n";
    const QByteArray ok = answer("Content-Length: 2\r\n", "ok");
    const char *notANumber = "its length is no number";
    const char *badChunk = "a chunk of its answer cannot be read";
    const char *badCoding = "transfer coding is not \"chunked\" alone";
    const char *noHttp = "its answer is no HTTP";
    // Most cases stand next to one that differs little and ends the other way: the same length
    // twice is taken, two different ones are refused. Where the peer does not close, the request
    // has to end by what was sent, and the client has to close. An answer with neither length nor
    // chunks needs the close as its end.
    const struct
    {
        const char *what;
        QByteArray sent;
        Http::Body body;
        bool closes;                  ///< whether the peer closes after it has sent its answer
        const char *logged = nullptr; ///< of a request that fails
    } cases[] = {
        {"too many headers", answer(line.repeated(Http::MostHeaderLines)), {}, false, "for the number of its headers"},
        {"a header too long",
         "HTTP/1.1 200 OK\r\nX-Long: " + QByteArray(Http::LargestHead, 'a'),
         {},
         false,
         "for the size of its headers"},
        {"a length too large", answer("Content-Length: 99999999999\r\n"), {}, false, "for the size of its answer"},
        {"many headers, but not too many", answer(line.repeated(Http::MostHeaderLines - 2), "ok"), "ok", true},
        {"chunks", answer("Transfer-Encoding: chunked\r\n", "2\r\nok\r\n3;x=1\r\n, a\r\n0\r\n\r\n"), "ok, a", false},
        {"chunks, the coding in capitals", chunked("2 ;x\r\nok\r\n0\r\n\r\n", "CHUNKED"), "ok", false},
        {"a length", answer("Content-Length: 2\r\n", "ok and more"), "ok", false},
        {"a length, cut short", answer("Content-Length: 10\r\n", "ok"), {}, true, "closed before the answer"},
        {"an error", "HTTP/1.1 503 Busy\r\nContent-Length: 2\r\n\r\nno", {}, false, "status 503"},
        {"no HTTP", "SSH-2.0-OpenSSH\r\n\r\n", {}, false, noHttp},

        {"a status without a reason", withStatus("HTTP/1.1 200"), "ok", false},
        {"a status with a sign", withStatus("HTTP/1.1 +200 OK"), {}, false, noHttp},
        {"a status of four digits", withStatus("HTTP/1.1 0200 OK"), {}, false, noHttp},
        {"a status of two digits", withStatus("HTTP/1.1 20 OK"), {}, false, noHttp},
        {"a status after two blanks", withStatus("HTTP/1.1  200 OK"), {}, false, noHttp},

        {"the same length twice", answer("Content-Length: 2\r\nContent-Length: 2\r\n", "ok!"), "ok", false},
        {"two lengths", answer("Content-Length: 2\r\nContent-Length: 3\r\n", "ok!"), {}, false, "two different"},
        {"a length with a sign", withLength(" +2"), {}, false, notANumber},
        {"a length with a NUL", withLength(QByteArray(" 2\0", 3)), {}, false, notANumber},
        {"a length with a blank inside", withLength(" 1 2"), {}, false, notANumber},
        {"an empty length", withLength(""), {}, false, notANumber},
        {"a length beyond any number", withLength(" 99999999999999999999"), {}, false, "for the size of its answer"},

        {"another coding, then chunks", chunked("2\r\nok\r\n0\r\n\r\n", "gzip, chunked"), {}, false, badCoding},
        {"chunks, then another coding", chunked("2\r\nok\r\n0\r\n\r\n", "chunked, gzip"), {}, true, badCoding},
        {"a coding that ends as chunks", chunked("2\r\nok\r\n0\r\n\r\n", "notchunked"), {}, false, badCoding},
        {"chunks twice",
         chunked("2\r\nok\r\n0\r\n\r\n", "chunked\r\nTransfer-Encoding: chunked"),
         {},
         false,
         badCoding},
        {"chunks and a length",
         answer("Content-Length: 11\r\nTransfer-Encoding: chunked\r\n", "2\r\nok\r\n0\r\n\r\n"),
         {},
         false,
         "both a length and a transfer coding"},
        {"a chunk not ended by CRLF", chunked("2\r\nokXY0\r\n\r\n"), {}, false, "not ended by CRLF"},
        {"a chunk size with a sign", chunked("+2\r\nok\r\n0\r\n\r\n"), {}, false, badChunk},
        {"a chunk size after a blank", chunked(" 2\r\nok\r\n0\r\n\r\n"), {}, false, badChunk},
        {"a chunk size in C's hex", chunked("0x2\r\nok\r\n0\r\n\r\n"), {}, false, badChunk},
        {"a last chunk with a sign", chunked("-0\r\n\r\n"), {}, false, badChunk},

        {"interim answers, as many as are taken", interim.repeated(10) + ok, "ok", false},
        {"one interim answer too many", interim.repeated(11) + ok, {}, false, "more than 10 interim answers"},
        {"a switch of protocols",
         "HTTP/1.1 101 Switching\r\nUpgrade: other\r\n\r\n" + ok,
         {},
         false,
         "switched to another protocol"},
    };
    for (const auto &each : cases) {
        RawPeer peer([&](QTcpSocket &socket, const QByteArray &) {
            socket.write(each.sent);
            if (each.closes)
                socket.disconnectFromHost();
        });
        QObject context;
        // Listens from before the request starts, and afresh for each case, so the count of lines
        // below belongs to this request alone.
        const LogRecorder log;
        const std::unique_ptr<Outcome> outcome(post(peer.url(), context));
        // The harness's clock is not advanced in this test, so an end cannot be put down to the
        // time-out.
        EXPECT_TRUE(waitUntil([&] { return outcome->ended; })) << each.what << ": without the time-out";
        EXPECT_EQ(outcome->body, each.body) << each.what;
        EXPECT_TRUE(waitUntil([&] { return peer.isClosed; })) << each.what;
        const std::string logged = log.lines.join('\n').toStdString();
        // A refusal is logged in one line, and an answer that is taken leaves the log empty.
        EXPECT_EQ(log.lines.size(), each.logged ? 1 : 0) << each.what << ": " << logged;
        EXPECT_TRUE(!each.logged || log.has({each.logged})) << each.what << ": " << logged;
    }
}

TEST(Http, AGetFollowsAFewRedirectsAndAPostNone)
{
    ModelHarness models;
    const struct
    {
        const char *what;
        bool isGet;
        int status;
        int redirects; ///< that the peer would make
        Http::Body body;
        // One more than the redirects followed. Beyond the bound the peer would go on, but the
        // client stops after MostRedirects + 1 requests and reports a failure.
        qsizetype requests;
    } cases[] = {
        {"301, relative", true, 301, 1, "ok", 2},
        {"302, relative and absolute", true, 302, 2, "ok", 3},
        {"303, to the bound", true, 303, Http::MostRedirects, "ok", Http::MostRedirects + 1},
        {"307", true, 307, 1, "ok", 2},
        {"308", true, 308, 1, "ok", 2},
        {"beyond the bound", true, 308, Http::MostRedirects + 2, {}, Http::MostRedirects + 1},
        {"304, which holds no address", true, 304, 1, {}, 1},
        {"a POST, whose body is sent once", false, 307, 1, {}, 1},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.what);
        std::unique_ptr<RawPeer> peer;
        // The pointer is declared first because the peer's own answers need its address. They look
        // it up when a request comes, by which time it is set.
        peer = std::make_unique<RawPeer>(
            [&](QTcpSocket &socket, const QByteArray &request) { hops(*peer, each.status)(socket, request); });
        QObject context;
        const QUrl url = peer->url(QString("/hop/%1").arg(each.redirects));
        const std::unique_ptr<Outcome> outcome(each.isGet ? get(url, context) : post(url, context));
        ASSERT_TRUE(waitUntil([&] { return outcome->ended; }));
        EXPECT_EQ(outcome->body, each.body);
        EXPECT_EQ(peer->requests.size(), each.requests);
        // The method must stay the same along the chain, and the Host header must name address and
        // port, also where the redirect gave a path alone.
        for (const QByteArray &request : peer->requests) {
            EXPECT_TRUE(request.startsWith(each.isGet ? "GET " : "POST ")) << request.toStdString();
            EXPECT_TRUE(request.contains("\r\nHost: " + peer->url().authority().toUtf8() + "\r\n"));
        }
    }
}

TEST(Http, TheTimeOutEndsAChainOfRedirectsAndClosesTheConnectionInUse)
{
    ModelHarness models;
    // Accepts the request and never answers, so the chain hangs at its second peer. It is declared
    // first because the other peer sends clients to it.
    RawPeer silent([](QTcpSocket &, const QByteArray &) {});
    RawPeer redirecting([&](QTcpSocket &socket, const QByteArray &) {
        socket.write("HTTP/1.1 302 Found\r\nLocation: " + silent.url().toEncoded() + "\r\n\r\n");
    });
    QObject context;
    const std::unique_ptr<Outcome> outcome(get(redirecting.url(), context));
    // The redirect must have been followed before the clock moves, or the time-out would end the
    // first request instead of the second.
    ASSERT_TRUE(waitUntil([&] { return silent.requests.size() == 1; }));
    // One millisecond short of the time-out the request must still be open, and with the last one
    // it ends.
    models.advance(Http::Timeout - 1ms);
    EXPECT_FALSE(outcome->ended);
    models.advance(1ms);
    EXPECT_TRUE(outcome->ended);
    EXPECT_FALSE(outcome->body);
    EXPECT_TRUE(waitUntil([&] { return silent.isClosed; }));
}

TEST(Http, AnAnswerOverTlsIsTakenOnlyFromATrustedPeerAndNeverRedirectedToPlainHttp)
{
    ModelHarness models;
    // Would answer with "ok", so a redirect followed to it would show both in the body and in its
    // list of requests.
    RawPeer plain(
        [](QTcpSocket &socket, const QByteArray &) { socket.write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"); });
    const struct
    {
        const char *what;
        bool trusted;
        QString path; ///< "plain" for a redirect to the plain peer
        Http::Body body;
    } cases[] = {
        {"trusted", true, "/hop/0", "ok"},
        {"redirected within https", true, "/hop/2", "ok"},
        {"redirected to http", true, "plain", {}},
        {"not trusted", false, "/hop/0", {}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.what);
        // Made anew for each case, so that trust from one does not carry over into the next. It is
        // set up before the peer and the request, and outlives both.
        std::optional<TrustingTheTestCertificate> trust;
        if (each.trusted)
            trust.emplace();
        std::unique_ptr<RawPeer> peer;
        peer = std::make_unique<RawPeer>(
            [&](QTcpSocket &socket, const QByteArray &request) {
                // Among these cases, "/hop/2" stays on this peer through an absolute and a
                // relative address, and both lead back to https.
                if (each.path != "plain")
                    return hops(*peer, 302)(socket, request);
                socket.write("HTTP/1.1 302 Found\r\nLocation: " + plain.url().toEncoded() + "\r\n\r\n");
            },
            RawPeer::Scheme::Https);
        QObject context;
        const std::unique_ptr<Outcome> outcome(get(peer->url(each.path == "plain" ? "/" : each.path), context));
        ASSERT_TRUE(waitUntil([&] { return outcome->ended; }));
        EXPECT_EQ(outcome->body, each.body);
        // Without trust the handshake fails, and the peer never gets to see a request.
        EXPECT_EQ(peer->requests.isEmpty(), !each.trusted) << "a request goes only to a peer that is trusted";
        EXPECT_TRUE(plain.requests.isEmpty());
    }
}

} // namespace
