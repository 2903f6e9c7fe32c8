#pragma once

#include "mobile/app/view/Destinations.h"
#include "mobile/app/vo/Ids.h"
#include "mobile/core/Config.h"
#include "platform/display/Stage.h"
#include "support/TestEnvironment.h"

#include <QDir>

class Main;

/// A device that the application runs on in a test.
struct Layout
{
    QSize screen{1024, 768};
    qreal dpi = 132;
    bool ios = false;

    bool isPhone() const;
    /// As in "tablet-android".
    QString name() const;
};

inline constexpr Layout AndroidTablet;
inline constexpr Layout IosTablet{.ios = true};
inline constexpr Layout AndroidPhone{{480, 800}, 240};
inline constexpr Layout IosPhone{{480, 800}, 240, true};

void PrintTo(const Layout &layout, std::ostream *out);

/// How the application finds the world when it starts.
struct AppSetup
{
    Layout layout;
    quint32 country = 0; ///< as if chosen in an earlier run; 0 for a first run
    QString city;        ///< by name; else the first city of the country's first region
    QString language;
    QString database; ///< SQL for an installation with this database alone; else the built installation
    QHash<QString, QString> config;
    std::optional<GeoPosition> position;
    std::optional<qreal> heading;
    QString systemSettings; ///< the text of the iOS settings file
    QString storage;        ///< private storage that an earlier run has left; else a new folder
};

/// Runs the whole application in a temporary folder, on a clock that only advance() moves, and
/// touches it through its window. Positions are in design units. Every action ends settled.
class AppDriver
{
public:
    explicit AppDriver(AppSetup setup = {});
    ~AppDriver();

    /// The private storage outlives a stop.
    void stop();
    void start();
    void restart();

    Stage &stage() { return *m_stage; }
    FakeDevice &device() { return static_cast<FakeDevice &>(*m_platform->device); }
    QString storagePath(const QString &name = {}) const
    {
        return QDir(m_setup.storage.isEmpty() ? m_folder.filePath("storage") : m_setup.storage).filePath(name);
    }
    QString installPath(const QString &name = {}) const;

    void press(QPointF pos, int finger = 0);
    void move(QPointF pos, int finger = 0);
    void release(int finger = 0);
    void tap(QPointF pos);
    void tap(const DisplayObject *object) { tap(centreOf(object)); }
    /// Taps the top-most thing that shows exactly `text` and that a finger can reach. Throws when there is none.
    void tapText(const QString &text);
    /// Taps the `index`-th visible object of a class. Throws when there is none.
    template<class T>
    void tap(qsizetype index = 0)
    {
        tap(find<T>(index));
    }
    /// Presses, moves in `steps` equal steps a frame apart, and lifts.
    void drag(QPointF from, QPointF to, int steps = 8);
    /// Two fingers that start `fromSpread` apart about `centre` and end `toSpread` apart.
    void pinch(QPointF centre, qreal fromSpread, qreal toSpread);
    void type(const QString &text);
    void back();
    /// Turns a tablet, lifting the lock that it starts with.
    void rotate();
    void advance(Milliseconds span);
    /// Goes straight to a screen, for a test that is not about the way there.
    void show(Screen screen);
    /// Puts an object of the test's own on top of the screen.
    template<class T>
    T *place(T *object, QPointF pos = {})
    {
        return ViewContainer::instance()->addChild(object, pos);
    }

    /// The class name of the shown view.
    QString view() const;
    /// The texts of everything visible, bottom to top, wherever it is scrolled to.
    QStringList texts() const;
    bool shows(const QString &text) const { return texts().contains(text); }
    /// The visible objects of a class, bottom to top.
    template<class T>
    QList<T *> findAll() const
    {
        QList<T *> found;
        for (DisplayObject *object : visibleObjects()) {
            if (auto *match = dynamic_cast<T *>(object))
                found << match;
        }
        return found;
    }
    template<class T>
    T *find(qsizetype index = 0) const
    {
        T *found = findAll<T>().value(index);
        return found ? found : throw std::runtime_error(std::string("Nothing shown is a ") + typeid(T).name());
    }
    template<class T>
    bool has() const
    {
        return !findAll<T>().isEmpty();
    }
    static QPointF centreOf(const DisplayObject *object);
    /// Where an object lies on the stage, in pixels.
    static QRectF placeOf(const DisplayObject *object) { return object->stageTransform().mapRect(object->bounds()); }
    /// Where the visible label that reads `text`, its lines joined by blanks, lies on the stage. Throws when there is
    /// none.
    QRectF placeOfText(const QString &text) const;

    /// The analytics calls since the last take, as "page NAME" and "event CATEGORY|ACTION|LABEL".
    QStringList takeAnalytics() { return std::exchange(m_analytics, {}); }
    QImage grab() const { return m_stage->grab(); }
    /// Lets `span` pass on the clock frame by frame, and counts the frames that the window draws for it.
    int framesDrawnIn(Milliseconds span);
    /// Counts the frames that the window draws for what `action` does, with the clock standing still: it waits for
    /// a first frame, and then until the window has drawn none for a while.
    int framesDrawnFor(const std::function<void()> &action);

private:
    enum class Phase { Press, Move, Release };

    QList<DisplayObject *> visibleObjects() const;
    void sendTouch(Phase phase, int finger);
    void storeEarlierChoices() const;

    AppSetup m_setup;
    QTemporaryDir m_folder;
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<Stage> m_stage;
    std::unique_ptr<Main> m_main;
    std::map<int, QPoint> m_fingers;
    QStringList m_analytics;
};
