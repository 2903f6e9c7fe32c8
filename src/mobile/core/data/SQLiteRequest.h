#pragma once

#include "platform/sql/SqlEngine.h"

/// Gets the rows of a statement, in its order; none when it matched nothing.
using RowsCallback = Callback<const Rows &>;

/// One statement against the database in the private storage. Constructing it starts it.
/// It calls back once, sends finished() and disposes of itself. A statement that fails is logged and does neither.
class SQLiteRequest : public QObject
{
    Q_OBJECT

public:
    SQLiteRequest(const RowsCallback &callback, const QString &sql, const QVariantHash &parameters = {},
                  QObject *owner = nullptr);

signals:
    void finished();
};
