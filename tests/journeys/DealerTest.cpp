/*
 * Checks the ways from the application to an installer: the panel that mails a result through the
 * gateway, the web page that finds installers, and the form that keeps a reseller's settings. The
 * gateway and the page are served by local servers that start before the application, which gets
 * their hosts in its configuration. waitUntil() lets real requests and page events arrive, while
 * advance() moves the application's own clock for animations and time-outs, so many steps need
 * both. Results are read where they leave the application: the requests received, the folder of
 * mails and the device's list of opened addresses, which has to be emptied between steps.
 */
#include "mobile/app/component/Sky.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/dealer/ContactMail.h"
#include "mobile/app/component/dealer/DealerButtons.h"
#include "mobile/app/component/dealer/Share.h"
#include "mobile/app/component/home/HomeButtons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CalculatorModel.h"
#include "mobile/core/data/AMFRequest.h"
#include "mobile/core/text/InputText.h"
#include "mobile/core/text/MobileText.h"
#include "platform/display/NativeTextField.h"
#include "platform/net/Amf.h"
#include "platform/net/Http.h"
#include "support/LocatorPage.h"
#include "support/Testing.h"
#include "support/WebServer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The tap comes first because type() names no field: the text goes to the one that was touched
// last.
void typeInto(AppDriver &app, const InputText *field, const QString &text)
{
    app.tap(field);
    app.type(text);
}

/// The label that says `text`, which may be broken between its sentences; null while none shows it.
const MobileText *lineSaying(const AppDriver &app, const QString &text)
{
    for (const MobileText *label : app.findAll<MobileText>()) {
        // The lines are joined as they are and a line break counts as a space, so "One.\n" and
        // "Two." match "One. Two.".
        if (label->lineTexts().join(QString()).replace('\n', ' ') == text)
            return label;
    }
    return nullptr;
}

/// Where a mail panel's Send button is; empty while none shows.
QRectF placeOfSend(const AppDriver &app)
{
    for (const BlankButton *button : app.findAll<BlankButton>()) {
        if (button->shownTexts().contains(lang().send))
            return AppDriver::placeOf(button);
    }
    return {};
}

TEST(MailAddress, MustStartLikeOneAndHoldNoControlCharacter)
{
    // Only the start has to be an address, so text after it is accepted, as in the fourth case.
    // The name before the top-level part needs three characters here: abc passes, ab does not.
    for (const char *text : {"a@abc.be", "A_b.c-9@a-c.museums", "a@abc.co.uk", "a@abc.be and 서울 ", "a+b@abc.be",
                             "minji+glass@example.com"})
        EXPECT_TRUE(Share::isMail(text)) << text;
    // A line break, tab or Unicode line separator is refused even after a good address, where
    // other text would be accepted.
    for (const char *text : {"", "a@ab.be", "a@-bc.be", "a@ab-.be", "a@abc.b", "a@abc+d.be", " a@abc.be", "é@abc.be",
                             "a@abc.be\nBcc: b@abc.be", "a@abc.be\r", "a@abc.be\t", "a@abc.be\u0085", "a@abc.be\u2028"})
        EXPECT_FALSE(Share::isMail(text)) << text;
}

// Opens the mail panel over a finished calculation and lets a test read what the gateway got. The
// gateway is declared before the application, whose configuration is made from it.
class Mailing : public LayoutTest
{
protected:
    Mailing()
    {
        // One side without a window puts an empty value among the four sides, so the mail shows
        // whether the places of the others are kept.
        ApplicationModel::setCurrentSize(Facade::East, WindowSizeCode::None);
        ApplicationModel::setCurrentHeatingType(HeatingType::Gas);
        settle();
    }

    void openAndType(const QString &address)
    {
        showShare();
        // Gives the panel time to slide in before the field is tapped at its place.
        app.advance(500ms);
        typeInto(app, app.find<InputText>(), address);
    }

    /// Taps Send and waits until the gateway has the call.
    QVariantList send()
    {
        // Clearing the list makes the first request the one of this tap. The wait ends when the
        // request has arrived, which says nothing of the answer: finishCalls() waits for that.
        gateway.requests.clear();
        app.tapText("Send");
        EXPECT_TRUE(waitUntil([this] { return !gateway.requests.isEmpty(); }));
        return Amf::readPacket(gateway.requests.first().body).value().first().body.toList();
    }

