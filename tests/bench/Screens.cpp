// Figures of the whole application on a large tablet, drawn by the software renderer: start, screen switches,
// drags, idle frames and memory. Each family of figures is taken in a fresh process of this program, so that
// none inherits the memory or the warm caches of another.

#include "bench/Bench.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/carousel/CoverCards.h"
#include "mobile/app/component/carousel/CoverFlow.h"
#include "mobile/app/model/CalculatorModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "support/AppDriver.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QQuickView>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr Layout LargeTablet{{2048, 1536}, 264};
/// The phone's cover flows, which only iOS shows, on a full-HD phone: a longer side would make it a tablet.
constexpr Layout LargeIosPhone{{1080, 1920}, 480, true};
constexpr int StartRuns = 5;
constexpr int FurtherSwitches = 2000;
/// Visits after the first, of which the median counts: one alone is at the mercy of the machine's other work.
constexpr int TimedVisits = 5;
constexpr int DragSteps = 24;
/// A frame is the last one of a change when none follows within this real time.
constexpr int QuietMs = 150;
constexpr double Mebibyte = 1024.0 * 1024.0;

/// What the screens need before they can be shown: a pack, a benefit and figures.
const AppSetup InBelgium{.layout = LargeTablet, .country = CountryId::Belgium};

/// Every tablet screen that opens no web page, in an order that the user could take.
constexpr Screen TabletScreens[] = {
    Screen::Home,     Screen::Location,    Screen::Parameters, Screen::WindowSizes,
    Screen::Wizard,   Screen::Results,     Screen::PackChoice, Screen::PackInfo,
    Screen::Benefits, Screen::BenefitInfo, Screen::NoiseLab,   Screen::DealerSettings,
};

QQuickWindow *windowOf(AppDriver &app)
{
    return static_cast<QQuickWindow *>(app.stage().window());
}

void prepareScreens()
{
    PacksModel::choosePack(PacksModel::advicedPack());
    PacksModel::setCurrentBenefit(PacksModel::benefits().first());
    CalculatorModel::calc()->calculate();
    settle();
}

/// Does `action`, runs events until the window has drawn nothing for a while, and gives the real time of its last
/// frame, measured by `timer`; -1 when it drew none.
double lastFrameOf(QQuickWindow *window, const QElapsedTimer &timer, const std::function<void()> &action = {})
{
    double last = -1;
    const QObject context;
    QObject::connect(window, &QQuickWindow::frameSwapped, &context, [&] { last = double(timer.nsecsElapsed()) / 1e6; });
    if (action)
        action();
    QEventLoop loop;
    QTimer quiet;
    quiet.setSingleShot(true);
    quiet.setInterval(QuietMs);
    QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(window, &QQuickWindow::frameSwapped, &quiet, qOverload<>(&QTimer::start));
    quiet.start();
    loop.exec();
    return last;
}

/// From asking for a screen to the first frame that shows it with the database's answers. Pictures and sounds
/// that a screen reads in the background, behind a loading label, come later.
double switchMs(AppDriver &app, Screen screen)
{
    QQuickWindow *window = windowOf(app);
    QList<double> frames;
    const QObject context;
    QElapsedTimer timer;
    QObject::connect(window, &QQuickWindow::frameSwapped, &context,
                     [&] { frames << double(timer.nsecsElapsed()) / 1e6; });
    timer.start();
    showScreen(screen);
    settle();
    const double answered = double(timer.nsecsElapsed()) / 1e6;
    lastFrameOf(window, timer);
    if (frames.isEmpty())
        throw std::runtime_error("a screen was never drawn");
    const auto drawn = std::ranges::find_if(frames, [&](double frame) { return frame >= answered; });
    return drawn != frames.end() ? *drawn : frames.last();
}

double residentMb(const char *field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("no /proc/self/status");
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble() * 1024 / Mebibyte;
    }
    throw std::runtime_error(std::string("no ") + field);
}

void print(const QString &name, double value)
{
    std::printf("%s %s\n", qPrintable(name), qPrintable(QString::number(value, 'f', 2)));
    std::fflush(stdout);
}

// The children, each run as `bench --child NAME`.

/// The floor: a bare Qt Quick program that shows one full-screen picture, and says when it is drawn.
int floorChild(const QString &picture)
{
    QQuickView view;
    view.resize(LargeTablet.screen);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QTemporaryDir folder;
    QFile qml(folder.filePath("floor.qml"));
    qml.open(QIODevice::WriteOnly);
    qml.write("import QtQuick\nImage { source: \"" + QUrl::fromLocalFile(picture).toEncoded() + "\" }\n");
    qml.close();
    view.setSource(QUrl::fromLocalFile(qml.fileName()));
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [] {
        std::puts("drawn");
        std::fflush(stdout);
        std::_Exit(0);
    });
    view.show();
    return QGuiApplication::exec();
}

