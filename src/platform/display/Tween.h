#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/time/Clock.h"

#include <QEasingCurve>

#include <map>

/// An animation on the Clock. It ends, without its completion, when its target is removed.
class Tween : public QObject
{
    Q_OBJECT

public:
    enum Property { X, Y, Z, Alpha, Scale, Rotation, RotationY };
    using Values = std::map<Property, qreal>;
    static constexpr QEasingCurve::Type DefaultEasing = QEasingCurve::OutQuad;

    /// Moves properties of `target` to `goals`, taking them over from tweens under way.
    /// A duration of 0 completes before the call returns.
    static void to(DisplayObject *target, Milliseconds duration, const Values &goals,
                   QEasingCurve::Type easing = DefaultEasing, std::function<void()> onComplete = {});
    /// Calls `step` on each frame with the eased progress, last with 1, while `context` lives.
    static void run(QObject *context, Milliseconds duration, QEasingCurve::Type easing, std::function<void(qreal)> step,
                    std::function<void()> onComplete = {});
    /// Leaves `target` where it is.
    static void stop(const DisplayObject *target);

private:
    Tween(QObject *context, Milliseconds duration, QEasingCurve::Type easing, std::function<void()> onComplete);

    static QList<Tween *> tweensOf(const DisplayObject *target);
    void tick();

    Milliseconds m_start;
    Milliseconds m_duration;
    QEasingCurve m_easing;
    std::function<void(qreal)> m_step;
    std::function<void()> m_onComplete;
    Values m_goals;
};
