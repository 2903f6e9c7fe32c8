/*
 * Adds a bar, page snapping and the release of a dimmed row to the scroll window. Each touch makes
 * the bar anew in dragBegan(), and scrolled() then keeps it level with the content. At the lift
 * the row is released first, then the content snaps or glides. Offsets run from 0 down to
 * farBound(), which is negative, or 0 when nothing is hidden.
 */
#include "mobile/core/component/Scroller.h"

#include "platform/display/Shape.h"
#include "platform/display/Tween.h"

namespace {

constexpr Milliseconds HoldTime = 500ms; // a longer touch snaps to the nearest page, a shorter one flips
constexpr Milliseconds SnapTime = 500ms;
constexpr qreal BarThickness = 18;
constexpr qreal BarInset = 20;
constexpr qreal BarFadePerTick = 0.1;
constexpr qreal BarFadeOnSnap = 0.05;

void glideTo(DisplayObject *object, const Tween::Values &goal)
{
    Tween::to(object, SnapTime, goal, QEasingCurve::OutExpo);
}

} // namespace

Scroller::Scroller(Sprite *content, qreal width, qreal height, const ScrollerOptions &options)
    : ScrollWindow(content, {width, height}, options.direction, options.deltaValue)
    , m_options(options)
{
    // Has to come before the test of farBound(), which depends on the limits set here.
    if (options.maxContentHeight > 0 && isVertical())
        limitTo({width, options.maxContentHeight});
    // Without touches no bar is made, so barPosition() never divides by a farBound() of 0.
    if (options.noScroll || farBound() == 0)
        return;
    enableTouch();
    listen(this, &Scroller::scrolled, [this] { m_bar->setPos(barPosition(along(this->content()->pos()))); });
}

void Scroller::setPage(int page)
{
    m_activePage = page;
    // Page 2 of a window 320 wide asks for -640, but a content 800 wide stops at -480.
    glideTo(content(), {{Tween::X, std::max(-page * bounds().width(), limits().left())}});
}

void Scroller::setPushedMC(DisplayObject *row)
{
    // Outside a drag, a different row first sends the old one its touch end; null only forgets the
    // old one.
    if (!isDragging() && row && row != m_pushed)
        releasePushedRow();
    m_pushed = row;
}

void Scroller::releasePushedRow()
{
    if (m_pushed)
        emit m_pushed->touchEnd({.type = TouchEvent::Type::End, .target = m_pushed});
}

void Scroller::dragBegan()
{
    m_dragStart = Clock::now();
    makeBar();
}

void Scroller::passedTapThreshold()
{
    if (m_pushed)
        m_pushed->setAlpha(1);
}

void Scroller::dragEnded()
{
    releasePushedRow();
    if (m_options.paged)
        snap();
    else
        glide();
    emit startMove();
}

void Scroller::glideTicked(bool stopped)
{
    // A bar at full opacity is gone after ten ticks.
    m_bar->setAlpha(stopped ? 0 : m_bar->alpha() - BarFadePerTick);
}

void Scroller::snap()
{
    const qreal pages = along(content()->pos()) / windowLength();
    const bool held = Clock::now() - m_dragStart >= HoldTime;
    // In a window of 300 with the content at -390, pages is -1.3. A held touch rounds to -1, a
    // short one towards negative offsets gives -2, and one the other way gives -1.
    const qreal whole = held ? std::floor(pages + 0.5) : along(travel()) < 0 ? std::floor(pages) : std::ceil(pages);
    const qreal wanted = std::min(whole * windowLength(), 0.0);
    m_activePage = isVertical() ? int(-wanted / bounds().width()) : int(std::max(-whole, 0.0));

    const qreal target = std::max(wanted, farBound());
    const Tween::Property axis = isVertical() ? Tween::Y : Tween::X;
    glideTo(content(), {{axis, target}});
    // The snap sends no scrolled(), so the bar needs a tween of its own to the place that matches
    // the target.
    glideTo(m_bar, {{axis, along(barPosition(target))}});
    m_bar->setAlpha(m_bar->alpha() - BarFadeOnSnap);
}

void Scroller::makeBar()
{
    // The bar is to the window as the window is to the content: a window of 300 with 600 hidden
    // gives 300 * 300 / 900 = 100.
    const qreal length = windowLength() * windowLength() / (windowLength() - farBound());
    const QSizeF size = isVertical() ? QSizeF(BarThickness, length) : QSizeF(length, BarThickness);
    removeChild(m_bar);
    m_bar = addChild((new Shape)->drawRect({{}, size}, rgb(0x2E4E93, 0.8), BarThickness / 2));
    m_bar->setPos(barPosition(along(content()->pos())));
    m_bar->setTouchEnabled(false);
    m_bar->setVisible(m_options.showScrollBar);
}

QPointF Scroller::barPosition(qreal offset) const
{
    // With that bar, an offset of -300 out of -600 is half of the 200 left free, so 100.
    const qreal position = offset / farBound() * (windowLength() - along(m_bar->bounds().bottomRight()));
    return isVertical() ? QPointF(bounds().width() - BarInset, position)
                        : QPointF(position, bounds().height() - BarInset);
}