/// The application with a stored city, up to the first frame that shows its home screen. `storage` is what an
/// earlier run has left, so that this one is not the first.
int startChild(const QString &storage)
{
    // The window is made inside the driver; catch its frames from the moment it is shown.
    struct FrameWatch : QObject
    {
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show) {
                if (auto *window = qobject_cast<QQuickWindow *>(watched)) {
                    connect(window, &QQuickWindow::frameSwapped, this, [] {
                        if (ViewContainer::instance() && ViewContainer::currentView().endsWith("SplashView")) {
                            std::puts("drawn");
                            std::fflush(stdout);
                            std::_Exit(0);
                        }
                    });
                }
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    AppSetup setup = InBelgium;
    setup.storage = storage;
    AppDriver app(setup);
    lastFrameOf(windowOf(app), QElapsedTimer());
    std::fputs("the home screen was never drawn\n", stderr);
    return 1;
}

/// Every screen once, then timed on later visits; frames of idle screens; memory before and after many switches.
int screensChild()
{
    AppDriver app(InBelgium);
    prepareScreens();
    QHash<QString, QList<double>> times;
    int idleFrames = 0;
    for (int visit = 0; visit <= TimedVisits; ++visit) {
        for (const Screen screen : TabletScreens) {
            const double ms = switchMs(app, screen);
            app.advance(5s); // lets every tween and glide end
            if (visit == 0)
                continue;
            times[app.view()] << ms;
            if (visit == 1)
                idleFrames += app.framesDrawnIn(1s);
        }
    }
    double slowest = 0;
    for (const auto &[view, samples] : times.asKeyValueRange()) {
        std::fprintf(stderr, "switch to %s: %.1f ms\n", qPrintable(view), median(samples));
        slowest = std::max(slowest, median(samples));
    }
    print("switch_ms", slowest);
    print("idle_frames", idleFrames);
    print("peak_mb", residentMb("VmHWM:"));

    if (qEnvironmentVariableIsSet("BENCH_GROWTH_BY_SCREEN")) {
        for (const Screen screen : TabletScreens) {
            const double start = residentMb("VmRSS:");
            for (int step = 0; step < 400; ++step) {
                app.show(step % 2 ? Screen::Home : screen);
                finishLoading();
                app.advance(1s);
            }
            std::fprintf(stderr, "growth with %s: %.1f MB\n", qPrintable(app.view()), residentMb("VmRSS:") - start);
            app.show(screen);
            std::fprintf(stderr, "   (%s)\n", qPrintable(app.view()));
        }
    }
    const double before = residentMb("VmRSS:");
    for (int step = 0; step < FurtherSwitches; ++step) {
        app.show(TabletScreens[step % std::size(TabletScreens)]);
        app.advance(1s);
    }
    finishLoading(); // what the simulator still reads for screens that are gone
    print("growth_mb", residentMb("VmRSS:") - before);
    return 0;
}

/// The median frame of a drag: from each move of the finger to the frame that shows it.
double dragFrameMs(AppDriver &app, QPointF from, QPointF to)
{
    QQuickWindow *window = windowOf(app);
    app.press(from);
    QList<double> frames;
    for (int step = 1; step <= DragSteps; ++step) {
        QElapsedTimer timer;
        timer.start();
        frames << lastFrameOf(window, timer, [&] { app.move(from + (to - from) * step / DragSteps); });
        // What the clock moves in the meantime is drawn in a frame of its own, as it is between two real moves.
        lastFrameOf(window, timer, [&] { app.advance(Clock::FrameInterval); });
    }
    app.release();
    app.advance(5s);
    return median(frames);
}

/// A drag that the bench times: the screen, and the finger's way about the point that reaching it gives.
struct Drag
{
    const char *name;
    AppSetup setup;
    std::function<QPointF(AppDriver &)> reach;
    QPointF from;
    QPointF to;
};

const QList<Drag> &drags()
{
    const AppSetup onIos{.layout = {LargeTablet.screen, LargeTablet.dpi, true}, .country = CountryId::Belgium};
    static const QList<Drag> all{
        {"map",
         InBelgium,
         [](AppDriver &app) {
             app.show(Screen::Location);
             return QPointF(665, 410); // amid the continent map
         },
         {150, 0},
         {-150, 0}},
        {"list",
         InBelgium,
         [](AppDriver &app) {
             app.show(Screen::Location);
             app.tap<DropdownButton>(); // the countries
             return Globals::appCentre();
         },
         {0, 200},
         {0, -200}},
        {"table",
         InBelgium,
         [](AppDriver &app) {
             prepareScreens();
             app.show(Screen::PackChoice);
             return Globals::appCentre();
         },
         {300, 200},
         {-200, 0}},
        {"coverflow",
         onIos,
         [](AppDriver &app) {
             app.show(Screen::Benefits);
             return Globals::appCentre();
         },
         {200, 0},
         {-280, 0}},
        {"packs",
         {.layout = onIos.layout, .country = CountryId::Lithuania},
         [](AppDriver &app) {
             prepareScreens();
             app.show(Screen::Results);
             return AppDriver::centreOf(app.findAll<CoverPack>().last()); // the card in front
         },
         {120, 0},
         {-120, 0}},
        {"phone_coverflow",
         {.layout = LargeIosPhone, .country = CountryId::Belgium},
         [](AppDriver &app) {
             app.show(Screen::Benefits);
             return AppDriver::centreOf(app.findAll<CoverBenefit>().last()); // the card in front
         },
         {120, 0},
         {-160, 0}},
        {"phone_packs",
         {.layout = LargeIosPhone, .country = CountryId::Belgium},
         [](AppDriver &app) {
             prepareScreens();
             app.show(Screen::PackChoice);
             return AppDriver::centreOf(app.findAll<CoverPack>().last());
         },
         {120, 0},
         {-120, 0}},
    };
    return all;
}

int dragsChild(const QStringList &wanted)
{
    double slowest = 0;
    for (const Drag &drag : drags()) {
        if (!wanted.isEmpty() && !wanted.contains(drag.name))
            continue;
        AppDriver app(drag.setup);
        const QPointF about = drag.reach(app);
        const double ms = dragFrameMs(app, about + drag.from, about + drag.to);
        print(QString("drag_%1_ms").arg(drag.name), ms);
        slowest = std::max(slowest, ms);
    }
    print("drag_frame_ms", slowest);
    return 0;
}

// The parent side.

/// Runs `bench --child name arguments`, and gives its lines of figures; `drawnMs` is set to the real time from
/// starting the process to its line "drawn".
QHash<QString, double> runChild(const QString &name, const QStringList &arguments = {}, double *drawnMs = nullptr)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), QStringList{"--child", name} + arguments);
    QHash<QString, double> figures;
    while (child.waitForReadyRead(-1) || child.canReadLine()) {
        while (child.canReadLine()) {
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            if (line == "drawn" && drawnMs)
                *drawnMs = double(timer.nsecsElapsed()) / 1e6;
            else if (const QStringList words = line.split(' '); words.size() == 2)
                figures[words[0]] = words[1].toDouble();
        }
    }
    child.waitForFinished(-1);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error("the child " + name.toStdString() + " failed");
    return figures;
}

