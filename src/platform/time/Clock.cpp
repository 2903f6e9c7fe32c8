/*
 * Runs callbacks at their due times from one map sorted by time. In real time a single alarm waits
 * for the earliest entry and is set again after each run or addition; in manual mode advance()
 * does the running. Timer adds stopping: it gives the clock m_run as context, so deleting that
 * object voids what is still waiting.
 */
#include "platform/time/Clock.h"

Clock::Clock(Mode mode)
    : m_mode(mode)
{
    m_elapsed.start();
    m_alarm.setSingleShot(true);
    m_alarm.setTimerType(Qt::PreciseTimer);
    m_alarm.callOnTimeout([this] {
        runUntil(now());
        setAlarm();
    });
}

Milliseconds Clock::now()
{
    const Clock *clock = instance();
    return clock->m_mode == Mode::Manual ? clock->m_manualTime : Milliseconds(clock->m_elapsed.elapsed());
}

void Clock::after(Milliseconds delay, QObject *context, std::function<void()> function)
{
    if (!context)
        return;
    instance()->m_due.emplace(now() + delay, Callback<>(context, std::move(function)));
    instance()->setAlarm();
}

void Clock::advance(Milliseconds span)
{
    Q_ASSERT(m_mode == Mode::Manual);
    const Milliseconds end = m_manualTime + span;
    runUntil(end);
    m_manualTime = end;
}

void Clock::runUntil(Milliseconds time)
{
    while (!m_due.empty() && m_due.begin()->first <= time) {
        // Taking the entry out before the call lets the callback add others, which still run here
        // if due by `time`. A 20 ms repeat begun at 0 and advanced by 50 ms runs at 20 and 40, and
        // now() gives those moments.
        const auto entry = m_due.extract(m_due.begin());
        m_manualTime = entry.key();
        entry.mapped()();
    }
}

void Clock::setAlarm()
{
    if (m_mode == Mode::RealTime && !m_due.empty())
        m_alarm.start(std::max(0ms, m_due.begin()->first - now()));
}

void Timer::start(Milliseconds delay, QObject *context, std::function<void()> function)
{
    if (!begin(context))
        return;
    Clock::after(delay, m_run, [this, function = std::move(function)] {
        // Stopped first, so that `function` may start this timer again.
        stop();
        function();
    });
}

void Timer::repeat(Milliseconds interval, QObject *context, std::function<void()> function)
{
    if (begin(context))
        schedule(Clock::now() + interval, interval, std::move(function));
}

void Timer::eachFrame(QObject *context, std::function<void()> function)
{
    if (begin(context))
        schedule(Clock::now() + Clock::untilNextFrame(), Clock::FrameInterval, std::move(function));
}

void Timer::stop()
{
    delete m_run.data();
}

bool Timer::begin(QObject *context)
{
    stop();
    if (context)
        m_run = new QObject(context);
    return isActive();
}

void Timer::schedule(Milliseconds due, Milliseconds interval, std::function<void()> function)
{
    Clock::after(due - Clock::now(), m_run, [this, due, interval, function = std::move(function)] {
        // Ticks that a busy machine has missed are skipped, not made up for.
        const auto missed = (Clock::now() - due) / interval;
        // Booked before the call, so that `function` may stop or restart the timer. A 16 ms tick
        // due at 100 but run at 135 has missed 2 and comes next at 148.
        schedule(due + (missed + 1) * interval, interval, function);
        function();
    });
}
