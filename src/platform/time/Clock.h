#pragma once

#include "platform/base/Lifetime.h"
#include "platform/base/SoleInstance.h"

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <map>

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

/// The one source of time for timers, tweens and glides. It sleeps while nothing is due.
/// A manual clock moves only through advance(), so no test waits for real time.
class Clock : public SoleInstance<Clock>
{
public:
    enum class Mode { RealTime, Manual };
    static constexpr Milliseconds FrameInterval = 16ms;

    explicit Clock(Mode mode = Mode::RealTime);

    static Milliseconds now();
    /// Frames lie on one grid, so everything that moves does so in the same picture.
    static Milliseconds untilNextFrame() { return FrameInterval - now() % FrameInterval; }
    /// Runs `function` once after `delay`, unless `context` has ended by then.
    static void after(Milliseconds delay, QObject *context, std::function<void()> function);

    /// Moves a manual clock on and runs what falls due, in order.
    void advance(Milliseconds span);

private:
    void runUntil(Milliseconds time);
    void setAlarm();

    const Mode m_mode;
    Milliseconds m_manualTime{0};
    QElapsedTimer m_elapsed;
    QTimer m_alarm;
    std::multimap<Milliseconds, Callback<>> m_due;
};

/// A one-shot or repeating timer on the Clock. It ends with its context, with stop(), with the next
/// start, or with its own destruction.
class Timer
{
public:
    Timer() = default;
    ~Timer() { stop(); }
    Q_DISABLE_COPY_MOVE(Timer)

    void start(Milliseconds delay, QObject *context, std::function<void()> function);
    void repeat(Milliseconds interval, QObject *context, std::function<void()> function);
    /// The frame event. It draws nothing by itself, but it keeps the processor awake: stop it when idle.
    void eachFrame(QObject *context, std::function<void()> function);
    void stop();
    bool isActive() const { return m_run; }

private:
    bool begin(QObject *context);
    void schedule(Milliseconds due, Milliseconds interval, std::function<void()> function);

    QPointer<QObject> m_run; // a child of the context
};
