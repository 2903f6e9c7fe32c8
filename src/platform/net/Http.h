#pragma once

#include "platform/base/SoleInstance.h"
#include "platform/time/Clock.h"

#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

/// The HTTP client. Every request ends, never before the call has returned: with the body of a
/// successful answer, or with none after an error, a time-out or for an address without a host.
class Http : public QObject, public SoleInstance<Http>
{
public:
    using Body = std::optional<QByteArray>;
    using Reply = Callback<const Body &>;
    static constexpr Milliseconds Timeout = 15s;

    static void get(const QUrl &url, const Reply &reply = {});
    /// The body is sent once: a call that fails, however early, is not made again unasked.
    static void post(const QUrl &url, const QByteArray &contentType, const QByteArray &body, const Reply &reply);

    /// "name=value&..." with everything but unreserved characters and commas percent-encoded.
    static QString query(const QList<std::pair<QString, QString>> &items);

private:
    using Send = std::function<QNetworkReply *(QNetworkAccessManager &)>;

    void start(const QUrl &url, const Reply &reply, const Send &send);

    QNetworkAccessManager *m_manager = nullptr;
};
