#pragma once

#include "platform/base/Lifetime.h"

#include <QVariant>

/// One call of a remote method of the gateway. Constructing it starts it. It calls back once with the
/// method's result, sends finished() and disposes of itself. A call that fails or faults is logged and does neither.
class AMFRequest : public QObject
{
    Q_OBJECT

public:
    AMFRequest(const Callback<const QVariant &> &callback, const QString &phpFn, const QVariantList &args = {});

signals:
    void finished();
};