/// Figures of one child, taken once and handed out by name.
class ChildFigures
{
public:
    explicit ChildFigures(QString child)
        : m_child(std::move(child))
    {
    }
    double operator[](const QString &name)
    {
        if (!m_figures)
            m_figures = runChild(m_child);
        if (!m_figures->contains(name))
            throw std::runtime_error("the child " + m_child.toStdString() + " gave no " + name.toStdString());
        return m_figures->value(name);
    }

private:
    QString m_child;
    std::optional<QHash<QString, double>> m_figures;
};

ChildFigures screens("screens");
ChildFigures dragFigures("drags");

/// The median start, to the drawn first frame, of the application and of the floor, in turns.
const Measure StartRatio("start_ratio", [] {
    QTemporaryDir folder;
    const QString picture = folder.filePath("floor.png");
    QImage image(LargeTablet.screen, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(0xC9E0F7));
    sky.setColorAt(1, QColor(0xF4F8FD));
    painter.fillRect(image.rect(), sky);
    painter.end();
    image.save(picture);

    const QString storage = folder.filePath("storage");
    runChild("start", {storage}); // the first run, which copies the data
    QList<double> application, floor;
    for (int run = 0; run < StartRuns; ++run) {
        double ms = 0;
        runChild("floor", {picture}, &ms);
        floor << ms;
        runChild("start", {storage}, &ms);
        application << ms;
    }
    std::fprintf(stderr, "start: %.0f ms, floor: %.0f ms\n", median(application), median(floor));
    return median(application) / median(floor);
});

const Measure SwitchMs("switch_ms", [] { return screens["switch_ms"]; });
const Measure DragFrameMs("drag_frame_ms", [] { return dragFigures["drag_frame_ms"]; });
const Measure DragMapMs("drag_map_ms", [] { return dragFigures["drag_map_ms"]; });
const Measure DragListMs("drag_list_ms", [] { return dragFigures["drag_list_ms"]; });
const Measure DragTableMs("drag_table_ms", [] { return dragFigures["drag_table_ms"]; });
const Measure DragCoverflowMs("drag_coverflow_ms", [] { return dragFigures["drag_coverflow_ms"]; });
const Measure DragPacksMs("drag_packs_ms", [] { return dragFigures["drag_packs_ms"]; });
const Measure DragPhoneCoverflowMs("drag_phone_coverflow_ms", [] { return dragFigures["drag_phone_coverflow_ms"]; });
const Measure DragPhonePacksMs("drag_phone_packs_ms", [] { return dragFigures["drag_phone_packs_ms"]; });
const Measure IdleFrames("idle_frames", [] { return screens["idle_frames"]; });
const Measure PeakMb("peak_mb", [] { return screens["peak_mb"]; });
const Measure GrowthMb("growth_mb", [] { return screens["growth_mb"]; });

} // namespace

int runBenchChild(const QStringList &arguments)
{
    const QString name = arguments.value(0);
    if (name == "floor")
        return floorChild(arguments.value(1));
    if (name == "start")
        return startChild(arguments.value(1));
    if (name == "screens")
        return screensChild();
    if (name == "drags")
        return dragsChild(arguments.mid(1));
    std::fprintf(stderr, "bench: no child %s\n", qPrintable(name));
    return 2;
}
