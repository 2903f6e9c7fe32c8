#include "platform/net/Http.h"

#include "platform/base/Logging.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr qint64 LargestAnswer = 8 << 20;

/// A body that can be read once. Where the connection closes before an answer, the network layer would send
/// a body that it can read again a second time; with this one it reports the failure instead.
class OnceReadBody : public QIODevice
{
public:
    explicit OnceReadBody(const QByteArray &body)
        : m_body(body)
    {
        open(ReadOnly);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_body.size() - m_read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        const qint64 count = std::min(most, m_body.size() - m_read);
        std::copy_n(m_body.constData() + m_read, count, data);
        m_read += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray m_body;
    qint64 m_read = 0;
};

/// Without the query, which may hold a position. QNetworkReply::errorString() would repeat it.
QString loggable(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
}

} // namespace

void Http::get(const QUrl &url, const Reply &reply)
{
    instance()->start(url, reply, [&](QNetworkAccessManager &manager) { return manager.get(QNetworkRequest(url)); });
}

void Http::post(const QUrl &url, const QByteArray &contentType, const QByteArray &body, const Reply &reply)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    instance()->start(url, reply, [&](QNetworkAccessManager &manager) {
        auto *once = new OnceReadBody(body);
        QNetworkReply *transfer = manager.post(request, once);
        once->setParent(transfer);
        return transfer;
    });
}

QString Http::query(const QList<std::pair<QString, QString>> &items)
{
    QStringList parts;
    for (const auto &[name, value] : items)
        parts << name + '=' + QUrl::toPercentEncoding(value, ",");
    return parts.join('&');
}

void Http::start(const QUrl &url, const Reply &reply, const Send &send)
{
    if (url.host().isEmpty()) {
        qCWarning(lcNet) << "A request was not sent: its host is not configured";
        QMetaObject::invokeMethod(
            this, [reply] { reply({}); }, Qt::QueuedConnection);
        return;
    }
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);

    QNetworkReply *transfer = send(*m_manager);
    const auto giveUp = [transfer, url](const char *why) {
        qCWarning(lcNet).noquote() << "Giving up on" << loggable(url) << why;
        transfer->abort();
    };
    Clock::after(Timeout, transfer, [giveUp] { giveUp("after the time-out"); });
    connect(transfer, &QNetworkReply::readyRead, this, [transfer, giveUp] {
        if (transfer->bytesAvailable() > LargestAnswer)
            giveUp("for the size of its answer");
    });
    connect(transfer, &QNetworkReply::finished, this, [transfer, url, reply] {
        transfer->deleteLater();
        const int status = transfer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (transfer->error() == QNetworkReply::NoError && status / 100 == 2) {
            reply(transfer->readAll());
            return;
        }
        qCWarning(lcNet).noquote() << loggable(url) << "failed:" << transfer->error() << "status" << status;
        reply({});
    });
}
