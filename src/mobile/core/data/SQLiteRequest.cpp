/*
 * Hands one statement to the shared SqlEngine and passes its rows on to the callback.
 */
#include "mobile/core/data/SQLiteRequest.h"

#include "mobile/core/Globals.h"
#include "platform/device/Device.h"

SQLiteRequest::SQLiteRequest(const RowsCallback &callback, const QString &sql, const QVariantHash &parameters,
                             QObject *owner)
    : QObject(owner)
{
    const auto finish = [this, callback](const std::optional<Rows> &rows) {
        // Comes before the test for rows, so that a failed statement's request is disposed of too.
        deleteLater();
        if (!rows)
            return;
        callback(*rows);
        emit finished();
    };
    SqlEngine::instance()->execute({Device::instance()->storagePath(Globals::dbPath()), sql, parameters},
                                   {this, finish});
}
