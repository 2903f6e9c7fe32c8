/*
 * Checks the AMF reader and writer against recorded traffic, against hand-written bytes, and
 * through a whole remote call. The recorded bodies serve as the expected bytes for writing, as
 * input for reading and as answers of a local web server. Values written in hex are set into an
 * otherwise valid result packet, so that a refusal is down to the value.
 */
#include "platform/net/Amf.h"
#include "mobile/core/data/AMFRequest.h"
#include "platform/net/Http.h"
#include "support/ModelHarness.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

namespace {

// The whole numbers lie on both sides of the steps at which a variable-length integer of AMF 3
// grows by a byte: 127 and 128, 16383 and 16384, 2097151 and 2097152. 268435455 is the largest
// that fits 29 bits with a sign, so 268435456 does not.
const QVariantList Arguments{
    "jo@example.org",
    "서울 Αθήνα m²",
    "",
    QString(70, 'x'),
    QVariantList{0, 127, 128, 16383, 16384, 2097151, 2097152, 268435455, -1, 268435456, 1.5},
    QVariantMap{{"color", "009edf"}, {"name", "Nordlys"}, {"window_type_id", 3}},
    true,
    QVariant(),
};

/// The HTTP bodies of fixtures/amf/capture.pcap, which tshark reads as capture.txt shows: our call with the
/// arguments above, then a result in AMF 3 that uses references, and a fault in AMF 0.
QByteArrayList captured()
{
    QFile file(sourcePath("tests/fixtures/amf/capture.pcap"));
    file.open(QIODevice::ReadOnly);
    const QByteArray capture = file.readAll();
    const QByteArray marker = "Content-Length: ";
    QByteArrayList bodies;
    // Bodies are cut straight from the raw capture, so each must lie in one piece there.
    // Content-Length must be the last header, since everything from it to the blank line is read
    // as the number.
    for (qsizetype at = capture.indexOf(marker); at >= 0; at = capture.indexOf(marker, at + 1)) {
        const qsizetype headEnd = capture.indexOf("\r\n\r\n", at);
        bodies << capture.mid(headEnd + 4, capture.first(headEnd).sliced(at + marker.size()).toInt());
    }
    return bodies;
}

QByteArray resultWith(const QByteArray &value)
{
    // The two bytes cut off are those of the empty body, so the value must bring its own type
    // marker.
    return Amf::writePacket({"/1/onResult", "null", {}}).chopped(2) + value;
}

TEST(Amf, AgreesWithAnIndependentDecoder)
{
    const QByteArrayList bodies = captured();
    ASSERT_EQ(bodies.size(), 3);
    EXPECT_EQ(Amf::writePacket({"Service.sendMail", "/1", Arguments}).toHex(), bodies[0].toHex());
    EXPECT_EQ(Amf::readPacket(bodies[0]).value().first().body.toList(), Arguments);

    const QVariantMap sent{{"state", "sent"}, {"n", 1}};
    // Object and text come back a second time by reference and must equal their first appearance.
    EXPECT_EQ(Amf::readPacket(bodies[1]).value().first().body.toList(), (QVariantList{sent, "sent", sent}));
    EXPECT_EQ(Amf::readPacket(bodies[2]).value().first().body.toMap(),
              (QVariantMap{{"code", "Server.Busy"}, {"line", 12.0}}));
}

TEST(Amf, ObjectsMayShareTheirTraits)
{
    // After 11, which switches to AMF 3, 09 05 01 opens an array of two (2 * 2 + 1). 13 announces
    // an object with its traits inline and one member, named by 03 6e as "n", and 04 01 is the
    // number 1. The second object's 01 refers back to traits 0, so just its value 2 follows.
    const QByteArray packet = resultWith(QByteArray::fromHex("11 09 05 01  0a 13 01 036e 0401  0a 01 0402"));
    EXPECT_EQ(Amf::readPacket(packet).value().first().body.toList(),
              (QVariantList{QVariantMap{{"n", 1}}, QVariantMap{{"n", 2}}}));
}

TEST(Amf, TheReaderRefusesWhatIsDamagedOrWithoutBounds)
{
    for (const QByteArray &packet : captured()) {
        // No beginning of a packet that stops short of its end may pass as a packet.
        for (qsizetype size = 0; size < packet.size(); ++size)
            EXPECT_FALSE(Amf::readPacket(packet.first(size))) << size;
        for (qsizetype at = 0; at < packet.size(); ++at) {
            for (const char wrong : {'\x00', '\x09', '\x0A', '\xFF'})
                Amf::readPacket(QByteArray(packet).replace(at, 1, &wrong, 1)); // may be read, must not crash
        }
    }

    // The outer array is reference 0 and the empty one in it reference 1, so the array added at
    // each index refers twice to the one before. Written out in full, the last would hold the
    // empty array 2^39 times.
    QByteArray doubling = "11 09 51 01 09 01 01"; // 40 arrays, each of them twice the one before
    for (int index = 1; index < 40; ++index)
        doubling += "09 05 01" + ("09" + QByteArray(1, char(index << 1)).toHex()).repeated(2);
    const QByteArray cases[] = {
        "11 06 ffffffff 41",                                    // a text of 256 MB
        "11 09 ffffffff 01 01",                                 // as many elements
        "0a ffffffff 05",                                       // more, in AMF 0
        "11 0a fffffff3 01",                                    // as many members
        "11 09 8c9a41 01" + QByteArray("01").repeated(100'000), // and really there
        "11" + QByteArray("09 03 01").repeated(100'000) + "01", // nested
        QByteArray("0a 00000001").repeated(100'000) + "05",
        "11 06 02", // references to nothing
        "11 0a 02",
        "11 0a 05",
        "07 0000",
        "11 7f",
        "11 0a 13 01 01 0401", // a member of a class without a name, which no record could say again
        doubling,
    };
    for (const QByteArray &value : cases)
        EXPECT_FALSE(Amf::readPacket(resultWith(QByteArray::fromHex(value)))) << value.left(30).toStdString();
    EXPECT_TRUE(Amf::readPacket(resultWith(QByteArray::fromHex("11 09 03 01 09 00")))) << "an array that holds itself";
}

TEST(RemoteCall, OnlyAResultIsAnAnswer)
{
    WebServer gateway;
    ModelHarness models({.database = fixture("small.sql"), .config = {{Config::GatewayHost, gateway.host()}}});
    // Returns what the callbacks and the signal reported, in order, once the request has deleted
    // itself. Without an answer, the clock is moved on to the time-out, but not before the request
    // has arrived.
    const auto call = [&](std::optional<WebServer::Answer> answer) {
        gateway.requests.clear();
        gateway.handler = [=](const auto &) { return answer; };
        QObject context;
        QVariantList heard;
        const QPointer request = new AMFRequest({&context, [&](const QVariant &result) { heard << result; }},
                                                "Service.sendMail", Arguments, {&context, [&] { heard << "failed"; }});
        QObject::connect(request, &AMFRequest::finished, [&] { heard << "finished"; });
        EXPECT_TRUE(waitUntil([&] { return !gateway.requests.isEmpty(); }));
        if (!answer)
            models.advance(Http::Timeout);
        EXPECT_TRUE(waitUntil([&] { return !request; }));
        return heard;
    };

    const QByteArray result = resultWith(QByteArray::fromHex("02 0002 6f6b"));
    EXPECT_EQ(call({{200, result}}), (QVariantList{"ok", "finished"}));
    EXPECT_EQ(gateway.requests[0].url.path(), "/webtool/amfphp/gateway.php");
    EXPECT_EQ(gateway.requests[0].body, captured()[0]);

    const QVariantList failed{"failed"};
    EXPECT_EQ(call({{200, captured()[2]}}), failed);
    EXPECT_EQ(call({{500, result}}), failed);
    EXPECT_EQ(call({{200, "<html>Sign in</html>"}}), failed);
    EXPECT_EQ(call(WebServer::Answer{.hangsUp = true}), failed);
    // Empty braces make an empty optional here: the gateway stays silent, and the time-out ends
    // the call.
    EXPECT_EQ(call({}), failed);
}

} // namespace
