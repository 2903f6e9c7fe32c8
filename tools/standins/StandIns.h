#pragma once

#include "standins/HttpServer.h"

#include <QDir>
#include <QHash>

/// Speaks the protocols of the three services that belong to others: the gateway, which writes each mail to a
/// folder; the geocoding and distance services, which know our own cities; and the installer locator's page.
class StandIns
{
public:
    explicit StandIns(const QString &mailFolder);

    HttpServer::Answer answer(const HttpServer::Request &request) const;

    /// The application's settings, by "section/name", for stand-ins on that host.
    static QHash<QString, QString> settingsFor(const QString &host);

private:
    QDir m_mailFolder;
};
