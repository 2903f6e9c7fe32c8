#pragma once

#include <QStringList>
#include <QUrl>

/// What of a link from a web page may be handed to the system. A web address passes as it is. A mail link is
/// built again from its address and at most a subject and a body of one line each, since a mail program may
/// take any other header, an attachment included, for granted. A telephone link keeps a number of digits,
/// a leading "+" and the usual separators. Nothing else passes, nor a link of more than a few kB.
struct SystemLink
{
    QUrl url;            ///< empty when nothing of the link may pass
    QStringList refused; ///< what was left out, in words fit for the log

    static SystemLink from(const QUrl &link);
};
