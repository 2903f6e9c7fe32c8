#include "platform/net/Http.h"

#include "platform/base/Logging.h"

#include <QSslSocket>

#include <algorithm>
#include <array>
#include <optional>

// Qt's own client reads the head of an answer a byte at a time, without a bound, on a thread of its own: a peer that
// sends headers quickly enough keeps that thread from ever seeing the abort of a time-out. This one reads on the
// application's thread, in blocks, and bounds every part.

namespace {

constexpr quint16 HttpPort = 80;
constexpr quint16 HttpsPort = 443;
constexpr qsizetype LongestChunkSizeLine = 32; // sixteen hex digits, and extensions that are ignored
/// Interim (1xx) answers taken before the real one; a peer that sends more is refused.
constexpr int MostInterimAnswers = 10;
/// The one transfer coding that is read. Any other, alone or with it, is refused rather than read as something else.
constexpr QByteArrayView Chunked = "chunked";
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

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    const char lower = char(c | 0x20);
    return isDigit(c) || (lower >= 'a' && lower <= 'f');
}

/// The status of "HTTP/1.x NNN reason", where NNN is three digits and the reason may be missing; none for any other
/// line.
std::optional<int> statusOf(QByteArrayView line)
{
    constexpr QByteArrayView Version = "HTTP/1.";
    const qsizetype code = Version.size() + 2; // after the minor version and a space
    if (!line.startsWith(Version) || line.size() < code + 3 || !isDigit(line[code - 2]) || line[code - 1] != ' ')
        return std::nullopt;
    if (!std::ranges::all_of(line.sliced(code, 3), isDigit) || (line.size() > code + 3 && line[code + 3] != ' '))
        return std::nullopt;
    return (line[code] - '0') * 100 + (line[code + 1] - '0') * 10 + (line[code + 2] - '0');
}

/// The size of a chunk-size line: hex digits, which blanks and an extension after a semicolon may follow; none for
/// any other line.
std::optional<qint64> chunkSizeOf(QByteArrayView line)
{
    const qsizetype digits = std::ranges::find_if_not(line, isHexDigit) - line.begin();
    const QByteArrayView rest = line.sliced(digits);
    const qsizetype blanks =
        std::ranges::find_if_not(rest, [](char c) { return c == ' ' || c == '\t'; }) - rest.begin();
    if (digits == 0 || (blanks < rest.size() && rest[blanks] != ';'))
        return std::nullopt;
    bool isNumber = false;
    const qint64 size = line.first(digits).toLongLong(&isNumber, 16);
    return isNumber ? std::optional(size) : std::nullopt;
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
        m_interimAnswers = 0;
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

    /// Interim answers are passed over, up to a few, until the real one's head has arrived.
    void readHead()
    {
        for (;;) {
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
            QByteArrayView statusLine = head.first();
            if (statusLine.endsWith('\r'))
                statusLine.chop(1);
            const std::optional<int> status = statusOf(statusLine);
            if (!status || *status < 100)
                return fail("its answer is no HTTP");
            m_status = *status;
            if (m_status == 101)
                return fail("it switched to another protocol, which was not asked for");
            if (m_status / 100 != 1)
                return readHeaders(head.sliced(1));
            if (++m_interimAnswers > MostInterimAnswers)
                return fail(QString("more than %1 interim answers came before the real one").arg(MostInterimAnswers));
        }
    }

    /// How the body is framed, and where a redirect leads. An answer that could be framed in more than one way is
    /// refused, as a peer and a proxy between may each read it in another.
    void readHeaders(const QList<QByteArray> &lines)
    {
        std::optional<QByteArray> coding;
        std::optional<qint64> length;
        for (const QByteArray &line : lines) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.first(std::max<qsizetype>(colon, 0)).trimmed().toLower();
            const QByteArray value = line.sliced(colon + 1).trimmed();
            if (name == "location") {
                m_location = value;
            } else if (name == "transfer-encoding") {
                if (coding || value.compare(Chunked, Qt::CaseInsensitive) != 0)
                    return fail("its transfer coding is not \"chunked\" alone, the only one that is read");
                coding = value;
            } else if (name == "content-length") {
                if (value.isEmpty() || !std::ranges::all_of(value, isDigit))
                    return fail("its length is no number");
                bool isNumber = false; // not where it is too large to be one
                const qint64 given = value.toLongLong(&isNumber);
                if (!isNumber || given > Http::LargestAnswer)
                    return giveUp("for the size of its answer");
                if (length && *length != given)
                    return fail("it gives two different lengths");
                length = given;
            }
        }
        if (coding && length)
            return fail("it gives both a length and a transfer coding");
        m_framing = coding ? Framing::Chunks : length ? Framing::Length : Framing::UntilClosed;
        m_length = length.value_or(0);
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
            const std::optional<qint64> size = chunkSizeOf(m_received.first(lineEnd));
            if (!size || *size > Http::LargestAnswer)
                return fail("a chunk of its answer cannot be read");
            if (*size == 0)
                return succeed(m_body); // trailers, if any, are not waited for
            const qsizetype dataEnd = lineEnd + 2 + *size;
            if (m_received.size() < dataEnd + 2)
                return;
            if (m_received.sliced(dataEnd, 2) != "\r\n")
                return fail("a chunk of its answer is not ended by CRLF");
            m_body += m_received.sliced(lineEnd + 2, *size);
            m_received.remove(0, dataEnd + 2);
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
    int m_interimAnswers = 0; ///< on the connection in use
    QByteArray m_received;    ///< what has arrived and is not yet taken
    QByteArray m_body;        ///< of the chunks taken so far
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