    void finishCalls()
    {
        // A call lives as a child of Http until it is over. The half second after it lets a panel
        // that succeeded slide away.
        EXPECT_TRUE(waitUntil([] { return !Http::instance()->findChild<AMFRequest *>(); }));
        app.advance(500ms);
    }

    // Looks the line up on each call and keeps no pointer, since the label comes and goes.
    const MobileText *failureLine() const { return lineSaying(app, lang().mailFailed); }

    StandInServer gateway;
    AppDriver app{{.layout = GetParam(),
                   .country = CountryId::Belgium,
                   .language = "KO",
                   .database = fixture("roads.sql"),
                   .config = gateway.config()}};
};

TEST_P(Mailing, TheGatewayGetsTheResultInOrder)
{
    const auto glazing = [](const char *name, const char *color, const char *url, int type) {
        return QVariantMap{{"name", name}, {"color", color}, {"url", url}, {"window_type_id", type}};
    };
    // The order is the contract with the gateway, which gets a plain list without names. Groups of
    // four are the sides of the house, with the empty one second. Amounts come in pairs of which
    // the second is thirty times the first: 375 and 11 250, 300 and 9 000. The space after the
    // address is sent as typed, while the language goes out as "ko".
    const QVariantMap two = glazing("Two", "222222", "TWO", 2);
    // clang-format off
    QVariantList expected{
        "jo@example.org ", "ko", "Belgium", "Heartland", "Midtown",
        "작음", "", "작음", "작음", "Low", "단층", "가스", "100 m²",
        "€ 375", "€ 11 250", "300 m³", "9 000 m³", "750 kg", "22 500 kg", "187 500 km", "40",
        glazing("One", "111111", "ONE", 3), glazing("", "009edf", "", 0), two, two,
        "Triple", "", "Double", "Double",
    };
    // clang-format on
    Globals::dealerSettings() = {true, false, "Υαλικά", "Lane 1", "서울", "123", "site", "mail", "other"};

    openAndType("jo@example.org ");
    EXPECT_EQ(send(), expected);
    finishCalls();
    EXPECT_FALSE(app.has<Share>());

    // The dealer's details are sent only with this setting on. They are then added at the end,
    // after "yes", so the earlier places do not move; the last setting, "other", is not sent.
    Globals::dealerSettings().showDealerInfo = true;
    openAndType("jo@example.org ");
    EXPECT_EQ(send(),
              expected << "yes"
                       << "Υαλικά"
                       << "Lane 1"
                       << "서울"
                       << "123"
                       << "site"
                       << "mail");
    finishCalls();
    // One file for each of the two mails.
    EXPECT_EQ(QDir(gateway.mailFolder.path()).entryList(QDir::Files).size(), 2);
}

