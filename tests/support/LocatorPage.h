#pragma once

#include "mobile/app/view/dealer/DealersView.h"
#include "mobile/app/view/popup/Preloader.h"
#include "mobile/core/Globals.h"
#include "support/AppDriver.h"
#include "support/Pages.h"

/// Drives the page of the shown installer locator, in the real web engine.
class LocatorPage
{
public:
    explicit LocatorPage(AppDriver &app)
        : m_app(app)
    {
    }

    void waitUntilLoaded()
    {
        m_app.advance(100ms);
        require([this] { return !m_app.has<Preloader>(); });
    }

    /// Until showMap() has run and the links are taken over.
    void waitUntilLive()
    {
        waitUntilLoaded();
        m_app.advance(2s);
        waitUntilDrawn();
    }

    /// The engine draws in a process of its own: a mark that it is asked to draw shows when the rest has arrived.
    void waitUntilDrawn()
    {
        for (const auto &[script, isMarked] :
             {std::pair{"document.documentElement.appendChild(mark)", true}, {"mark.remove()", false}}) {
            evaluate(QString("var mark = mark || document.createElement('div');"
                             "mark.style = 'position: fixed; left: 0; top: 0; padding: 2px; background: #f0f';")
                     + script + ", true");
            require([&] { return (m_app.grab().pixel(1, 1) == qRgb(255, 0, 255)) == isMarked; });
        }
    }

    QVariant evaluate(const QString &script) { return evaluateInPage(script, m_app.find<DealersView>()->webView()); }

    /// Touches the link whose address starts with `start`. What that leads to comes later.
    void tapLink(const QString &start)
    {
        const QVariantList centre = evaluate("var box = document.querySelector('a[href^=\"" + start
                                             + "\"]').getBoundingClientRect();"
                                               "[box.x + box.width / 2, box.y + box.height / 2]")
                                        .toList();
        m_app.tap(QPointF(centre.value(0).toReal(), centre.value(1).toReal()) / Globals::scaleFactor());
    }

    /// Touches a corner of the page that leads nowhere, as a user does before a page's script opens a link.
    void touchBlank() { m_app.tap(QPointF(2, 2) / Globals::scaleFactor()); }

    static void require(const std::function<bool()> &condition)
    {
        if (!waitUntil(condition))
            throw std::runtime_error("The locator's page does not get on");
    }

private:
    AppDriver &m_app;
};
