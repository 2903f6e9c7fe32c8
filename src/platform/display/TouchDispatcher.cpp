/*
 * Keeps one record for each finger that is down, keyed by touch id, from begin() to end(). Each
 * report looks up the object under the finger, updates the record and goes through dispatch(),
 * which sends it down from the root and back up again. Handlers may remove objects or start and
 * stop drags meanwhile, so objects are held by QPointer and records are looked up by id.
 */
#include "platform/display/TouchDispatcher.h"

#include "platform/display/Sprite.h"

#include <ranges>

namespace {

using Type = TouchEvent::Type;

// In the order of TouchEvent::Type.
constexpr void (DisplayObject::*BubbleSignals[])(const TouchEvent &) = {
    &DisplayObject::touchBegin, &DisplayObject::touchMove, &DisplayObject::touchEnd,
    &DisplayObject::tap,        &DisplayObject::wheel,
};

DisplayObject *nearestSprite(DisplayObject *object)
{
    // A sprite stands for itself, and another object for the sprite that holds it.
    return dynamic_cast<Sprite *>(object) ? object : object->parentSprite();
}

/// A finger that slips from a card's picture to its label still taps the card.
DisplayObject *tapTarget(DisplayObject *first, DisplayObject *last)
{
    // The same object is tapped itself, not its sprite. There is no tap if the first target is
    // gone, or if the finger ends on another sprite.
    if (!first || first == last)
        return first;
    return nearestSprite(first) == nearestSprite(last) ? nearestSprite(first) : nullptr;
}

} // namespace

TouchDispatcher::TouchDispatcher(DisplayObject &root)
    : m_root(root)
{
}

void TouchDispatcher::begin(int touchId, QPointF stagePos)
{
    DisplayObject *target = targetAt(stagePos);
    // Recorded before the event is sent, so that a handler of touchBegin can already call
    // startDrag() for this finger.
    m_fingers[touchId] = {stagePos, target, {}, {}, {}};
    dispatch({Type::Begin, touchId, stagePos, target});
}

void TouchDispatcher::move(int touchId, QPointF stagePos)
{
    const auto found = m_fingers.find(touchId);
    // A finger that never began here, or that cancel() has ended, is ignored.
    if (found == m_fingers.end())
        return;
    Finger &finger = found->second;
    finger.stagePos = stagePos;
    if (finger.dragged && finger.dragged->isOnStage()) {
        // The dragged object moves before the target is looked up, so handlers find it in its new
        // place. Held 20 to the right of its origin, the grip is -20: a finger at 50 wants it at
        // 30, and a right limit of 25 stops it there.
        const QPointF wanted = finger.dragged->parentSprite()->mapFromStage(stagePos) + finger.grip;
        finger.dragged->setPos({std::clamp(wanted.x(), finger.limits.left(), finger.limits.right()),
                                std::clamp(wanted.y(), finger.limits.top(), finger.limits.bottom())});
    }
    dispatch({Type::Move, touchId, stagePos, targetAt(stagePos)});
}

void TouchDispatcher::end(int touchId, QPointF stagePos)
{
    const auto found = m_fingers.find(touchId);
    if (found == m_fingers.end())
        return;
    // Settled before the end is told: a scroller gives its rows their touches back on hearing it.
    DisplayObject *target = targetAt(stagePos);
    const QPointer<DisplayObject> tapped = tapTarget(found->second.firstTarget, target);

    dispatch({Type::End, touchId, stagePos, target});
    // Erased by id, as a handler may have changed the map and left the iterator invalid. During
    // touchEnd the object still counts as dragged; during the tap it no longer does.
    m_fingers.erase(touchId);
    if (tapped && tapped->isOnStage())
        dispatch({Type::Tap, touchId, stagePos, tapped});
}

void TouchDispatcher::cancel()
{
    // Starts again from the first finger each time, since end() erases it. Without a first target
    // there is no tap, yet objects still hear the end of each touch they saw begin.
    while (!m_fingers.empty()) {
        auto &[touchId, finger] = *m_fingers.begin();
        finger.firstTarget = nullptr;
        end(touchId, finger.stagePos);
    }
}

void TouchDispatcher::wheel(QPointF stagePos, qreal steps)
{
    dispatch({Type::Wheel, 0, stagePos, targetAt(stagePos), steps});
}

void TouchDispatcher::startDrag(DisplayObject *object, const TouchEvent &touch, const QRectF &limits)
{
    const auto found = m_fingers.find(touch.touchId);
    if (found == m_fingers.end())
        return;
    // An object follows one finger at a time; a second one takes it over.
    stopDrag(object);
    found->second.dragged = object;
    found->second.grip = object->pos() - object->parentSprite()->mapFromStage(touch.stagePos);
    // Normalized because std::clamp needs its lower limit not above its upper one.
    found->second.limits = limits.normalized();
}

void TouchDispatcher::stopDrag(const DisplayObject *object)
{
    for (Finger &finger : m_fingers | std::views::values) {
        if (finger.dragged == object)
            finger.dragged = nullptr;
    }
}

bool TouchDispatcher::isDragged(const DisplayObject *object) const
{
    return std::ranges::any_of(m_fingers, [&](const auto &entry) { return entry.second.dragged == object; });
}

DisplayObject *TouchDispatcher::targetAt(QPointF stagePos) const
{
    DisplayObject *hit = m_root.objectAt(stagePos);
    // Falls back on the root, so an event has a target even where nothing was hit.
    return hit ? hit : &m_root;
}

void TouchDispatcher::dispatch(const TouchEvent &touch)
{
    // The path is fixed first; whatever a handler removes from the stage hears nothing more.
    QList<QPointer<DisplayObject>> path;
    // For a picture in a card on the stage, the path is picture, card, stage. The capture phase
    // runs it backwards, from the stage down, and the bubble phase forwards.
    for (DisplayObject *object = touch.target; object; object = object->parentSprite())
        path << object;

    for (const auto &object : std::as_const(path) | std::views::reverse) {
        if (object && object->isOnStage())
            emit object->captured(touch);
    }
    for (const auto &object : std::as_const(path)) {
        if (object && object->isOnStage())
            emit(object.data()->*BubbleSignals[size_t(touch.type)])(touch);
    }
}