TEST_P(Mailing, AFailedMailIsSaidInThePanelUntilTheUserTypesOrSendsAgain)
{
    // An address without a top-level part is marked in the field when Send is tapped. The good
    // address is then set directly, without typing.
    openAndType("jo@example");
    app.tapText("Send");
    EXPECT_TRUE(app.find<InputText>()->showsError());
    app.find<InputText>()->setText("jo@example.org");

    // Offline, Send must not even start a call, so there is neither a request nor a failure to
    // report.
    app.device().online = false;
    app.tapText("Send");
    app.advance(500ms);
    EXPECT_FALSE(Http::instance()->findChild<AMFRequest *>());
    EXPECT_FALSE(failureLine()) << "offline, Send does nothing";
    app.device().online = true;

    // Kept to be put back once the failures are done, so that the same panel can succeed at the
    // end.
    const WebServer::Handler agree = gateway.handler;
    // Measured before the first failure, as the place that the button must keep in each round
    // below.
    const QRectF sendButton = placeOfSend(app);
    ASSERT_FALSE(sendButton.isEmpty());
    // A fault comes with HTTP status 200, so the failure can only be told from the packet's
    // content.
    const QByteArray fault = Amf::writePacket({"/1/onStatus", "null", QVariantMap{{"code", "Server.Busy"}}});
    const std::pair<const char *, std::optional<WebServer::Answer>> answers[] = {
        {"a refusal", WebServer::Answer{403}},
        {"a fault", WebServer::Answer{200, fault}},
        {"a hang-up", WebServer::Answer{.hangsUp = true}},
        {"the time-out", std::nullopt},
    };
    for (const auto &[name, answer] : answers) {
        // The handler holds the answer by reference, so the call has to be over before the round
        // ends; finishCalls() sees to that.
        gateway.handler = [&](const auto &) { return answer; };
        send();
        // The line of the round before must be gone once the new call is under way, or an old
        // failure would pass for a new one.
        EXPECT_FALSE(failureLine()) << name << ": Send clears the line";
        // No answer means that the gateway stays silent, so the clock has to be moved to the
        // time-out for the call to end.
        if (!answer)
            app.advance(Http::Timeout);
        finishCalls();
        ASSERT_TRUE(app.has<Share>()) << name;
        const MobileText *line = failureLine();
        ASSERT_TRUE(line) << name;
        EXPECT_EQ(app.find<InputText>()->text(), "jo@example.org") << name;

        // Between the field and the buttons, which stay under the finger, and within the panel's sheet.
        const QRectF shown = AppDriver::placeOf(line);
        EXPECT_GT(shown.top(), AppDriver::placeOf(app.find<InputText>()).bottom()) << name;
        EXPECT_LT(shown.bottom(), sendButton.top()) << name;
        EXPECT_EQ(placeOfSend(app), sendButton) << name;
        EXPECT_LE(shown.right(), AppDriver::placeOf(app.find<InputText>()).right()) << name;
        // The native field is placed apart from the drawn frame, so its corner is compared with
        // the frame's, within one unit.
        EXPECT_LT(
            QLineF(app.find<InputText>()->inputText()->viewPort().topLeft(), app.find<InputText>()->mapToStage({}))
                .length(),
            1)
            << name << ": the native field follows its frame";
    }

    // The added space leaves the address valid, since only its start is judged, and the next Send
    // goes through.
    typeInto(app, app.find<InputText>(), " ");
    EXPECT_FALSE(failureLine()) << "typing clears the line";

    gateway.handler = agree;
    send();
    finishCalls();
    EXPECT_FALSE(app.has<Share>());
    // The screen had moved to make room for the panel; 0 means that it is back in its place.
    EXPECT_EQ(ViewContainer::instance()->y(), 0);
}

TEST_P(Mailing, SendsOneMailAtATime)
{
    const WebServer::Handler agree = gateway.handler;
    gateway.handler = [](const auto &) { return std::optional<WebServer::Answer>(); }; // a gateway that is slow
    openAndType("jo@example.org");
    send();
    app.tapText("Send");
    app.tapText("Send");
    // The first call is still waiting for its answer, so the two further taps must not have added
    // another.
    EXPECT_EQ(Http::instance()->findChildren<AMFRequest *>().size(), 1);

    // The unanswered call ends at its time-out, after which Send works again. The one file at the
    // end shows that the taps in between were not saved up and sent later.
    app.advance(Http::Timeout);
    finishCalls();
    gateway.handler = agree;
    send();
    finishCalls();
    EXPECT_FALSE(app.has<Share>());
    EXPECT_EQ(QDir(gateway.mailFolder.path()).entryList(QDir::Files).size(), 1);
}

TEST_P(Mailing, AGatewayThatHangsUpGetsOneCallPerTap)
{
    gateway.handler = [](const auto &) { return WebServer::Answer{.hangsUp = true}; };
    openAndType("jo@example.org");
    // send() clears the requests, so the count of one holds for each tap by itself. It is read
    // after finishCalls(), when a repeated call would have shown up.
    for (int tap = 0; tap < 2; ++tap) {
        send();
        finishCalls();
        EXPECT_EQ(gateway.requests.size(), 1) << "a call that failed is not sent again unasked";
        ASSERT_TRUE(app.has<Share>());
    }
}

TEST_P(Mailing, AnAnswerToAClosedPanelLeavesTheNextOneAlone)
{
    // The handler runs while the mail is under way: it closes the panel that sent it, opens a new
    // one and only then accepts the mail. The answer thus meets a panel that did not ask for it.
    gateway.handler = [this](const WebServer::Request &request) {
        app.tapText("Cancel");
        app.advance(500ms);
        showShare();
        return gateway.services.answer(request);
    };
    openAndType("jo@example.org");
    send();
    finishCalls();
    // An empty field and a screen still moved up by 310 show that the new panel is open and
    // untouched by the earlier mail's success.
    EXPECT_EQ(app.find<InputText>()->text(), "");
    EXPECT_EQ(ViewContainer::instance()->y(), -310);
}

