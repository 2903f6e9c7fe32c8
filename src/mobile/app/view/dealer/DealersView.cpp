/*
 * Shows the dealer locator's web page over the whole display and handles its links in the
 * application. loadPage fetches the page under a spinner and a time limit, pageLoaded waits a
 * moment, and showMap passes the user's place to the page's script. From then on each link is kept
 * from the web view and given to follow, which opens the contact panel, goes back or hands the
 * link to the system. A failed or late load leaves the screen with a notice.
 */
#include "mobile/app/view/dealer/DealersView.h"

#include "mobile/app/component/dealer/ContactMail.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/view/Destinations.h"
#include "mobile/app/view/popup/Preloader.h"
#include "mobile/app/view/popup/SimplePopup.h"
#include "mobile/core/Globals.h"
#include "platform/base/Logging.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/net/Http.h"
#include "platform/web/SystemLink.h"
#include "platform/web/WebView.h"

namespace {

constexpr Milliseconds PauseBeforeMap = 2s;
constexpr char TelephoneMarker[] = "index.php?tel:";

// Without a page this is the folder itself, which openContactPanel cuts off the front of mail
// links.
QUrl locatorUrl(const QString &page = {})
{
    return Globals::config().serviceUrl(Config::LocatorHost, "/webtool/dealerlocator/" + page);
}

QString scriptLiteral(const QString &text)
{
    QString escaped;
    for (const QChar letter : text) {
        if (letter == '\'' || letter == '\\')
            escaped += QString('\\') + letter;
        else if (letter < ' ' || letter == QChar::LineSeparator || letter == QChar::ParagraphSeparator)
            escaped += QString::asprintf("\\u%04x", letter.unicode());
        else
            escaped += letter;
    }
    return '\'' + escaped + '\'';
}

} // namespace

DealersView::DealersView()
    : m_webView(std::make_unique<WebView>())
{
    Globals::trackPage("DEALER LOCATOR");
}

DealersView::~DealersView() = default;

void DealersView::onShow()
{
    // The flag is taken and cleared, so that a later visit from elsewhere does not lead back to
    // the results.
    m_fromResult = std::exchange(ApplicationModel::app()->viaResult, false);
    m_spinner = addChild(new Preloader);
    m_webView->setLocationFilter([this](const QUrl &link) {
        // Until the map is asked for, the page may load what it needs. After that the view follows
        // no link itself, and links that arrive while it is detached, as behind the contact panel,
        // are dropped.
        if (!m_intercepting)
            return true;
        if (m_webView->isAttached())
            follow(link);
        return false;
    });
    m_webView->setAttached(true);
    resized();
    // Starting the engine holds up the display, so the spinner is drawn first.
    Clock::after(3 * Clock::FrameInterval, lifetime(), [this] { loadPage(); });
}

void DealersView::onResize()
{
    if (m_spinner)
        m_spinner->setPos(Globals::appCentre());
    m_webView->setViewPort({{}, Stage::instance()->size()});
}

void DealersView::onRemove()
{
    m_webView->setAttached(false); // it may be reporting a link right now, so it is freed with this screen
}

void DealersView::loadPage()
{
    QUrl page = locatorUrl("map_v1.php");
    if (page.isEmpty())
        return giveUp();
    page.setQuery(Http::query(
        {{"lang", languageRules().locatorCode()}, {"country", ApplicationModel::currentCountry()->country_code}}));

    // The handlers and the time limit are set before the load starts, so an early answer finds
    // them in place.
    waitFor(m_webView.get(), &WebView::complete, [this] { pageLoaded(); });
    listen(m_webView.get(), &WebView::failed, [this] {
        // Once links are intercepted, a failure no longer closes the screen: the page is already
        // there.
        if (!m_intercepting)
            giveUp();
    });
    m_timeout.start(LoadTimeout, lifetime(), [this] { giveUp(); });
    m_webView->load(page);
}

void DealersView::pageLoaded()
{
    // A time limit left running would throw the user out of a page that has loaded.
    m_timeout.stop();
    // The member is cleared together with the removal, since onResize still places any spinner it
    // finds.
    removeChild(std::exchange(m_spinner, nullptr));
    Clock::after(PauseBeforeMap, lifetime(), [this] { showMap(); });
}

void DealersView::showMap()
{
    const Ref<Country> country = ApplicationModel::currentCountry();
    const QStringList arguments{scriptLiteral(country->country_code),
                                scriptLiteral(ApplicationModel::currentCity()->name), scriptLiteral(country->name)};
    // The script gets the country's code, the city and the country's name, in that order.
    // Interception starts only after this call.
    m_webView->runScript("showMap(" + arguments.join(", ") + ");");
    m_intercepting = true;
}

void DealersView::follow(const QUrl &link)
{
    // The order of the tests matters, as they look anywhere in the address: one with both '@' and
    // "back" opens the panel. For a telephone link, what follows the marker is the number, so
    // "index.php?tel:0123" becomes "tel:0123".
    const QString address = link.toString();
    if (address.contains('@')) // first, for the sake of addresses such as feedback@…
        openContactPanel(address);
    else if (address.contains("back"))
        goBack();
    else if (address.contains(TelephoneMarker))
        openOutside(QUrl("tel:" + address.section(TelephoneMarker, 1)));
    else
        openOutside(link);
}

// Only the web, mail and the telephone: anything else could open local files, run code or start another
// application, and a mail link could attach a file.
void DealersView::openOutside(const QUrl &link)
{
    // A link needs a touch by the user before it. The first refusal is logged and later ones are
    // silent, so a page that keeps asking cannot fill the log.
    if (!m_webView->takeUserAction()) {
        if (!std::exchange(m_hasRefusedUntouched, true))
            qCWarning(lcApp) << "The installer page asked for a link that followed no touch: it, and any more "
                                "such, are refused";
        return;
    }
    const SystemLink safe = SystemLink::from(link);
    // A link can be refused in part: the refused pieces are logged and the rest is still opened.
    // An empty url means that nothing is left to open.
    if (!safe.refused.isEmpty()) {
        qCWarning(lcApp).noquote() << "The installer page asked for" << safe.refused.join(", ")
                                   << (safe.url.isEmpty() ? "and was refused" : "which was left out");
    }
    if (!safe.url.isEmpty())
        Device::instance()->openUrl(safe.url);
}

// The web view lies above everything, so a picture of it stands in while the panel is open.
void DealersView::openContactPanel(const QString &link)
{
    // The picture must be taken while the view is still attached. The scale undoes the
    // application's own, so that it covers the same area as the page.
    Bitmap *snapshot = addChild(new Bitmap(m_webView->snapshot()));
    snapshot->setScale(1 / Globals::scaleFactor());
    m_webView->setAttached(false);
    waitFor(ContactMail::dispatch(), &ContactMailDispatch::close, [this, snapshot] {
        snapshot->remove();
        m_webView->setAttached(true);
    });

    // A mail address can arrive as if it were a page in the locator's folder; then only the part
    // after the folder is kept.
    const QString folder = locatorUrl().toString();
    s_mail = link.startsWith(folder) ? link.sliced(folder.size()) : link;
    MailPanel::open(new ContactMail(s_mail));
}

void DealersView::goBack()
{
    showScreen(m_fromResult ? Screen::Results : Screen::Home);
}

void DealersView::giveUp()
{
    // goBack removes this screen at once, so no member may be used after it.
    goBack();
    showNoConnection();
}
