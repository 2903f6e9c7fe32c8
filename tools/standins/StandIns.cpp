/*
 * Picks an answer by the path of the request's URL alone, so that one port can stand for several
 * services. settingsFor() gives them all the same host, and answer() then tells them apart.
 */
#include "standins/StandIns.h"

#include "common/Files.h"
#include "mobile/core/Config.h"
#include "standins/Gateway.h"
#include "standins/Maps.h"

#include <QUrlQuery>

namespace {

constexpr char OnlineTestPath[] = "/online";

} // namespace

StandIns::StandIns(const QString &mailFolder)
    : m_mailFolder(mailFolder)
{
}

HttpServer::Answer StandIns::answer(const HttpServer::Request &request) const
{
    const QString path = request.url.path();
    // Full decoding turns "%2C" into the comma between latitude and longitude. A parameter that is
    // absent comes out as an empty string.
    const auto item = [query = QUrlQuery(request.url)](const char *name) {
        return query.queryItemValue(name, QUrl::FullyDecoded);
    };

    if (path == "/webtool/amfphp/gateway.php")
        return Gateway::answer(request.body, m_mailFolder);
    if (path == "/maps/api/geocode/xml")
        return {200, Maps::geocode(item("latlng")), "application/xml"};
    if (path == "/maps/api/distancematrix/xml")
        return {200, Maps::distance(item("origins"), item("destinations")), "application/xml"};
    if (path == "/webtool/dealerlocator/map_v1.php")
        return {200, readFile(STANDINS_DIR "/locator.html"), "text/html; charset=utf-8"};
    if (path == OnlineTestPath)
        return {};
    return {404, "Not found", "text/plain"};
}

QHash<QString, QString> StandIns::settingsFor(const QString &host)
{
    return {
        {Config::GatewayHost, host},
        {Config::MapsHost, host},
        {Config::LocatorHost, host},
        {Config::OnlineTestAddress, "http://" + host + OnlineTestPath},
    };
}
