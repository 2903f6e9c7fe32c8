/*
 * Shows a locally stored HTML page in the one shared web view, laid inside a frame. The
 * constructor picks the file and starts the load, showing attaches the view, resizing fits it to
 * the frame, and removal detaches it again without ending it. With an anchor, a script moves the
 * page there once both the load and a short delay are over.
 */
#include "mobile/app/view/popup/WebviewPopup.h"

#include "Images.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/core/Globals.h"
#include "mobile/core/bitmap/BitmapPool.h"
#include "mobile/core/view/OverlayManager.h"
#include "platform/device/Device.h"

namespace {

constexpr Milliseconds AnchorDelay = 400ms;

struct Layout
{
    QPointF frameMargin;
    QPointF closeFromTopRight;
    QPointF pageMargin;
    qreal pagePixel; ///< in design units, so that the page's text is as large as the screens'
};

constexpr Layout TabletLayout{{100, 90}, {-400, 70}, {130, 146}, 2};
constexpr Layout PhoneLayout{{5, 50}, {-300, 30}, {35, 96}, 1.6};

// Takes the margin off both opposite sides: {100, 90} on a display of 1000 by 800 leaves 800 by
// 620 at (100, 90).
QRectF displayLess(QPointF margin)
{
    return {margin, QPointF(Globals::appWidth(), Globals::appHeight()) - margin};
}

} // namespace

WebviewPopup::WebviewPopup(const QString &url, const QString &path)
    : m_frame(addChild(newPageFrame()))
    , m_close(addChild(newCloseControl()))
{
    const QString file = fileFor(url, path, ApplicationModel::currentCountry(), ApplicationModel::language());
    PageView::instance()->load(QUrl::fromLocalFile(Device::instance()->storagePath(file)));
    if (path.isEmpty())
        return;
    Clock::after(AnchorDelay, lifetime(), [this, path] { jumpWhenReady(path); });
    waitFor(PageView::instance(), &WebView::complete, [this, path] { jumpWhenReady(path); });
}

QString WebviewPopup::fileFor(const QString &page, const QString &anchor, const Ref<Country> &country,
                              const QString &language)
{
    const bool isForeignLanguage = country && !CountryRules(*country).speaks(language);
    if (isForeignLanguage && CountryRules(*country).hasOneForeignPage())
        return "QRM_EN.html";
    // A page with an anchor, or one of these three names, is no product sheet and skips the
    // English fallback below: in a foreign language XX, "guide" still gives guide_XX.html.
    const bool isProductSheet = anchor.isEmpty() && !QStringList{"guide", "hypotheses", "disclaimer"}.contains(page);
    if (isForeignLanguage && isProductSheet && country->type > CountryType::Detailed)
        return page + "_EN.html";
    return page + '_' + language + ".html";
}

void WebviewPopup::jumpWhenReady(const QString &anchor)
{
    // Counts down from 2, so whichever comes later, the delay or the load, makes the jump. A
    // further completion takes the count below zero and does nothing.
    if (--m_awaitedBeforeJump == 0)
        PageView::instance()->runScript("window.location.hash='" + anchor + "';");
}

void WebviewPopup::onShow()
{
    // The view port and zoom are set before the view is attached, so that it does not appear with
    // those of an earlier popup.
    resized();
    PageView::instance()->setAttached(true);
}

void WebviewPopup::onResize()
{
    const Layout &layout = Globals::isTablet() ? TabletLayout : PhoneLayout;
    m_frame->setPos(layout.frameMargin);
    m_frame->resize(displayLess(layout.frameMargin).size());
    m_close->setPos(QPointF(Globals::appWidth(), 0) + layout.closeFromTopRight);
    // The web view does not share the popup's design units, so the rectangle is mapped to the
    // stage and the zoom takes in the scale factor: 1.6 at a factor of 0.5 gives 0.8.
    PageView::instance()->setViewPort(stageTransform().mapRect(displayLess(layout.pageMargin)));
    PageView::instance()->setZoom(layout.pagePixel * Globals::scaleFactor());
}

void WebviewPopup::onRemove()
{
    PageView::instance()->setAttached(false);
}

void showPage(const QString &page, const QString &anchor)
{
    showPopup(new WebviewPopup(page, anchor));
}

void showGuide()
{
    showPage("guide");
}

NineSliceBitmap *newPageFrame()
{
    return new NineSliceBitmap(Images::getImage("ListbgImage"), {36, 31, 23, 13});
}

DisplayObject *newCloseControl()
{
    Bitmap *control = poolBmp("CloseImage");
    control->onTap(control, hidePopup);
    return control;
}
