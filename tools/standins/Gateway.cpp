/*
 * Turns an AMF call into a text file holding a mail. The packet is decoded first, then sendMail
 * checks the number of arguments before mailText reads them by position. An empty fault text means
 * success and picks the result reply; a fault also travels with HTTP status 200, and 400 is kept
 * for a packet that does not hold exactly one readable message.
 */
#include "standins/Gateway.h"

#include "platform/net/Amf.h"

#include <QDateTime>

namespace {

// The longer form appends positions 30 to 36, of which the mail prints 31 to 36.
constexpr qsizetype PlainArgumentCount = 29;
constexpr qsizetype ResellerArgumentCount = 36;

QString mailText(const QVariantList &arguments)
{
    // By position, counted from 1.
    const auto text = [&](int position) { return arguments[position - 1].toString().simplified(); };
    QStringList lines{
        "To: " + text(1),
        "Subject: Your Pane Pilot result",
        "Content-Language: " + text(2),
        "Content-Type: text/plain; charset=utf-8",
        "",
        "Your home in " + text(5) + ", " + text(4) + ", " + text(3),
        "  Ground floor: " + text(13),
        "  Present glazing: " + text(11),
        "  Heating: " + text(12),
        "  Summer comfort: " + text(10),
        "",
        "Proposed glazing",
    };
    const QStringList facades{"North", "East", "South", "West"};
    for (int i = 0; i < facades.size(); ++i) {
        // This index counts from 0, unlike those of `text`. For East, `i` is 1: the product is
        // arguments[22], at position 23, its windows are at position 7 and the text in brackets at
        // 27.
        const QString product = arguments[21 + i].toMap().value("name").toString().simplified();
        lines << "  " + facades[i] + ": "
                + (text(6 + i).isEmpty() ? "no windows" : product + " (" + text(26 + i) + "), windows: " + text(6 + i));
    }
    lines << ""
          << "Savings per year, and over 30 years"
          << "  Money: " + text(14) + " / " + text(15) << "  Energy: " + text(16) + " / " + text(17)
          << "  CO2: " + text(18) + " / " + text(19) + ", as much as " + text(20) + " by car";
    if (!text(21).isEmpty())
        lines << "  Summer comfort: " + text(21) + '%';
    if (arguments.size() == ResellerArgumentCount) {
        lines << "\nYour reseller";
        for (int position = 31; position <= ResellerArgumentCount; ++position)
            lines << "  " + text(position);
    }
    return lines.join('\n') + '\n';
}

/// Returns the code of a fault, or the empty text.
QString sendMail(const QVariantList &arguments, const QDir &folder)
{
    // Has to come before mailText, which indexes the list without checking its length.
    if (arguments.size() != PlainArgumentCount && arguments.size() != ResellerArgumentCount)
        return "Client.WrongArguments";

    folder.mkpath(".");
    const QString time = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    // The number of files already there, plus one, tells apart mails of the same second: with
    // three files present the name ends in -4.
    QFile file(folder.filePath(QString("%1-%2.eml").arg(time).arg(folder.entryList(QDir::Files).size() + 1)));
    // NewOnly fails on an existing file instead of overwriting it, and the flush brings out write
    // errors still hidden by the buffer. A folder that could not be made shows up here as well.
    if (!file.open(QIODevice::NewOnly) || file.write(mailText(arguments).toUtf8()) < 0 || !file.flush())
        return "Server.CannotWrite";
    return {};
}

} // namespace

HttpServer::Answer Gateway::answer(const QByteArray &packet, const QDir &mailFolder)
{
    const auto messages = Amf::readPacket(packet);
    if (!messages || messages->size() != 1)
        return {400, "Not an AMF call", "text/plain"};

    const Amf::Message &call = messages->first();
    const QString fault =
        call.target == "Service.sendMail" ? sendMail(call.body.toList(), mailFolder) : "Client.NoSuchMethod";
    const Amf::Message reply = fault.isEmpty()
        ? Amf::Message{call.response + "/onResult", "null", true}
        : Amf::Message{call.response + "/onStatus", "null", QVariantMap{{"level", "error"}, {"code", fault}}};
    return {200, Amf::writePacket(reply), Amf::ContentType};
}
