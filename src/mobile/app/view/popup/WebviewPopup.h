#pragma once

#include "mobile/app/vo/Records.h"
#include "mobile/core/view/BasicSprite.h"
#include "platform/base/SoleInstance.h"
#include "platform/web/WebView.h"

class NineSliceBitmap;

/// The one web view that every WebviewPopup shows its page in. The application owns it.
class PageView : public WebView, public SoleInstance<PageView>
{
};

/// A local HTML page in a frame: the guide, the disclaimer or a product sheet.
class WebviewPopup : public BasicSprite
{
    Q_OBJECT

public:
    /// Starts loading the page named `url` at once, to be shown at the anchor `path`.
    explicit WebviewPopup(const QString &url, const QString &path = {});

    /// The file in the private storage that holds a page for that country (null for none) and language.
    static QString fileFor(const QString &page, const QString &anchor, const Ref<Country> &country,
                           const QString &language);

private:
    void onShow() override;
    void onResize() override;
    void onRemove() override;
    void jumpWhenReady(const QString &anchor);

    NineSliceBitmap *m_frame;
    DisplayObject *m_close;
    int m_awaitedBeforeJump = 2; // the delay and the page
};

/// Opens a WebviewPopup.
void showPage(const QString &page, const QString &anchor = {});
void showGuide();

/// The stretchable white frame, and the control that closes the popup, which the apps popup has too.
NineSliceBitmap *newPageFrame();
DisplayObject *newCloseControl();
