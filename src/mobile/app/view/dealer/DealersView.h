#pragma once

#include "mobile/core/view/BasicSprite.h"
#include "platform/time/Clock.h"

#include <QUrl>

class WebView;

/// The installer locator: a remote page over the whole screen, whose links become the application's moves.
/// The way back is one of those links, so a page that does not load sends the user back by itself.
class DealersView : public BasicSprite
{
    Q_OBJECT

public:
    /// How long the page may take to load.
    static constexpr Milliseconds LoadTimeout = 30s;

    DealersView();
    ~DealersView() override;

    /// The last mail link that was followed in the page, less the locator's folder.
    static QString mail() { return s_mail; }
    WebView *webView() const { return m_webView.get(); }

private:
    void onShow() override;
    void onResize() override;
    void onRemove() override;

    void loadPage();
    void pageLoaded();
    void showMap();
    void follow(const QUrl &link);
    void openOutside(const QUrl &link);
    void openContactPanel(const QString &link);
    void goBack();
    void giveUp();

    static inline QString s_mail;

    std::unique_ptr<WebView> m_webView;
    DisplayObject *m_spinner = nullptr;
    Timer m_timeout;
    bool m_fromResult = false;
    bool m_intercepting = false;
    bool m_hasRefusedUntouched = false; ///< which is logged once
};
