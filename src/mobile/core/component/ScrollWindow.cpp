/*
 * Moves a content behind a masked viewport, first by finger and then by glide. limitTo() turns the
 * hidden part into a rectangle of allowed positions, which dragging and gliding both keep to.
 * After enableTouch(), begin(), move() and end() follow a single touch by its id, and the subclass
 * decides in dragEnded() what comes next. A glide goes on from the last step that move() measured.
 */
#include "mobile/core/component/ScrollWindow.h"

#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace {

constexpr Milliseconds GlideInterval = 20ms;
constexpr qreal GlideFriction = 0.9;
constexpr qreal SlowestGlide = 3;

} // namespace

ScrollWindow::ScrollWindow(Sprite *content, QSizeF window, Qt::Orientations axes, qreal tapThreshold)
    : m_content(content)
    , m_window(window)
    , m_axes(axes)
    , m_tapThreshold(tapThreshold)
{
    auto *viewport = addChild(new Sprite);
    viewport->setMask(QRectF({}, window));
    viewport->addChild(content, {0, 0});
    // A content that starts a little inside its origin can still be scrolled to its very end.
    const QRectF extent = content->transform().mapRect(content->bounds());
    limitTo(extent.size().expandedTo({extent.right(), extent.bottom()}));
}

void ScrollWindow::limitTo(QSizeF contentSize)
{
    const QSizeF hidden = (contentSize - m_window).expandedTo({0, 0});
    // Positions are zero or negative: a content 500 tall in a window of 300 may lie from y = -200
    // to 0. An axis that does not scroll or has nothing hidden stays at 0.
    const QPointF farthest(m_axes & Qt::Horizontal ? -hidden.width() : 0, m_axes & Qt::Vertical ? -hidden.height() : 0);
    m_limits = QRectF(farthest, QPointF(0, 0));
}

void ScrollWindow::enableTouch()
{
    // In the capture phase, so that a slider inside the content can take the drag over.
    listen(this, &ScrollWindow::captured, [this](const TouchEvent &touch) { begin(touch); });
    listen(Stage::instance(), &Stage::touchMove, [this](const TouchEvent &touch) { move(touch); });
    listen(Stage::instance(), &Stage::touchEnd, [this](const TouchEvent &touch) { end(touch); });
}

QPointF ScrollWindow::alongAxes(const TouchEvent &touch) const
{
    const QPointF point = mapFromStage(touch.stagePos);
    return {m_axes & Qt::Horizontal ? point.x() : 0, m_axes & Qt::Vertical ? point.y() : 0};
}

void ScrollWindow::begin(const TouchEvent &touch)
{
    if (touch.type != TouchEvent::Type::Begin || isDragging())
        return;
    m_glide.stop();
    Tween::stop(m_content);
    emit startMove();
    // Listeners of startMove() may have taken the scroller off the stage, so this is tested after
    // the signal and before the drag starts.
    if (!isOnStage())
        return;
    m_touchId = touch.touchId;
    m_content->startDrag(touch, m_limits);
    m_start = m_last = alongAxes(touch);
    // Without this, a touch lifted before it moved would glide on with the step of the touch
    // before.
    m_step = {};
    dragBegan();
}

void ScrollWindow::move(const TouchEvent &touch)
{
    if (touch.touchId != m_touchId || !m_content->isDragged())
        return;
    const QPointF finger = alongAxes(touch);
    // A finger that goes from 50 to 43 gives a step of -7, and 43 is kept for the next move.
    m_step = finger - std::exchange(m_last, finger);
    if (std::max(std::abs(travel().x()), std::abs(travel().y())) > m_tapThreshold) {
        // Keeps the lift from counting as a tap on the content; end() turns touches on again.
        m_content->setTouchEnabled(false);
        passedTapThreshold();
    }
    emit scrolled();
}

void ScrollWindow::end(const TouchEvent &touch)
{
    if (touch.touchId != m_touchId)
        return;
    // Cleared before dragEnded(), so that isDragging() is already false in whatever the subclass
    // does there.
    m_touchId.reset();
    m_content->stopDrag();
    m_content->setTouchEnabled(true);
    dragEnded();
}

void ScrollWindow::glide()
{
    m_glide.repeat(GlideInterval, lifetime(), [this] { glideStep(); });
}

void ScrollWindow::glideStep()
{
    const auto unlessSlow = [](qreal step) { return std::abs(step) > SlowestGlide ? step : 0; };
    // Each axis stops by itself. A step of 10 moves the content by 10, 9, 8.1 and so on down to
    // 3.1, twelve times in all; the next, 2.8, counts as 0 and ends the glide.
    m_step = {unlessSlow(m_step.x()), unlessSlow(m_step.y())};
    if (m_step.isNull()) {
        m_glide.stop();
        glideTicked(true);
        return;
    }
    const QPointF wanted = m_content->pos() + m_step;
    m_content->setPos({std::clamp(wanted.x(), m_limits.left(), 0.0), std::clamp(wanted.y(), m_limits.top(), 0.0)});
    m_step *= GlideFriction;
    glideTicked(false);
    emit scrolled();
}

MultiScroller::MultiScroller(Sprite *content, qreal width, qreal height)
    : ScrollWindow(content, {width, height}, Qt::Horizontal | Qt::Vertical, DefaultTapThreshold)
{
    enableTouch();
}
