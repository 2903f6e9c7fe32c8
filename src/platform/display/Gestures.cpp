/*
 * A gesture picks up a finger when its press passes through the target, then follows it through
 * the stage's signals, so the finger may leave the target. The base class keeps the table of
 * fingers and the travelled flag, and calls hooks from which the subclasses derive taps, pans and
 * pinches.
 */
#include "platform/display/Gestures.h"

#include "platform/device/Device.h"
#include "platform/display/Stage.h"

#include <QLineF>

#include <cmath>

namespace {

// Multiplied by the screen's dots per inch: at 200 dpi a finger may stray 16 pixels.
constexpr qreal TapSlopInches = 0.08;
constexpr qreal ScalePerWheelStep = 1.15;

} // namespace

Gesture::Gesture(DisplayObject *target)
    : QObject(target->lifetime())
{
    connect(target, &DisplayObject::captured, this, [this](const TouchEvent &touch) {
        if (touch.type != TouchEvent::Type::Begin)
            return;
        // Only the first finger of a group clears the flag, so one finger's travel counts until
        // all have lifted.
        if (m_fingers.empty())
            m_travelled = false;
        m_fingers[touch.touchId] = {touch.stagePos, touch.stagePos};
        fingersChanged();
    });
    connect(Stage::instance(), &Stage::touchMove, this, &Gesture::follow);
    connect(Stage::instance(), &Stage::touchEnd, this, &Gesture::follow);
}

void Gesture::follow(const TouchEvent &touch)
{
    const auto found = m_fingers.find(touch.touchId);
    // This finger went down outside the target.
    if (found == m_fingers.end())
        return;
    found->second.now = touch.stagePos;
    if (QLineF(found->second.start, touch.stagePos).length() > TapSlopInches * Device::instance()->screenDpi())
        m_travelled = true;

    if (touch.type == TouchEvent::Type::Move) {
        fingerMoved();
        return;
    }
    // Erased before the hooks run, so they see only the fingers still down.
    m_fingers.erase(found);
    if (m_fingers.empty())
        lastFingerLifted(touch.stagePos);
    else
        fingersChanged();
}

TapGesture::TapGesture(DisplayObject *target)
    : Gesture(target)
{
}

void TapGesture::fingersChanged()
{
    m_severalFingers |= fingers().size() > 1;
}

void TapGesture::lastFingerLifted(QPointF stagePos)
{
    // The exchange stands first so that the flag is cleared even when the finger has travelled.
    if (!std::exchange(m_severalFingers, false) && !hasTravelled())
        emit recognized(stagePos);
}

TransformGesture::TransformGesture(DisplayObject *target)
    : Gesture(target)
{
    connect(target, &DisplayObject::wheel, this, [this](const TouchEvent &touch) {
        emit changed({}, std::pow(ScalePerWheelStep, touch.wheelSteps), touch.stagePos);
    });
}

TransformGesture::Grip TransformGesture::grip() const
{
    const auto count = qreal(fingers().size());
    Grip grip;
    for (const auto &[id, finger] : fingers())
        grip.centre += finger.now / count;
    // Needs the finished centre, hence a second loop. Fingers at x 0 and 100 give centre 50 and
    // spread 50.
    for (const auto &[id, finger] : fingers())
        grip.spread += QLineF(grip.centre, finger.now).length() / count;
    return grip;
}

void TransformGesture::fingersChanged()
{
    // A new starting grip, so that a finger joining or leaving causes no jump.
    m_reported = grip();
}

void TransformGesture::fingerMoved()
{
    // m_reported stays untouched until then, so the first report includes the movement made so
    // far.
    if (!hasTravelled())
        return;
    const Grip now = grip();
    const Grip before = std::exchange(m_reported, now);
    // A single finger has no spread, and its scale stays 1. Spreads of 50 and then 75 give 1.5.
    const bool pinching = before.spread > 0 && now.spread > 0;
    emit changed(now.centre - before.centre, pinching ? now.spread / before.spread : 1, now.centre);
}
