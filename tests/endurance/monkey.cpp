// Uses the real application at random, with slow and failing services, and prints the screens that it reached.
// Fails when the application is left waiting for ever, or blocked. A sanitizer build finds the rest.

#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/view/popup/Preloader.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/BasicButton.h"
#include "support/LayoutOptions.h"
#include "support/WebServer.h"

#include <QCommandLineParser>
#include <QRandomGenerator>
#include <QTextStream>

namespace {

// With the default of 1000 steps the check runs after steps 250, 500, 750 and 1000. A run of fewer
// than 250 steps never gets to it.
constexpr int StepsBetweenChecks = 250;
constexpr GeoPosition Ghent{51.05, 3.72};

/// One answer that every service's client accepts, but for the gateway's.
constexpr char GoodAnswer[] = R"(<html><result>
<address_component><short_name>BE</short_name><type>country</type></address_component>
<address_component><short_name>VLG</short_name><type>administrative_area_level_1</type></address_component></result>
<row><element><distance><value>1000</value></distance></element></row>
<script>function showMap() {}</script>
<a href="back" style="display:block;height:50vh">back</a><a href="mailto:a@example.org" style="display:block;height:50vh">mail</a>
</html>)";

// The order of the members matters. The services' handler draws from m_serviceRandom, and m_app is
// configured with the hosts of m_services, so the generators come first, then the server, then the
// application. Destruction goes the other way, so the application is gone before the server that
// it calls.
class Monkey
{
public:
    Monkey(const Layout &layout, quint32 seed)
        : m_random(seed)
        , m_serviceRandom(seed)
        , m_services([this](const WebServer::Request &) { return answer(); })
        , m_app({.layout = layout,
                 .config = {{Config::GatewayHost, m_services.host()},
                            {Config::MapsHost, m_services.host()},
                            {Config::LocatorHost, m_services.host()}},
                 .position = Ghent,
                 .heading = 30})
    {
    }

    void step();
    /// Lets everything that is under way run out, then makes sure that the user can still get home.
    void checkNotStuck();
    const QMap<QString, int> &reached() const { return m_reached; }

private:
    std::optional<WebServer::Answer> answer();
    // Gives 0 to limit - 1, so limit must be at least 1; onSome() therefore deals with an empty
    // list before it calls this.
    int below(qsizetype limit) { return m_random.bounded(int(limit)); }
    QPointF anywhere() { return {m_random.bounded(Globals::appWidth()), m_random.bounded(Globals::appHeight())}; }
    template<class Kind>
    QPointF onSome();
    void twoFingersAtOnce();
    void changeCountry();

    QRandomGenerator m_random;
    QRandomGenerator m_serviceRandom; // apart, since requests arrive when they will
    WebServer m_services;
    AppDriver m_app;
    QMap<QString, int> m_reached;
};

// Of 16 equally likely draws, one leaves the request without an answer, one is a server error, one
// is a good answer cut off after 0 to 199 bytes, and the other 13 are the whole good answer.
std::optional<WebServer::Answer> Monkey::answer()
{
    switch (m_serviceRandom.bounded(16)) {
    case 0:
        return std::nullopt;
    case 1:
        return WebServer::Answer{500};
    case 2:
        return WebServer::Answer{200, QByteArray(GoodAnswer).left(m_serviceRandom.bounded(200))};
    default:
        return WebServer::Answer{200, GoodAnswer};
    }
}

// Only centres on the display count, so an object that merely sticks into view is not chosen. A
// screen without such an object gets a random point instead, so the step still does something.
template<class Kind>
QPointF Monkey::onSome()
{
    const QRectF display(0, 0, Globals::appWidth(), Globals::appHeight());
    QList<QPointF> centres;
    for (const Kind *object : m_app.findAll<Kind>()) {
        if (const QPointF centre = AppDriver::centreOf(object); display.contains(centre))
            centres << centre;
    }
    return centres.isEmpty() ? anywhere() : centres[below(centres.size())];
}

// The second finger taps a button while the first is still held and has moved. Both are lifted by
// the end, so the next step starts with no finger down.
void Monkey::twoFingersAtOnce()
{
    m_app.press(onSome<DisplayObject>(), 0);
    m_app.move(anywhere(), 0);
    m_app.press(onSome<BasicButton>(), 1);
    m_app.release(1);
    m_app.move(anywhere(), 0);
    m_app.release(0);
}

