#include "scenes/Gallery.h"
#include "support/Pages.h"

namespace {

/// Opens a page, and waits until the web engine has drawn it at its anchor.
auto opening(const QString &page, const QString &anchor = {})
{
    return [=](AppDriver &app) {
        QObject context;
        bool hasLoaded = false;
        QObject::connect(PageView::instance(), &WebView::complete, &context, [&] { hasLoaded = true; });
        showPage(page, anchor);
        app.advance(1s);
        if (!waitUntil([&] { return hasLoaded; }))
            throw std::runtime_error("The page did not load");

        // A frame that the page has finished still has to travel to the window: let a few more follow it.
        evaluateInPage("var drawn = 0; (function count() { if (++drawn < 12) requestAnimationFrame(count); })()");
        if (!waitUntil([] { return evaluateInPage("drawn").toInt() >= 12; })
            || !waitUntil([] { return !PageView::instance()->snapshot().allGray(); }))
            throw std::runtime_error("The page was not drawn");
    };
}

const AppSetup InFrance{.country = CountryId::France};

const Scenes Pages{
    {"WebviewPopup-guide", InFrance, opening("guide")},
    {"WebviewPopup-guide-sizes", InFrance, opening("guide", "WINDOWSIZE")},
    {"WebviewPopup-disclaimer", InFrance, opening("disclaimer")},
    {"WebviewPopup-sheet", InFrance, opening("NorviaPlenia")},
    {"WebviewPopup-sheet-tinted", InFrance, opening("NiliaBronze17")},
    {"WebviewPopup-korea", {.country = CountryId::Korea, .language = "EN"}, opening("guide")},
};

} // namespace
