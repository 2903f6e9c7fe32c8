#pragma once

#include "platform/base/SoleInstance.h"
#include "platform/time/Clock.h"

#include <QUrl>

#include <optional>

/// The HTTP client, HTTP/1.1 over TCP or TLS. Every request ends, never before the call has returned: with the body
/// of a successful answer, or with none after an error, a time-out, an answer or headers beyond their bounds, an
/// answer that is not strictly written or could be framed in two ways, or for an address without a host. At its end
/// its connection is closed.
class Http : public QObject, public SoleInstance<Http>
{
public:
    using Body = std::optional<QByteArray>;
    using Reply = Callback<const Body &>;
    static constexpr Milliseconds Timeout = 15s;
    /// Far more than any of the services sends: what goes beyond is refused, not read on.
    static constexpr qsizetype MostHeaderLines = 100;
    static constexpr qsizetype LargestHead = 64 * 1024;
    static constexpr qsizetype LargestAnswer = 8 << 20;
    /// A GET follows as many redirects as this, and never from https to http. A POST follows none.
    static constexpr int MostRedirects = 5;

    static void get(const QUrl &url, const Reply &reply = {});
    /// The body is sent once: a call that fails, however early, is not made again unasked.
    static void post(const QUrl &url, const QByteArray &contentType, const QByteArray &body, const Reply &reply);

    /// "name=value&..." with everything but unreserved characters and commas percent-encoded.
    static QString query(const QList<std::pair<QString, QString>> &items);
};