// As an automatic location does that ends late. Taps alone would seldom leave Europe.
void Monkey::changeCountry()
{
    const RefList<Country> countries = ApplicationModel::countries();
    ApplicationModel::app()->setCountry(countries[below(countries.size())]);
}

void Monkey::step()
{
    // The weights add up to 1000, the range of the pick below. A change to one has to be made up
    // for in another: with a smaller sum some picks would do nothing, with a larger one the last
    // actions would become rarer or impossible.
    const std::pair<int, std::function<void()>> actions[] = {
        {430, [this] { m_app.tap(onSome<BasicButton>()); }},
        {160, [this] { m_app.tap(onSome<DisplayObject>()); }},
        {60, [this] { m_app.tap(anywhere()); }},
        {70, [this] { m_app.drag(onSome<DisplayObject>(), anywhere(), 1 + below(4)); }},
        {15, [this] { m_app.pinch(anywhere(), 20 + below(400), 20 + below(400)); }},
        {30, [this] { twoFingersAtOnce(); }},
        {170, [this] { m_app.advance(Milliseconds(below(700))); }},
        {10, [this] { m_app.advance(Milliseconds(below(40'000))); }},
        {15, [this] { m_app.rotate(); }},
        {12, [this] { m_app.back(); }},
        {15, [this] { m_app.type(below(2) ? "someone@example.org" : "'\\%"); }},
        {5, [this] { m_app.device().online = below(4) != 0; }},
        {7, [this] { changeCountry(); }},
        {1, [this] { m_app.restart(); }},
    };
    // Takes the weights off the pick until it falls below zero. A pick of 600 leaves 170 after the
    // first action and 10 after the second, and the third, with 60, takes it to -50: a tap
    // anywhere.
    int pick = below(1000);
    for (const auto &[perMille, act] : actions) {
        if ((pick -= perMille) < 0) {
            act();
            break;
        }
    }
    // The events are thrown away, so that they do not pile up over a long run.
    m_app.takeAnalytics();
    // Counts the view that the action left on the screen, not the one that it started from.
    ++m_reached[m_app.view()];
}

void Monkey::checkNotStuck()
{
    // Each try moves the application's clock on by five seconds, so that time-outs of unanswered
    // calls can fire while real answers still get the chance to arrive.
    const bool waitEnded = waitUntil([this] {
        m_app.advance(5s);
        return !m_app.has<Preloader>();
    });
    if (!waitEnded)
        qFatal("A wait indicator never ends on %s", qPrintable(m_app.view()));

    // A tap above a panel closes it; the second is for a panel that the first has opened.
    for (int tries = 0; tries < 2 && !ViewContainer::instance()->isTouchEnabled(); ++tries) {
        m_app.tap(QPointF(Globals::appWidth() / 2, 4));
        m_app.advance(1s);
    }
    if (!ViewContainer::instance()->isTouchEnabled())
        qFatal("%s takes no touches any more", qPrintable(m_app.view()));

    // Without a current city there is no demand that Back leads home, so the check is left out
    // until one has been chosen.
    if (ApplicationModel::currentCity()) {
        m_app.back();
        if (!isShown(Screen::Home))
            qFatal("Back does not lead home from %s", qPrintable(m_app.view()));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const DeviceOptionsProgram program(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions(
        {{"seed", "Picks the sequence of actions.", "N", "1"}, {"steps", "How many actions.", "N", "1000"}});
    program.readOptions(parser);

    // The one seed starts both generators. An option that is no number reads as 0: a seed of 0, or
    // a run without steps.
    Monkey monkey(layoutFrom(parser), parser.value("seed").toUInt());
    for (int step = 1; step <= parser.value("steps").toInt(); ++step) {
        monkey.step();
        if (step % StepsBetweenChecks == 0)
            monkey.checkNotStuck();
    }

    QTextStream out(stdout);
    for (const auto &[view, steps] : monkey.reached().asKeyValueRange())
        out << view << ' ' << steps << '\n';
    return 0;
}
