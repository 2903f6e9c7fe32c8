#pragma once

#include "standins/StandIns.h"

#include <QTemporaryDir>

/// An HTTP server on loopback whose answers a test decides.
class WebServer : public HttpServer
{
public:
    /// No answer leaves the request hanging. Without a handler, every request succeeds.
    using Handler = std::function<std::optional<Answer>(const Request &)>;

    explicit WebServer(Handler handler = {})
        : handler(std::move(handler))
    {
    }

    Handler handler;
    QList<Request> requests;

private:
    std::optional<Answer> answer(const Request &request) override
    {
        requests << request;
        return handler ? handler(request) : Answer();
    }
};

/// The stand-ins for the gateway, the maps services and the locator page, in the test's own process.
class StandInServer : public WebServer
{
public:
    StandInServer()
        : WebServer([this](const Request &request) { return services.answer(request); })
    {
    }

    /// The settings that lead the application here.
    QHash<QString, QString> config() const { return StandIns::settingsFor(host()); }

    QTemporaryDir mailFolder;
    StandIns services{mailFolder.path()};
};
