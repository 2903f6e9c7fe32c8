#pragma once

#include "mobile/core/view/BasicSprite.h"
#include "platform/time/Clock.h"

/// What the two scrollers share: a window on a larger content, which follows a finger and glides on.
/// The scroller owns the content and measures it once, at construction.
class ScrollWindow : public BasicSprite
{
    Q_OBJECT

public:
    static constexpr qreal DefaultTapThreshold = 20;

    Sprite *content() const { return m_content; }
    QRectF bounds() const override { return {{}, m_window}; }
    /// The positions that the content may take; a point when it fits its window.
    QRectF limits() const { return m_limits; }

signals:
    /// At every touch begin; a Scroller sends it again at the lift, once activePage() is settled.
    void startMove();
    /// The content has moved under the finger or in a glide.
    void scrolled();

protected:
    ScrollWindow(Sprite *content, QSizeF window, Qt::Orientations axes, qreal tapThreshold);

    void limitTo(QSizeF contentSize);
    void enableTouch();
    bool isDragging() const { return m_touchId.has_value(); }
    /// From where the finger went down to where it was last seen, along the scrolling axes.
    QPointF travel() const { return m_last - m_start; }
    void glide();

    virtual void dragBegan() { }
    virtual void passedTapThreshold() { }
    virtual void dragEnded() = 0;
    virtual void glideTicked(bool /* stopped */) { }

private:
    QPointF alongAxes(const TouchEvent &touch) const;
    void begin(const TouchEvent &touch);
    void move(const TouchEvent &touch);
    void end(const TouchEvent &touch);
    void glideStep();

    Sprite *m_content;
    QSizeF m_window;
    Qt::Orientations m_axes;
    qreal m_tapThreshold;
    QRectF m_limits;
    std::optional<int> m_touchId;
    QPointF m_start;
    QPointF m_last;
    QPointF m_step; // the finger's last movement, which becomes the glide's speed
    Timer m_glide;
};

/// Scrolls along both axes at once, freely and without a bar.
class MultiScroller : public ScrollWindow
{
public:
    MultiScroller(Sprite *content, qreal width, qreal height);

private:
    void dragEnded() override { glide(); }
};
