/*
 * Runs the real Main on a FakeDevice with a manual clock, and feeds it through Qt's test input on
 * the stage's window. The constructor lays out the folder, database and stored settings first,
 * because start() then builds the platform, the stage and Main on top of them. Gestures are
 * composed from press(), move() and release(), which keep the fingers that are down in m_fingers
 * and send them through sendTouch(). Queries walk the display tree afresh from the stage, so they
 * see its state at the time of the call. Input and clock steps end in settle(), so a test can look
 * at the result straight away.
 */
#include "support/AppDriver.h"

#include "Main.h"
#include "mobile/core/text/MobileText.h"
#include "platform/net/Tracker.h"

#include <QDir>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

QPointingDevice *touchScreen()
{
    // Made on first use and shared by all drivers in the process. The application object owns it,
    // so it outlives each stage.
    static QPointingDevice *const screen = [] {
        QPointingDevice *device = QTest::createTouchDevice();
        device->setParent(qApp);
        return device;
    }();
    return screen;
}

// Lists a parent before its children and siblings in their order, so later entries lie above
// earlier ones. A hidden object ends the walk there, which leaves out its whole subtree even where
// the children are themselves visible.
void collectVisible(DisplayObject *object, QList<DisplayObject *> &found)
{
    if (!object->isVisible())
        return;
    found << object;
    if (const auto *sprite = dynamic_cast<Sprite *>(object)) {
        for (DisplayObject *child : sprite->displayChildren())
            collectVisible(child, found);
    }
}

// Climbs the parents until it meets the ancestor. An object counts as within itself, and running
// past the root, or starting from null, gives false.
bool isWithin(const DisplayObject *object, const DisplayObject *ancestor)
{
    return object && (object == ancestor || isWithin(object->parentSprite(), ancestor));
}

/// The ids of a city's region and of the city itself.
std::pair<QVariant, QVariant> lookUpCity(const QString &file, quint32 country, const QString &city)
{
    // Declared before the database and the query so that it runs after both are destroyed. Qt
    // wants no object to use a connection that is being removed.
    const auto removeConnection = qScopeGuard([&] { QSqlDatabase::removeDatabase(file); });
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", file);
    database.setDatabaseName(file);
    database.open();
    QSqlQuery query(database);
    query.prepare(
        "SELECT R.id, C.id FROM CITIES C JOIN REGIONS R ON R.id = region_id WHERE country_id = ? AND C.name = ?");
    query.addBindValue(country);
    query.addBindValue(city);
    // A database that did not open ends here too, since the query then fails.
    if (!query.exec() || !query.next())
        throw std::runtime_error("There is no city " + city.toStdString());
    return {query.value(0), query.value(1)};
}

} // namespace

bool Layout::isPhone() const
{
    return ScreenMetrics::of(screen, dpi, screen.height()).appType == AppType::Smartphone;
}

QString Layout::name() const
{
    return QString(isPhone() ? "phone" : "tablet") + (ios ? "-ios" : "-android");
}

void PrintTo(const Layout &layout, std::ostream *out)
{
    *out << layout.name().toStdString();
}

AppDriver::AppDriver(AppSetup setup)
    : m_setup(std::move(setup))
{
    // Only a setup with its own SQL gets an installation in the temporary folder. Otherwise
    // installPath() leads to the built one and nothing is created there.
    if (!m_setup.database.isEmpty()) {
        QDir(installPath()).mkpath("assets");
        QDir(installPath()).mkpath("products");
        createDatabase(installPath("myDB.db"), m_setup.database);
    }
    writeTextFile(m_folder.filePath("system.ini"), m_setup.systemSettings);
    // Comes after createDatabase(), since a city is looked up in the installed database, and
    // before start(), so that the choices are in the store when Main is made.
    storeEarlierChoices();
    start();
}

AppDriver::~AppDriver()
{
    // Stops explicitly because members are destroyed in reverse order: m_analytics and m_fingers
    // would go before Main and the stage, while the tracker's lambda and the lifting of fingers
    // still need them.
    stop();
}

QString AppDriver::installPath(const QString &name) const
{
    return m_setup.database.isEmpty() ? builtInstallPath(name) : m_folder.filePath("install/" + name);
}

