#include "platform/net/Http.h"

#include "platform/base/Logging.h"

#include <QSslSocket>

#include <algorithm>
#include <array>

// Qt's own client reads the head of an answer a byte at a time, without a bound, on a thread of its own: a peer that
// sends headers quickly enough keeps that thread from ever seeing the abort of a time-out. This one reads on the
// application's thread, in blocks, and bounds every part.

namespace {

constexpr quint16 HttpPort = 80;
constexpr quint16 HttpsPort = 443;
constexpr qsizetype LongestChunkSizeLine = 32; // sixteen hex digits, and extensions that are ignored
/// The answers that send a GET elsewhere. 304 is not one: it holds no address.
constexpr std::array RedirectStatuses = {301, 302, 303, 307, 308};

/// Without the query, which may hold a position.
QString loggable(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
}

QByteArray requestHead(const char *method, const QUrl &url)
{
    const QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    return QByteArray(method) + ' ' + (target.isEmpty() ? "/" : target) + " HTTP/1.1\r\nHost: "
        + url.authority(QUrl::RemoveUserInfo | QUrl::FullyEncoded).toUtf8() + "\r\nConnection: close\r\n";
}

QByteArray getRequest(const QUrl &url)
{
    return requestHead("GET", url) + "\r\n";
}

/// One request on a connection of its own, which it closes when it ends. It is freed then too. A GET follows
/// redirects, each on a new connection, all within the time-out of the first.
class Exchange : public QObject
{
public:
    enum class Redirects { Follow, Refuse };

    Exchange(QObject *owner, const QUrl &url, const QByteArray &request, Redirects redirects, const Http::Reply &reply)
        : QObject(owner)
        , m_reply(reply)
        , m_redirects(redirects)
    {
        Clock::after(Http::Timeout, this, [this] { giveUp("after the time-out"); });
        // Later, so that not even a failure at once answers before the call has returned.
        QMetaObject::invokeMethod(
            this, [this, url, request] { open(url, request); }, Qt::QueuedConnection);
    }

private:
    enum class Framing { Head, Length, Chunks, UntilClosed };