TEST_P(Mailing, ThePanelHoldsTheScreenAndOutlivesIt)
{
    // Rotation is allowed first, so that it is the panel that keeps the screen from turning below.
    Globals::enableRotation();
    const QSize size = app.stage().size();
    showShare();
    const NativeTextField *field = app.find<InputText>()->inputText();
    // Right after opening, before any time has passed, the native field must wait below the
    // screen's edge with the rest of the panel and not flash up at its final place.
    EXPECT_GE(field->viewPort().top(), size.height() - 1);
    app.advance(500ms);
    EXPECT_LT(QLineF(field->viewPort().topLeft(), app.find<InputText>()->mapToStage({})).length(), 1);
    // A tablet's screen has its own background, and the sky continues it on a wider display.
    EXPECT_EQ(Sky::instance()->y(), onPhone() ? 0 : ViewContainer::instance()->y());

    // The screen behind changes while the panel is open, and the panel has to stay. On a tablet a
    // turn of the device must leave the stage's size alone for as long.
    app.show(Screen::Home);
    if (!onPhone())
        app.stage().turnDevice();
    EXPECT_EQ(app.stage().size(), size);
    app.takeAnalytics();
    // Two quick taps on the middle of the screen: neither may reach the home screen behind, not
    // even the second, which comes while the panel is closing.
    app.tap(Globals::appCentre());
    app.tap(Globals::appCentre());
    app.advance(500ms);
    EXPECT_THAT(app.takeAnalytics(), IsEmpty()) << "the veil takes the touches";
    EXPECT_FALSE(app.has<Share>());
    EXPECT_EQ(ViewContainer::instance()->y(), 0);
    EXPECT_EQ(Sky::instance()->y(), 0);
    EXPECT_TRUE(ViewContainer::instance()->isTouchEnabled());
    // With the panel gone a tablet turns again and swaps its width and height; a phone keeps its
    // size.
    app.stage().turnDevice();
    EXPECT_EQ(app.stage().size(), onPhone() ? size : size.transposed());
}

ON_TABLET_AND_PHONE(Mailing);

class InstallerLocator : public LayoutTest
{
protected:
    // The changes are statements that run after the fixture, so a test can alter rows that the
    // fixture has made.
    static AppSetup world(const WebServer &server, const QString &changes = {})
    {
        return {.layout = GetParam(),
                .country = CountryId::Belgium,
                .database = fixture("roads.sql") + changes,
                .config = {{Config::LocatorHost, server.host()}}};
    }

    // Waits for the first opened address, then takes the whole list and leaves it empty for the
    // next step. It fails on any other address and also when a second one came along. Each use
    // needs an empty list beforehand, or an old entry ends the wait at once.
    static bool opens(AppDriver &app, const QString &address)
    {
        return waitUntil([&] { return !app.device().openedUrls.isEmpty(); })
            && std::exchange(app.device().openedUrls, {}) == QStringList{address};
    }

    /// The installer page live on its screen, served by a stand-in of its own.
    struct LivePage
    {
        LivePage()
            : app(world(server))
            , page(app)
        {
            app.show(Screen::Dealers);
            page.waitUntilLive();
        }

        const StandInServer server;
        AppDriver app;
        LocatorPage page;
    };
};

TEST_P(InstallerLocator, EachFormOfLinkDoesItsJob)
{
    const StandInServer server;
    AppDriver app(world(server));
    LocatorPage page(app);
    // Set before the screen is shown, which uses the flag up: it is false again below, yet the
    // page's back link leads to the results and not home.
    ApplicationModel::app()->viaResult = true;
    app.takeAnalytics();
    app.show(Screen::Dealers);
    page.waitUntilLive();
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("page DEALER LOCATOR"));
    EXPECT_FALSE(ApplicationModel::app()->viaResult);

    for (const auto &[link, opened] : {std::pair{"index.php?tel:", "tel:+15555550101"},
                                       {"tel:", "tel:+15555550102"},
                                       {"https:", "https://www.glazing.example/"}}) {
        // A link is found by a part of its address, and what the system gets is compared in full.
        page.tapLink(link);
        EXPECT_TRUE(opens(app, opened)) << link;
    }

    for (const auto &[link, opened] : {std::pair{"info@glazing.example", "mailto:info@glazing.example"},
                                       {"mailto:feedback@studio.example", "mailto:feedback@studio.example"}}) {
        // A mail link does not reach the system at once. It opens a panel first, and only Send
        // there passes the address on.
        page.tapLink(link);
        ASSERT_TRUE(waitUntil([&] { return app.has<ContactMail>(); })) << link;
        EXPECT_EQ(DealersView::mail(), link);
        // The web view is off the screen while the panel shows. The next link can be tapped only
        // after it has been drawn again, hence the wait at the end of the round.
        EXPECT_FALSE(app.find<DealersView>()->webView()->isAttached());
        app.advance(500ms);
        app.tapText("Send");
        EXPECT_TRUE(opens(app, opened));
        app.advance(500ms);
        EXPECT_FALSE(app.has<ContactMail>());
        page.waitUntilDrawn();
    }

    page.tapLink("index.php?back");
    ASSERT_TRUE(waitUntil([&] { return app.view() != "DealersView"; }));
    EXPECT_TRUE(isShown(Screen::Results));
    // The one request is for the page itself.
    EXPECT_EQ(server.requests.size(), 1) << "no link was followed by the web view";
}