void AppDriver::storeEarlierChoices() const
{
    // Being local, the store is written out at the end of this method, before start() runs.
    QSettings store(storagePath("nrvv2.ini"), QSettings::IniFormat);
    // Unset choices write no key, so values in a storage folder left by an earlier run stay as
    // they are.
    if (m_setup.country != 0)
        store.setValue(StoreKey::Country, m_setup.country);
    if (!m_setup.language.isEmpty())
        store.setValue(StoreKey::Language, m_setup.language);
    if (!m_setup.city.isEmpty()) {
        const auto [region, city] = lookUpCity(installPath("myDB.db"), m_setup.country, m_setup.city);
        store.setValue(StoreKey::Region, region);
        store.setValue(StoreKey::City, city);
    }
}

void AppDriver::start()
{
    const DeviceProfile profile{
        .screen = m_setup.layout.screen,
        .dpi = m_setup.layout.dpi,
        .system = m_setup.layout.ios ? DeviceProfile::System::Ios : DeviceProfile::System::Android,
        .position = m_setup.position,
        .heading = m_setup.heading,
        .systemSettingsFile = m_folder.filePath("system.ini"),
        .installDir = installPath(),
        .storageDir = storagePath(),
    };
    m_platform = std::make_unique<Platform>(std::make_unique<FakeDevice>(profile), Clock::Mode::Manual);
    m_stage = std::make_unique<Stage>(profile.screen);
    m_main = std::make_unique<Main>(*m_stage, configOf(m_setup.config));
    // Connected once Main exists, so lines tracked during its construction are not recorded.
    // Nothing clears m_analytics on a restart, so lines add up until takeAnalytics().
    QObject::connect(Globals::tracker(), &Tracker::tracked, [this](const QString &line) { m_analytics << line; });
    m_stage->show();
    settle();
}

void AppDriver::stop()
{
    m_main.reset();
    // The touch device outlives the stage, so fingers still down are lifted while there is a
    // window to receive it. Each release() erases its entry, which ends the loop. A second stop()
    // finds no fingers and does not touch the missing stage.
    while (!m_fingers.empty())
        release(m_fingers.begin()->first);
    m_stage.reset();
    m_platform.reset();
}

void AppDriver::restart()
{
    stop();
    start();
}

// One event carries every finger that is down: the named one with its phase, the others as moves
// to where they already are. With finger 0 resting and finger 1 pressed, point 0 is a move and
// point 1 a press.
void AppDriver::sendTouch(Phase phase, int finger)
{
    // With automatic commit off, nothing is sent until the commit below.
    auto touch = QTest::touchEvent(m_stage->window(), touchScreen(), false);
    for (const auto &[id, pos] : m_fingers) {
        if (id != finger || phase == Phase::Move)
            touch.move(id, pos);
        else if (phase == Phase::Press)
            touch.press(id, pos);
        else
            touch.release(id, pos);
    }
    touch.commit(false);
    settle();
}

void AppDriver::press(QPointF pos, int finger)
{
    // Design units become whole window pixels: at a scale of 1.5, x = 10.3 gives 15.45 and so 15.
    m_fingers[finger] = (pos * Globals::scaleFactor()).toPoint();
    sendTouch(Phase::Press, finger);
}

void AppDriver::move(QPointF pos, int finger)
{
    // Throws std::out_of_range for a finger that is not down, where press() would add it.
    m_fingers.at(finger) = (pos * Globals::scaleFactor()).toPoint();
    sendTouch(Phase::Move, finger);
}

void AppDriver::release(int finger)
{
    sendTouch(Phase::Release, finger);
    // Erased only after sending, since sendTouch() takes the release position from m_fingers.
    m_fingers.erase(finger);
}

void AppDriver::tap(QPointF pos)
{
    press(pos);
    release();
}

void AppDriver::tapText(const QString &text)
{
    const QList<DisplayObject *> objects = visibleObjects();
    for (const DisplayObject *object : objects | std::views::reverse) {
        if (!object->shownTexts().contains(text))
            continue;
        const QPointF pixel = centreOf(object) * Globals::scaleFactor();
        const bool onScreen = QRectF({}, m_stage->size()).contains(pixel);
        // The hit may be the text itself, its parent or anything else under that parent, such as
        // the background of a button. A hit elsewhere means that something covers the text, and
        // the search goes on with the next match below.
        if (onScreen && isWithin(m_stage->objectAt(pixel), object->parentSprite()))
            return tap(object);
    }
    throw std::runtime_error(
        ("No '" + text + "' to tap on " + view() + " among: " + texts().join(" | ")).toStdString());
}

void AppDriver::drag(QPointF from, QPointF to, int steps)
{
    press(from);
    for (int step = 1; step <= steps; ++step) {
        // Time passes before each move, so no two positions share an instant. From x = 0 to 80 in
        // 8 steps, the moves go to 10, 20 and so on up to exactly 80, and the lift follows without
        // further delay.
        advance(Clock::FrameInterval);
        move(from + (to - from) * step / steps);
    }
    release();
}