    void open(const QUrl &url, const QByteArray &request)
    {
        m_url = url;
        m_received.clear();
        m_body.clear();
        m_framing = Framing::Head;
        m_length = 0;
        m_status = 0;
        m_location.clear();
        m_socket = new QSslSocket(this);
        const bool isSecure = url.scheme() == "https";
        const auto send = [this, request] { m_socket->write(request); };
        connect(m_socket, isSecure ? &QSslSocket::encrypted : &QSslSocket::connected, this, send);
        m_socket->setReadBufferSize(Http::LargestHead); // so that the socket, too, holds no more than a block
        connect(m_socket, &QSslSocket::readyRead, this, [this] { readAll(); });
        connect(m_socket, &QSslSocket::disconnected, this, [this] { closed(); });
        connect(m_socket, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::RemoteHostClosedError)
                closed();
            else
                fail(m_socket->errorString());
        });
        const quint16 port = url.port(isSecure ? HttpsPort : HttpPort);
        if (isSecure)
            m_socket->connectToHostEncrypted(url.host(), port);
        else
            m_socket->connectToHost(url.host(), port);
    }

    /// Closes the connection in use, which nothing is read from again.
    void close()
    {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
    }

    /// A block at a time, and only as much as may still be taken, so that a flood costs its own connection alone.
    void readAll()
    {
        while (!m_finished && m_socket->bytesAvailable() > 0)
            read();
    }

    void read()
    {
        const qint64 room = (m_framing == Framing::Head ? Http::LargestHead : Http::LargestAnswer + Http::LargestHead)
            - m_received.size() + 1;
        m_received += m_socket->read(std::max<qint64>(room, 1));
        if (m_framing == Framing::Head)
            readHead();
        if (m_finished || m_framing == Framing::Head) // ended, redirected, or its head is still to come
            return;
        if (m_framing == Framing::Chunks)
            readChunks();
        if (m_framing == Framing::Length && m_received.size() >= m_length)
            succeed(m_received.first(m_length));
        else if (m_finished)
            return;
        else if (m_body.size() + m_received.size() > Http::LargestAnswer)
            giveUp("for the size of its answer");
    }

    void readHead()
    {
        const qsizetype end = m_received.indexOf("\r\n\r\n");
        const qsizetype lines = m_received.first(end < 0 ? m_received.size() : end).count('\n') + 1;
        if (lines > Http::MostHeaderLines)
            return giveUp("for the number of its headers");
        if (end < 0) {
            if (m_received.size() > Http::LargestHead)
                giveUp("for the size of its headers");
            return;
        }
        const QList<QByteArray> head = m_received.first(end).split('\n');
        m_received.remove(0, end + 4);
        const QList<QByteArray> statusLine = head.first().trimmed().split(' ');
        m_status = statusLine.value(1).toInt();
        if (!statusLine.first().startsWith("HTTP/1.") || m_status < 100 || m_status > 999)
            return fail("its answer is no HTTP");
        if (m_status / 100 == 1) // an interim answer: the real one follows
            return readHead();
        m_framing = Framing::UntilClosed;
        for (const QByteArray &line : head.sliced(1)) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.first(std::max<qsizetype>(colon, 0)).trimmed().toLower();
            const QByteArray value = line.sliced(colon + 1).trimmed();
            if (name == "location") {
                m_location = value;
            } else if (name == "transfer-encoding" && value.toLower().endsWith("chunked")) {
                m_framing = Framing::Chunks;
            } else if (name == "content-length" && m_framing != Framing::Chunks) {
                bool isNumber = false;
                m_length = value.toLongLong(&isNumber);
                if (!isNumber || m_length < 0)
                    return fail("its length is no number");
                if (m_length > Http::LargestAnswer)
                    return giveUp("for the size of its answer");
                m_framing = Framing::Length;
            }
        }
        if (std::ranges::find(RedirectStatuses, m_status) != RedirectStatuses.end() && !m_location.isEmpty()
            && m_redirects == Redirects::Follow)
            redirect(); // its body, if any, is not waited for
    }

    void redirect()
    {
        const QUrl next = m_url.resolved(QUrl::fromEncoded(m_location));
        if (++m_hops > Http::MostRedirects)
            return fail(QString("it was redirected more than %1 times").arg(Http::MostRedirects));
        if (m_url.scheme() == "https" && next.scheme() != "https")
            return fail("it was redirected to " + loggable(next) + ", which is not secure");
        if (!next.isValid() || next.host().isEmpty() || (next.scheme() != "http" && next.scheme() != "https"))
            return fail("it was redirected to an address that cannot be fetched");
        qCInfo(lcNet).noquote() << loggable(m_url) << "is redirected to" << loggable(next);
        close();
        open(next, getRequest(next));
    }

    void readChunks()
    {
        while (!m_finished) {
            const qsizetype lineEnd = m_received.indexOf("\r\n");
            if (lineEnd < 0) {
                if (m_received.size() > LongestChunkSizeLine)
                    fail("a chunk of its answer cannot be read");
                return;
            }
            bool isNumber = false;
            const qint64 size = m_received.first(lineEnd).split(';').first().trimmed().toLongLong(&isNumber, 16);
            if (!isNumber || size < 0 || size > Http::LargestAnswer)
                return fail("a chunk of its answer cannot be read");
            if (size == 0)
                return succeed(m_body); // trailers, if any, are not waited for
            if (m_received.size() < lineEnd + 2 + size + 2)
                return;
            m_body += m_received.sliced(lineEnd + 2, size);
            m_received.remove(0, lineEnd + 2 + size + 2);
        }
    }

    void closed()
    {
        const QSslSocket *closing = m_socket;
        readAll();
        if (m_finished || m_socket != closing) // what was left in it may have redirected the request
            return;
        if (m_framing == Framing::UntilClosed)
            succeed(m_received);
        else
            fail("the connection was closed before the answer had arrived");
    }

    void succeed(const QByteArray &body)
    {
        if (m_status / 100 != 2) {
            qCWarning(lcNet).noquote() << loggable(m_url) << "failed: status" << m_status;
            return end({});
        }
        end(body);
    }

    void fail(const QString &cause)
    {
        qCWarning(lcNet).noquote() << loggable(m_url) << "failed:" << cause;
        end({});
    }

    void giveUp(const char *why)
    {
        qCWarning(lcNet).noquote() << "Giving up on" << loggable(m_url) << why;
        end({});
    }

    void end(const Http::Body &body)
    {
        if (std::exchange(m_finished, true))
            return;
        if (m_socket)
            close();
        deleteLater();
        m_reply(body);
    }

    QUrl m_url; ///< of the request on the connection in use
    const Http::Reply m_reply;
    const Redirects m_redirects;
    QSslSocket *m_socket = nullptr; ///< none before the first connection is opened
    QByteArray m_location;
    int m_hops = 0;
    QByteArray m_received; ///< what has arrived and is not yet taken
    QByteArray m_body;     ///< of the chunks taken so far
    Framing m_framing = Framing::Head;
    qint64 m_length = 0;
    int m_status = 0;
    bool m_finished = false;
};

void start(Http *owner, const QUrl &url, const QByteArray &request, Exchange::Redirects redirects,
           const Http::Reply &reply)
{
    if (url.host().isEmpty()) {
        qCWarning(lcNet) << "A request was not sent: its host is not configured";
        QMetaObject::invokeMethod(
            owner, [reply] { reply({}); }, Qt::QueuedConnection);
        return;
    }
    new Exchange(owner, url, request, redirects, reply);
}

} // namespace

void Http::get(const QUrl &url, const Reply &reply)
{
    start(instance(), url, getRequest(url), Exchange::Redirects::Follow, reply);
}

// The body is sent once: the connection is never opened again by itself, not even for a redirect.
void Http::post(const QUrl &url, const QByteArray &contentType, const QByteArray &body, const Reply &reply)
{
    start(instance(), url,
          requestHead("POST", url) + "Content-Type: " + contentType
              + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body,
          Exchange::Redirects::Refuse, reply);
}

QString Http::query(const QList<std::pair<QString, QString>> &items)
{
    QStringList parts;
    for (const auto &[name, value] : items)
        parts << name + '=' + QUrl::toPercentEncoding(value, ",");
    return parts.join('&');
}