TEST_P(InstallerLocator, AMailLinkThatNoProgramOfTheDeviceOpensIsSaidInThePanel)
{
    LivePage live;
    AppDriver &app = live.app;
    // The device still notes the address but reports that nothing opened it, so the panel has to
    // stay and say so.
    app.device().opensLinks = false;
    live.page.tapLink("info@glazing.example");
    ASSERT_TRUE(waitUntil([&] { return app.has<ContactMail>(); }));
    app.advance(500ms);
    const QRectF sendButton = placeOfSend(app);
    app.tapText("Send");
    EXPECT_TRUE(opens(app, "mailto:info@glazing.example"));
    app.advance(500ms);
    ASSERT_TRUE(app.has<ContactMail>());
    const MobileText *line = lineSaying(app, lang().noMailProgram);
    ASSERT_TRUE(line);
    // The line must fit between the message and the buttons without moving them, as in the mail
    // panel.
    EXPECT_GT(AppDriver::placeOf(line).top(), app.placeOfText(lang().message).bottom());
    EXPECT_LT(AppDriver::placeOf(line).bottom(), sendButton.top());
    EXPECT_EQ(placeOfSend(app), sendButton);

    // A second tap on Send clears the line and tries again; once the device opens the link, the
    // panel closes.
    app.device().opensLinks = true;
    app.tapText("Send");
    EXPECT_FALSE(lineSaying(app, lang().noMailProgram));
    EXPECT_TRUE(opens(app, "mailto:info@glazing.example"));
    app.advance(500ms);
    EXPECT_FALSE(app.has<ContactMail>());
}

TEST_P(InstallerLocator, APageMayRedirectAtFirstAndGetsItsValuesUnchanged)
{
    // The first address answers with a script that moves on to another page, and that page keeps
    // the values it is given in window.got. The empty icon saves the browser a request of its own,
    // which would otherwise be among those recorded.
    WebServer server([](const WebServer::Request &request) -> WebServer::Answer {
        return {200,
                request.url.path().endsWith("map_v1.php")
                    ? "<script>location.replace('fallback.html')</script>"
                    : "<link rel=icon href=data:,><script>function showMap(...values) { window.got = values }</script>",
                "text/html"};
    });
    // The names hold what is easily damaged on the way into a script: quotes, a backslash, line
    // breaks, the separator U+2028 (8232) and percent codes that must not be decoded.
    AppSetup setup =
        world(server,
              "UPDATE LANGUAGES SET code = 'INEN' WHERE id = 19; UPDATE COUNTRIES SET name = '서울 \"50%25\"';"
              "UPDATE CITIES SET name = 'L''a\\' || char(10, 13, 8232) || '%27)'");
    setup.language = "INEN";
    AppDriver app(setup);
    LocatorPage page(app);
    app.show(Screen::Dealers);
    page.waitUntilLoaded();
    ASSERT_TRUE(waitUntil([&] { return page.evaluate("typeof showMap") == "function"; }));
    // The language code INEN is sent as EN.
    EXPECT_EQ(server.requests[0].url.toString(), "/webtool/dealerlocator/map_v1.php?lang=EN&country=BE");

    // The values are handed over two seconds after loading: not yet at 1999 ms, but one
    // millisecond later. Until then the page has time to move on, so the second page gets them.
    app.advance(1999ms);
    EXPECT_FALSE(page.evaluate("'got' in window").toBool());
    app.advance(1ms);
    // The values are the country's code, the city and the country's name. "%27" and "%25" are
    // still as they were in the database.
    EXPECT_THAT(page.evaluate("got").toStringList(), ElementsAre("BE", "L'a\\\n\r\u2028%27)", "서울 \"50%25\""));

    // A script's own moves after a touch count like touches, but open nothing local.
    WebView *view = app.find<DealersView>()->webView();
    // The second argument is true for the page itself and false for a frame within it.
    for (const char *address : {"file:///etc/passwd", "FILE:///bin/sh", "javascript:alert(1)", "data:text/html,x"})
        EXPECT_FALSE(view->allowsLocation(QUrl(address), true));
    EXPECT_FALSE(view->allowsLocation(QUrl("tel:1"), false)) << "nor does a frame reach the system";
    // One touch serves both moves: the local file comes to nothing, and the telephone link after
    // it still opens.
    page.touchBlank();
    page.evaluate("location.href = 'file:///etc/passwd'");
    page.evaluate("location.href = 'tel:112233'");
    EXPECT_TRUE(opens(app, "tel:112233"));

    if (!onPhone()) {
        app.rotate();
        EXPECT_EQ(view->viewPort(), QRectF(0, 0, 768, 1024));
    }
    // The attachment is dropped from the link, so only the bare address is sent below.
    view->runScript("location.href = 'mailto:a@b.example?attach=/etc/passwd'");
    ASSERT_TRUE(waitUntil([&] { return app.has<ContactMail>(); }));
    app.advance(500ms);
    // Back changes the screen behind the open panel. The panel must still know its address,
    // although the view that opened it is no longer shown.
    app.back();
    EXPECT_TRUE(isShown(Screen::Home));
    app.tapText("Send");
    EXPECT_TRUE(opens(app, "mailto:a@b.example"));
    app.advance(500ms);
    EXPECT_FALSE(app.has<ContactMail>());
}

