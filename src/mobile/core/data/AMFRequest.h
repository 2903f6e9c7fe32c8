#pragma once

#include "platform/base/Lifetime.h"

#include <QVariant>

/// One call of a remote method of the gateway. Constructing it starts it. It calls back once with the
/// method's result, sends finished() and disposes of itself. A call that fails (a refusal, a fault, a hang-up, the
/// time-out, an answer that cannot be read) is logged and calls `failed` instead, once.
class AMFRequest : public QObject
{
    Q_OBJECT

public:
    AMFRequest(const Callback<const QVariant &> &callback, const QString &phpFn, const QVariantList &args = {},
               const Callback<> &failed = {});

signals:
    void finished();
};
