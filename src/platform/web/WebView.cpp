#include "platform/web/WebView.h"

#include "platform/display/Stage.h"

#include <QCoreApplication>
#include <QPointerEvent>
#include <QWindow>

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

/// How long a touch lets the page open a link: a page may first ask its server, but a touch of a minute ago
/// was meant for something else.
constexpr Milliseconds TouchLifespan = 3s;
/// Between the links of a view that no touch has reached yet.
constexpr Milliseconds UntouchedInterval = 1s;

void forgetStale(QList<Milliseconds> &touches)
{
    touches.removeIf([](Milliseconds touch) { return Clock::now() - touch > TouchLifespan; });
}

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
    if (!control()) {
        create(Qml, {{"filtered", bool(m_filter)}});
        // Touches reach the window first, before the engine; what a page does by itself never does.
        Stage::instance()->window()->installEventFilter(this);
    }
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

bool WebView::takeUserAction()
{
    const Milliseconds now = Clock::now();
    forgetStale(m_untakenTouches);
    if (!m_untakenTouches.isEmpty()) {
        m_untakenTouches.removeFirst();
        m_lastTaken = now;
        return true;
    }
    if (m_hasBeenTouched || (m_lastTaken && now - *m_lastTaken < UntouchedInterval))
        return false;
    m_lastTaken = now;
    return true;
}

bool WebView::eventFilter(QObject *, QEvent *event)
{
    if (!isAttached() || !event->isPointerEvent())
        return false;
    const auto *pointer = static_cast<const QPointerEvent *>(event);
    const bool endsHere =
        pointer->isEndEvent() && std::ranges::any_of(pointer->points(), [this](const auto &point) {
            return point.state() == QEventPoint::Released && viewPort().contains(point.scenePosition());
        });
    if (endsHere) {
        m_hasBeenTouched = true;
        forgetStale(m_untakenTouches);
        m_untakenTouches << Clock::now();
    }
    return false;
}

void WebView::scriptEnded(int call, const QVariant &result)
{
    m_scriptCalls.take(call)(result);
}
