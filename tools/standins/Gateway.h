#pragma once

#include "standins/HttpServer.h"

#include <QDir>

namespace Gateway {

/// Answers an AMF call. "Service.sendMail" writes its mail as a text file into `mailFolder`; all else is a fault.
HttpServer::Answer answer(const QByteArray &packet, const QDir &mailFolder);

} // namespace Gateway