TEST_P(InstallerLocator, OnlyTheWebAndTheSafePartsOfMailAndTelephoneLinksReachTheSystem)
{
    LivePage live;
    AppDriver &app = live.app;
    LocatorPage &page = live.page;

    // Stands in the second column for a link of which nothing may reach the system.
    const char *const Refused = nullptr;
    // Each link with what the system may get of it. A mail link keeps its single address and the
    // first good subject and body; copies, other recipients and attachments are left out. A value
    // with a line break or an invisible direction mark is dropped whole: a subject of "hi", a line
    // break and "bcc:..." goes, and the body "Hello" stays. Kept values are encoded again, so
    // "%26attach%3D" cannot become a header. A bad address or telephone number refuses the whole
    // link, as with a line break in it or the code "*#06#".
    const std::pair<const char *, const char *> links[] = {
        {"intent://scan/#Intent;scheme=zxing;package=com.example.scanner;end", Refused},
        {"content://com.example.contacts/people/1", Refused},
        {"ftp://files.example.org/price-list.pdf", Refused},
        {"file:///etc/passwd", Refused},
        {"javascript:alert(1)", Refused},
        {"data:text/html,x", Refused},
        {"sms:+15555550103", Refused},
        {"market://details?id=com.example.app", Refused},
        {"mailto:?attach=/etc/passwd&body=x", Refused},
        {"MAILTO:nobody?attach=/etc/passwd", Refused},
        {"mailto:x?subject=hi%0D%0Abcc:evil%40x.org&body=secret", Refused},
        {"mailto:info%40glazing.example%3Fattach%3D/etc/passwd", Refused},
        {"mailto:info%40glazing.example,evil%40x.org", Refused},
        {"mailto:info%40glazing.example%0Abcc:evil%40x.org", Refused},
        {"mailto:victim%40example.org?attach=/etc/passwd", "mailto:victim@example.org"},
        {"MailTo:info%40glazing.example?Subject=Quote&CC=evil%40x.org&bcc=evil%40x.org&to=evil%40x.org",
         "mailto:info@glazing.example?subject=Quote"},
        {"mailto:info%40glazing.example?subject=hi%0D%0Abcc:evil%40x.org&body=Hello",
         "mailto:info@glazing.example?body=Hello"},
        {"mailto:info%40glazing.example?body=a%26attach%3D/etc/passwd%23",
         "mailto:info@glazing.example?body=a%26attach%3D%2Fetc%2Fpasswd%23"},
        {"mailto:info%40glazing.example?body=one%E2%80%A8two&subject=a&subject=b",
         "mailto:info@glazing.example?subject=a"},
        {"tel:+32%209%20123%2045%2067", "tel:+32 9 123 45 67"},
        {"tel:*%2306%23", Refused},
        {"tel:+1555;ext=1", Refused},
        {"tel:1234?body=x", Refused},
        {"tel:%0A112", Refused},
        {"index.php?tel:+1555%0Aabc", Refused},
        {"mailto:x%40y.org%0A", Refused},
        {"tel:+3212345%0A", Refused},
        {"mailto:info%40glazing.example?subject=%E2%80%AEfdp.exe&body=%E2%81%A6x", "mailto:info@glazing.example"},
        {"mailto:info%40glazing.example?subject=a%E2%80%8Bb", "mailto:info@glazing.example"},
    };
    // Each follows a touch, and is followed by an address that does get through, so that what the link led to
    // has arrived.
    const LogRecorder log;
    for (const auto &[link, opened] : links) {
        // Both ways in which a script can lead elsewhere must give the same result.
        for (const char *move : {"location.href = '%1'", "window.open('%1')"}) {
            page.touchBlank();
            page.evaluate(QString(move).arg(link));
            page.touchBlank();
            page.evaluate("location.href = 'tel:1'");
            ASSERT_TRUE(waitUntil([&] { return app.device().openedUrls.contains("tel:1"); })) << link;
            // A permitted link comes first in the list, because it was followed before the marker
            // "tel:1". A refused one leaves just the marker.
            const QStringList expected = opened ? QStringList{opened, "tel:1"} : QStringList{"tel:1"};
            // Emptying the list keeps this round's marker from ending the wait of the next round
            // too early.
            EXPECT_EQ(std::exchange(app.device().openedUrls, {}), expected) << move << ' ' << link;
        }
    }
    for (const char *scheme : {"intent", "content", "ftp"}) // the engine itself stops local files and scripts
        EXPECT_TRUE(log.has({"refused", scheme})) << scheme;
    EXPECT_TRUE(log.has({"the header \"attach\"", "left out"}));
    EXPECT_TRUE(log.has({"a mail link to \"nobody\"", "refused"}));
    EXPECT_TRUE(log.has({"a telephone link to \"*#06#\"", "refused"}));
    EXPECT_FALSE(app.has<ContactMail>());
    for (const char *address : {"https://glazing.example/a", "http://glazing.example/b", "tel:+15555550104"}) {
        page.touchBlank();
        page.evaluate(QString("window.open('%1')").arg(address));
        EXPECT_TRUE(opens(app, address)) << address;
    }

    // The part before the letters has 24 characters, so this address has exactly 4096, the longest
    // that may pass.
    const QString longest = "https://glazing.example/" + QString(4096 - 24, 'a');
    // The address of 4097 characters goes first and leaves only the marker; the one of 4096 opens
    // as well, which makes two.
    for (const QString &address : {longest + 'a', longest}) {
        page.touchBlank();
        page.evaluate("window.open('" + address + "')");
        page.touchBlank();
        page.evaluate("location.href = 'tel:1'");
        ASSERT_TRUE(waitUntil([&] { return app.device().openedUrls.contains("tel:1"); }));
        EXPECT_EQ(std::exchange(app.device().openedUrls, {}).size(), address == longest ? 2 : 1);
    }
    EXPECT_TRUE(log.has({"a link of more than 4096 characters", "refused"}));
}

