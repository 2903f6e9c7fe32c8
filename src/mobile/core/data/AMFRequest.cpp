/*
 * Posts one remote call as an AMF packet and sorts the answer into a result or a failure. The
 * constructor sends it; when the answer comes, resultOf() looks for the message addressed to this
 * call, and one of the two callbacks runs.
 */
#include "mobile/core/data/AMFRequest.h"

#include "mobile/core/Globals.h"
#include "platform/base/Logging.h"
#include "platform/net/Amf.h"
#include "platform/net/Http.h"

namespace {

const QString CallId = "/1";

std::optional<QVariant> resultOf(const QString &method, const QByteArray &answer)
{
    QString cause = "its answer cannot be read";
    // A packet that cannot be read counts as an empty list, which leaves the first cause standing.
    for (const Amf::Message &message : Amf::readPacket(answer).value_or(QList<Amf::Message>())) {
        if (message.target == CallId + "/onResult")
            return message.body;
        // The code alone: a fault's description may repeat the arguments, and with them a typed address.
        if (message.target.endsWith("/onStatus")) {
            const QVariantMap fault = message.body.toMap();
            cause = "the gateway reports the fault " + fault.value("code", fault.value("faultCode")).toString();
        }
    }
    qCWarning(lcNet).noquote() << method << "failed:" << cause;
    return {};
}

} // namespace

AMFRequest::AMFRequest(const Callback<const QVariant &> &callback, const QString &phpFn, const QVariantList &args,
                       const Callback<> &failed)
    : QObject(Http::instance())
{
    const auto finish = [this, callback, failed, phpFn](const Http::Body &answer) {
        // Deletion waits for the event loop, so the object still lives while the callback and
        // finished() run.
        deleteLater();
        // A null body is still a result: only an empty optional means failure.
        if (const std::optional<QVariant> result = answer ? resultOf(phpFn, *answer) : std::nullopt) {
            callback(*result);
            emit finished();
        } else {
            failed();
        }
    };
    Http::post(Globals::gateway(), Amf::ContentType, Amf::writePacket({phpFn, CallId, args}), {this, finish});
}
