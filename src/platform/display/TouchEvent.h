#pragma once

#include <QPointF>

class DisplayObject;

/// What one finger did. A mouse counts as a finger.
struct TouchEvent
{
    enum class Type { Begin, Move, End, Tap, Wheel };

    Type type = Type::End;
    int touchId = 0;
    QPointF stagePos;                ///< in stage pixels; DisplayObject::mapFromStage() converts it
    DisplayObject *target = nullptr; ///< the top-most object under the finger
    qreal wheelSteps = 0;            ///< Wheel only: notches away from the user
};
