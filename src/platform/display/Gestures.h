#pragma once

#include "platform/display/DisplayObject.h"

#include <map>

/// Follows the fingers that go down on a target or on anything inside it, wherever they go next.
/// A recogniser belongs to its target and ends with it. All positions are in stage pixels.
class Gesture : public QObject
{
protected:
    struct Finger
    {
        QPointF start;
        QPointF now;
    };

    explicit Gesture(DisplayObject *target);

    const std::map<int, Finger> &fingers() const { return m_fingers; }
    /// Whether a finger has gone further than a tap may wobble since the first one went down.
    bool hasTravelled() const { return m_travelled; }

    virtual void fingersChanged() { }
    virtual void fingerMoved() { }
    virtual void lastFingerLifted(QPointF) { }

private:
    void follow(const TouchEvent &touch);

    std::map<int, Finger> m_fingers;
    bool m_travelled = false;
};

/// One finger that goes down and lifts again without travelling.
class TapGesture : public Gesture
{
    Q_OBJECT

public:
    explicit TapGesture(DisplayObject *target);

signals:
    void recognized(QPointF stagePos);

private:
    void fingersChanged() override;
    void lastFingerLifted(QPointF stagePos) override;

    bool m_severalFingers = false;
};

/// Pan with one or more fingers, pinch with two or more. The mouse wheel counts as a pinch.
class TransformGesture : public Gesture
{
    Q_OBJECT

public:
    explicit TransformGesture(DisplayObject *target);

signals:
    /// `offset` and `scale` are the change since the previous report.
    void changed(QPointF offset, qreal scale, QPointF centre);

private:
    struct Grip
    {
        QPointF centre;
        qreal spread = 0;
    };

    Grip grip() const;
    void fingersChanged() override;
    void fingerMoved() override;

    Grip m_reported;
};