TEST_P(InstallerLocator, APageOpensOneLinkForEachTouch)
{
    LivePage live;
    AppDriver &app = live.app;
    LocatorPage &page = live.page;
    const LogRecorder log;
    // Tries the address 40 times within some 40 ms, by a move and by a new window in turn. It
    // waits until the script has counted all 40, then returns how many reached the system and
    // empties the list for the next flood.
    const auto flood = [&](const QString &address) {
        page.evaluate(QString("window.opened = 0; for (let i = 0; i < 40; ++i) setTimeout(() => {"
                              "    i % 2 ? window.open('%1') : location.href = '%1'; ++window.opened }, i)")
                          .arg(address));
        LocatorPage::require([&] { return page.evaluate("window.opened").toInt() == 40; });
        page.waitUntilDrawn();
        return std::exchange(app.device().openedUrls, {}).size();
    };

    EXPECT_EQ(flood("mailto:info%40glazing.example"), 1) << "before any touch, as from a keyboard, one a second";
    // Without any touch so far, time alone gives the page another link: after a second one more
    // gets through.
    app.advance(1s);
    EXPECT_EQ(flood("tel:+15555550101"), 1);

    // From this first touch on, waiting is no longer enough. The link uses the touch up, so the
    // flood after it gets nothing, even a second later.
    page.tapLink("tel:");
    EXPECT_TRUE(opens(app, "tel:+15555550102"));
    app.advance(1s);
    EXPECT_EQ(flood("tel:+15555550101"), 0) << "once touches are seen, only they count";
    page.touchBlank();
    EXPECT_EQ(flood("tel:+15555550101"), 1);

    page.touchBlank();
    // Four seconds make the touch too old to count, although no link has used it.
    app.advance(4s);
    EXPECT_EQ(flood("tel:+15555550101"), 0) << "a touch of long ago was meant for something else";
    // Many links were refused for want of a touch, but the log says so only once, so a page cannot
    // fill it.
    EXPECT_EQ(std::ranges::count_if(log.lines, [](const QString &line) { return line.contains("followed no touch"); }),
              1);
}

