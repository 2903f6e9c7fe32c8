#pragma once

#include "mobile/app/view/popup/WebviewPopup.h"
#include "support/TestEnvironment.h"

/// The value of a script in the page of the page popup; invalid when the page does not answer.
inline QVariant evaluateInPage(const QString &script)
{
    QObject context;
    std::optional<QVariant> result;
    PageView::instance()->runScript(script, {&context, [&](const QVariant &value) { result = value; }});
    return waitUntil([&] { return result.has_value(); }) ? *result : QVariant();
}
