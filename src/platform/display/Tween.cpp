/*
 * Runs each animation as a QObject that is a child of its context, so it dies with that context
 * and can be found among its children. to() builds a step that sets properties of a display
 * object, run() takes any step, and both then hand over to tick(). That applies the step, books
 * the next tick or finishes, and deletes the tween at the end, so no caller may touch a tween
 * after tick().
 */
#include "platform/display/Tween.h"

#include <cmath>

namespace {

struct Accessor
{
    qreal (DisplayObject::*get)() const;
    void (DisplayObject::*set)(qreal);
};

// In the order of Tween::Property.
constexpr Accessor Accessors[] = {
    {&DisplayObject::x, &DisplayObject::setX},
    {&DisplayObject::y, &DisplayObject::setY},
    {&DisplayObject::z, &DisplayObject::setZ},
    {&DisplayObject::alpha, &DisplayObject::setAlpha},
    {&DisplayObject::scaleX, &DisplayObject::setScale},
    {&DisplayObject::rotation, &DisplayObject::setRotation},
    {&DisplayObject::rotationY, &DisplayObject::setRotationY},
};

} // namespace

Tween::Tween(QObject *context, Milliseconds duration, QEasingCurve::Type easing, std::function<void()> onComplete)
    : QObject(context)
    , m_start(Clock::now())
    , m_duration(duration)
    , m_easing(easing)
    , m_onComplete(std::move(onComplete))
{
}

void Tween::to(DisplayObject *target, Milliseconds duration, const Values &goals, QEasingCurve::Type easing,
               std::function<void()> onComplete)
{
    if (!target->lifetime())
        return;
    for (Tween *earlier : tweensOf(target)) {
        const auto isTakenOver = [&](const auto &goal) { return goals.contains(goal.first); };
        // Only a tween that just lost its last goal is deleted, without its completion. One made
        // by run() has no goals at all and must survive; one that still moves another property
        // carries on.
        if (std::erase_if(earlier->m_goals, isTakenOver) > 0 && earlier->m_goals.empty())
            delete earlier;
    }

    Values starts;
    // Starts from the present values, so a property taken over halfway does not jump.
    for (const auto &[property, goal] : goals)
        starts[property] = (target->*Accessors[property].get)();

    auto *tween = new Tween(target->lifetime(), duration, easing, std::move(onComplete));
    tween->m_goals = goals;
    tween->m_step = [tween, target, starts](qreal progress) {
        // Reads the tween's own goals, not a copy, so that a property taken over later is no
        // longer set from here.
        for (const auto &[property, goal] : tween->m_goals)
            (target->*Accessors[property].set)(std::lerp(starts.at(property), goal, progress));
    };
    tween->tick();
}

void Tween::run(QObject *context, Milliseconds duration, QEasingCurve::Type easing, std::function<void(qreal)> step,
                std::function<void()> onComplete)
{
    if (!context)
        return;
    auto *tween = new Tween(context, duration, easing, std::move(onComplete));
    tween->m_step = std::move(step);
    tween->tick();
}

void Tween::stop(const DisplayObject *target)
{
    // This includes tweens that run() started on the same lifetime object; no completion is
    // called.
    qDeleteAll(tweensOf(target));
}

QList<Tween *> Tween::tweensOf(const DisplayObject *target)
{
    const QObject *context = target->lifetime();
    return context ? context->findChildren<Tween *>(Qt::FindDirectChildrenOnly) : QList<Tween *>();
}

void Tween::tick()
{
    // Measured from the start, so late frames do not add up. After 50 of 200 ms, 150 are left and
    // the progress is 0.25, which OutQuad eases to 0.4375. At the end it is exactly 1, and a
    // duration of 0 is never divided by.
    const Milliseconds left = m_start + m_duration - Clock::now();
    const bool done = left <= 0ms;
    const qreal progress = done ? 1 : m_easing.valueForProgress(1 - qreal(left.count()) / m_duration.count());

    // The step may stop or replace this very tween; after that no member may be touched.
    const QPointer<Tween> self(this);
    Callback<qreal>(this, m_step)(progress);
    if (!self)
        return;

    if (!done) {
        // With 5 ms left and the next frame further off, it waits just the 5 ms.
        Clock::after(std::min(left, Clock::untilNextFrame()), this, [this] { tick(); });
        return;
    }
    // The completion is taken out and the tween deleted before it is called, so it finds no
    // finished tween in its way when it starts another.
    const Callback<> onComplete(parent(), std::move(m_onComplete));
    delete this;
    onComplete();
}