TEST_P(InstallerLocator, APageThatDoesNotLoadLeadsBackWithAMessage)
{
    // Held by a pointer so that the server can be ended before the application, for the last of
    // the three cases.
    auto server = std::make_unique<WebServer>();
    AppDriver app(world(*server));
    // Each round opens the page from anew and must end at home with the message. What has to
    // happen while the page loads is passed in, since only the silent server needs help from the
    // clock.
    const auto expectWayBack = [&](const std::function<void()> &meanwhile) {
        app.show(Screen::Dealers);
        app.advance(100ms);
        meanwhile();
        ASSERT_TRUE(waitUntil([] { return isShown(Screen::Home); }));
        EXPECT_TRUE(app.shows(lang().noconnection_txt));
    };

    // A server that never answers: the request has to arrive first, then the clock is moved to the
    // view's own time limit.
    server->handler = [](const auto &) { return std::nullopt; };
    expectWayBack([&] {
        EXPECT_TRUE(waitUntil([&] { return !server->requests.isEmpty(); }));
        app.advance(DealersView::LoadTimeout);
    });
    // An answer with an error status counts as a failure as well, although it has a text that
    // could be shown.
    server->handler = [](const auto &) { return WebServer::Answer{503, "Closed for repairs", "text/plain"}; };
    expectWayBack([] {});
    // Now nothing listens at the configured host, so the connection itself fails.
    server.reset();
    expectWayBack([] {});
}

ON_TABLET_AND_PHONE(InstallerLocator);

TEST(ResellerForm, OnlyOkStoresTheSettings)
{
    AppDriver app(smallWorld());
    // The four buttons are two pairs, of which one button each is on. Tapping the first and the
    // fourth turns {false, true, true, false} into the opposite.
    const auto chosen = [&] {
        QList<bool> states;
        for (const BButton *button : app.findAll<BButton>())
            states << button->active();
        return states;
    };
    // One text for each field, with quotes, commas, equals signs, semicolons and foreign letters,
    // which the stored form has to keep apart from its own signs.
    const QStringList texts{"Υαλικά, \"A\"", "Lane 1", "서울", "+32 9", "www.example.org", "@home", "a=b;c"};

    app.tap<SettingsHomeButton>();
    EXPECT_THAT(chosen(), ElementsAre(false, true, true, false));
    app.tap<BButton>(0);
    // Leaving by Back must drop both the choice and the typed name, in memory and, as the restart
    // shows, in what was stored.
    typeInto(app, app.find<InputText>(), "Lost");
    app.back();
    EXPECT_FALSE(app.shows("Find an installer"));
    EXPECT_EQ(Globals::dealerSettings().dealerName, "");
    app.restart();
    EXPECT_TRUE(app.shows("Find an installer"));

    app.tap<SettingsHomeButton>();
    app.tap<BButton>(0);
    app.tap<BButton>(3);
    // The turn comes after the choices and before the typing, so the choices have to survive it.
    app.rotate();
    for (qsizetype i = 0; i < texts.size(); ++i)
        typeInto(app, app.find<InputText>(i), texts[i]);
    app.tapText("OK");
    EXPECT_EQ(app.view(), "SplashView");

    // After a restart the settings can only come from storage. They are compared in the order of
    // the fields, so two swapped values would be noticed.
    app.restart();
    const DealerSettings &stored = Globals::dealerSettings();
    EXPECT_EQ((QStringList{stored.dealerName, stored.dealerAddress, stored.dealerTown, stored.dealerTel,
                           stored.dealerSite, stored.dealerMail, stored.dealerOther}),
              texts);
    app.tap<SettingsHomeButton>();
    EXPECT_THAT(chosen(), ElementsAre(true, false, false, true));
    // The form must also show the stored values again, ready to be changed.
    EXPECT_THAT(app.texts(), testing::IsSupersetOf(texts));
}

} // namespace
