#pragma once

#include "mobile/app/view/popup/WebviewPopup.h"
#include "support/TestEnvironment.h"

/// The value of a script in a page, by default that of the page popup; invalid when the page does not answer.
inline QVariant evaluateInPage(const QString &script, WebView *view = PageView::instance())
{
    QObject context;
    std::optional<QVariant> result;
    view->runScript(script, {&context, [&](const QVariant &value) { result = value; }});
    return waitUntil([&] { return result.has_value(); }) ? *result : QVariant();
}
