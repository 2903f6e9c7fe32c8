#pragma once

#include "platform/display/DisplayObject.h"

#include <map>

/// Turns the fingers on the window into touch events: finds each target, runs the capture and bubble
/// phases, reports a tap when a finger lifts where it went down, and moves dragged objects.
class TouchDispatcher
{
public:
    explicit TouchDispatcher(DisplayObject &root);

    void begin(int touchId, QPointF stagePos);
    void move(int touchId, QPointF stagePos);
    void end(int touchId, QPointF stagePos);
    /// Ends every touch without a tap.
    void cancel();
    void wheel(QPointF stagePos, qreal steps);

    void startDrag(DisplayObject *object, const TouchEvent &touch, const QRectF &limits);
    void stopDrag(const DisplayObject *object);
    bool isDragged(const DisplayObject *object) const;

private:
    struct Finger
    {
        QPointF stagePos;
        QPointer<DisplayObject> firstTarget;
        QPointer<DisplayObject> dragged;
        QPointF grip; // from the finger to the dragged object's origin
        QRectF limits;
    };

    DisplayObject *targetAt(QPointF stagePos) const;
    static void dispatch(const TouchEvent &touch);

    DisplayObject &m_root;
    std::map<int, Finger> m_fingers;
};
