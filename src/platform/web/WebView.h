#pragma once

#include "platform/base/Lifetime.h"
#include "platform/display/NativeOverlay.h"
#include "platform/time/Clock.h"

#include <QImage>
#include <QUrl>

/// The platform's web view. Its engine is slow to start, so that happens with the first load().
class WebView : public NativeOverlay
{
    Q_OBJECT

public:
    /// Must run before the application object is made.
    static void prepareProcess();

    void load(const QUrl &url);
    /// How many stage pixels one pixel of the loaded page takes.
    void setZoom(qreal factor);
    /// What load() was last asked for.
    QUrl requestedUrl() const { return m_requestedUrl; }
    /// Runs `script` in the current page; `onResult` gets the value of its last expression.
    void runScript(const QString &script, const Callback<const QVariant &> &onResult = {});
    /// What the attached view shows now.
    QImage snapshot() const;

    /// Asked before each change of location; the change is cancelled when it answers false.
    /// For a remote page, and set before the first load(): the page then cannot open anything outside by itself.
    void setLocationFilter(std::function<bool(const QUrl &)> filter) { m_filter = std::move(filter); }
    /// Whether the page may now hand a link to the system, which this then counts: once for each touch that has
    /// ended on the attached view in the last few seconds, so that a page cannot open link after link by itself.
    /// Until a first touch shows that touches reach the view, as where only a keyboard is used, once a second.
    bool takeUserAction();

    // For the control only.
    Q_INVOKABLE bool allowsLocation(const QUrl &url, bool isMainFrame);
    Q_INVOKABLE void scriptEnded(int call, const QVariant &result);

signals:
    /// A page has loaded completely.
    void complete();
    /// A remote page could not be fetched, or its server has answered with an error.
    void failed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QUrl m_requestedUrl;
    std::function<bool(const QUrl &)> m_filter;
    QHash<int, Callback<const QVariant &>> m_scriptCalls;
    int m_lastScriptCall = 0;
    QList<Milliseconds> m_untakenTouches; ///< when each touch ended that no link has taken yet, oldest first
    std::optional<Milliseconds> m_lastTaken;
    bool m_hasBeenTouched = false;
};
