#pragma once

#include <QVariant>

#include <optional>

/// AMF remoting packets, with their values in AMF 3. A value is null, a flag, a number, a text,
/// a QVariantList (an array) or a QVariantMap (an untyped record).
namespace Amf {

inline constexpr char ContentType[] = "application/x-amf";

struct Message
{
    QString target;   ///< the method; in an answer, the call's `response` and "/onResult" or "/onStatus"
    QString response; ///< what the answer to a call is to be addressed to
    QVariant body;    ///< of a call, the list of its arguments
};

QByteArray writePacket(const Message &message);

/// The messages of a packet whose values are in AMF 3 or AMF 0; its headers are passed over.
/// None for a packet that is damaged, or larger or deeper than any that a gateway has reason to send.
std::optional<QList<Message>> readPacket(const QByteArray &packet);

} // namespace Amf
