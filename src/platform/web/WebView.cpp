#include "platform/web/WebView.h"

#include "platform/display/Stage.h"

#include <QCoreApplication>

#include <unistd.h>

namespace {

// The engine comes in through this import alone; linking it would slow down every start.
constexpr char Qml[] = R"(
import QtQuick
import QtWebEngine
WebEngineView {
    property QtObject owner
    property bool filtered
    backgroundColor: "transparent"
    // By default the engine drops a script's mailto: or tel: without asking.
    settings.unknownUrlSchemePolicy: filtered ? WebEngineSettings.AllowAllUnknownUrlSchemes
                                              : WebEngineSettings.AllowUnknownUrlSchemesFromUserInteraction
    function open(address) { url = "about:blank"; url = address }
    function run(script, call) { runJavaScript(script, result => owner?.scriptEnded(call, result)) }
    onContextMenuRequested: request => request.accepted = true
    onNewWindowRequested: request => { if (owner?.allowsLocation(request.requestedUrl, true)) url = request.requestedUrl }
    onNavigationRequested: request => { if (!owner?.allowsLocation(request.url, request.isMainFrame)) request.reject() }
    onLoadingChanged: load => {
        const superseded = -3
        if (load.url == "about:blank")
            return
        if (load.status === WebEngineView.LoadSucceededStatus)
            owner?.complete()
        else if (load.status === WebEngineView.LoadFailedStatus && load.errorCode !== superseded && /^http/.test(load.url))
            owner?.failed()
    }
})";

/// What the engine shows itself. Any other address that it is allowed, it hands to the system.
const QStringList EngineSchemes{"http", "https", "about", "blob", "data"};

} // namespace

void WebView::prepareProcess()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    constexpr char Flags[] = "QTWEBENGINE_CHROMIUM_FLAGS";
    qputenv(Flags, qgetenv(Flags) + " --disable-background-networking");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // the engine refuses to start as root otherwise
}

void WebView::load(const QUrl &url)
{
    m_requestedUrl = url;
    if (!control())
        create(Qml, {{"filtered", bool(m_filter)}});
    // By way of a blank page, so that the same address loads afresh and starts at its top.
    if (control())
        QMetaObject::invokeMethod(control(), "open", Q_ARG(QVariant, url));
}

void WebView::setZoom(qreal factor)
{
    if (control())
        control()->setProperty("zoomFactor", factor);
}

void WebView::runScript(const QString &script, const Callback<const QVariant &> &onResult)
{
    if (!control())
        return;
    m_scriptCalls.insert(++m_lastScriptCall, onResult);
    QMetaObject::invokeMethod(control(), "run", Q_ARG(QVariant, script), Q_ARG(QVariant, m_lastScriptCall));
}

QImage WebView::snapshot() const
{
    return Stage::instance()->grab().copy(viewPort().toRect());
}

bool WebView::allowsLocation(const QUrl &url, bool isMainFrame)
{
    if (!m_filter)
        return true;
    // The copy outlives a filter that removes the screen, and this view with it.
    const bool wanted = !isMainFrame || std::function{m_filter}(url);
    return wanted && EngineSchemes.contains(url.scheme());
}

void WebView::scriptEnded(int call, const QVariant &result)
{
    m_scriptCalls.take(call)(result);
}
