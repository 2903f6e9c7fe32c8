#pragma once

#include "mobile/core/component/BasicComponent.h"

class Shape;

/// A track with a knob to drag, which shows an area in the current country's unit.
/// Its scale runs from 0 to `max`; `min` limits only setValue(). It stores nothing: its owner does.
class Slider : public BasicComponent
{
    Q_OBJECT

public:
    explicit Slider(quint32 value = 0, quint32 min = 0, quint32 max = 300, qreal width = 360, qreal height = 80);

    quint32 value() const { return m_value; }
    /// A value outside the range is refused.
    void setValue(quint32 value);
    void setWidth(qreal width);
    void setHeight(qreal height);

    const DisplayObject *knob() const { return m_knob; }

signals:
    /// After each move of a drag.
    void scroll();
    /// When the finger lifts, wherever that is.
    void change();

private:
    void onShow() override;
    void beginDrag(const TouchEvent &touch);
    void readKnob();
    void placeKnob();
    void draw();

    quint32 m_value;
    quint32 m_min;
    quint32 m_max;
    QSizeF m_size;
    Shape *m_track;
    Sprite *m_knob;
    DisplayObject *m_label = nullptr;
    std::optional<int> m_touchId;
};