void AppDriver::pinch(QPointF centre, qreal fromSpread, qreal toSpread)
{
    constexpr int Steps = 8;
    press(centre - QPointF(fromSpread / 2, 0), 0);
    press(centre + QPointF(fromSpread / 2, 0), 1);
    for (int step = 1; step <= Steps; ++step) {
        // Half the spread, since each finger goes that far from the centre. From 100 to 200, the
        // fingers start 50 away, are 56.25 away after the first step and end 100 away. The clock
        // stands still throughout.
        const QPointF reach(std::lerp(fromSpread, toSpread, qreal(step) / Steps) / 2, 0);
        move(centre - reach, 0);
        move(centre + reach, 1);
    }
    release(1);
    release(0);
}

void AppDriver::type(const QString &text)
{
    // The letter travels as the event's text with an unknown key code, so no keyboard layout is
    // involved.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, m_stage->window(), Qt::Key_unknown, QString(letter), {});
    settle();
}

void AppDriver::back()
{
    QTest::keyClick(m_stage->window(), Qt::Key_Escape);
    settle();
}

void AppDriver::rotate()
{
    Globals::enableRotation();
    QTest::keyClick(m_stage->window(), Qt::Key_R, Qt::ControlModifier);
    settle();
}

void AppDriver::advance(Milliseconds span)
{
    m_platform->clock.advance(span);
    settle();
}

void AppDriver::show(Screen screen)
{
    showScreen(screen);
    settle();
}

QString AppDriver::view() const
{
    // Keeps what follows the last "::", and is empty while there is no container.
    return ViewContainer::instance() ? ViewContainer::currentView().section("::", -1) : QString();
}

QStringList AppDriver::texts() const
{
    QStringList texts;
    for (const DisplayObject *object : visibleObjects())
        texts << object->shownTexts();
    return texts;
}

QRectF AppDriver::placeOfText(const QString &text) const
{
    // Joining the lines lets a wrapped label be found by its unbroken text. Of several matches,
    // the bottom-most wins.
    for (const MobileText *label : findAll<MobileText>()) {
        if (label->lineTexts().join(' ') == text)
            return placeOf(label);
    }
    throw std::runtime_error(qPrintable(text + " is not shown"));
}

QPointF AppDriver::centreOf(const DisplayObject *object)
{
    return object->mapToStage(object->bounds().center()) / Globals::scaleFactor();
}

QList<DisplayObject *> AppDriver::visibleObjects() const
{
    QList<DisplayObject *> found;
    collectVisible(m_stage.get(), found);
    return found;
}

int AppDriver::framesDrawnFor(const std::function<void()> &action)
{
    constexpr int FirstFrameMs = 5000;
    constexpr int QuietMs = 100; // far longer than Qt waits to ask for a frame
    const auto *window = static_cast<QQuickWindow *>(m_stage->window());
    int frames = 0;
    // Ends the connection when it goes out of scope, before the count that the lambda refers to.
    const QObject counter;
    QObject::connect(window, &QQuickWindow::frameSwapped, &counter, [&] { ++frames; });
    action();
    if (!QTest::qWaitFor([&] { return frames > 0; }, FirstFrameMs))
        return 0;
    // Starting from -1 forces at least one quiet wait. If the count goes from 1 to 3 during a
    // wait, another follows, and 3 is returned once a full wait adds nothing.
    for (int before = -1; before != frames;) {
        before = frames;
        QTest::qWait(QuietMs);
    }
    return frames;
}

int AppDriver::framesDrawnIn(Milliseconds span)
{
    // Qt asks for a frame through a timer of a few real milliseconds.
    constexpr int FrameRequestMs = 10;
    const auto *window = static_cast<QQuickWindow *>(m_stage->window());
    QTest::qWait(FrameRequestMs);
    // Drawing that was already due is done here, between two waits, so it is not counted.
    grab();
    QTest::qWait(FrameRequestMs);

    int frames = 0;
    const QObject counter;
    QObject::connect(window, &QQuickWindow::frameSwapped, &counter, [&] { ++frames; });
    // A span that is no multiple of the interval is rounded up: with frames of 16 ms, 100 ms would
    // take 7 steps.
    for (Milliseconds passed = 0ms; passed < span; passed += Clock::FrameInterval) {
        advance(Clock::FrameInterval);
        QTest::qWait(FrameRequestMs);
    }
    return frames;
}
