#pragma once

#include "mobile/core/component/ScrollWindow.h"

struct ScrollerOptions
{
    Qt::Orientation direction = Qt::Vertical;
    bool paged = false; ///< snap to whole windows in place of gliding
    bool showScrollBar = true;
    qreal maxContentHeight = 0;                           ///< when not 0, stands for the content's own height
    bool noScroll = false;                                ///< only clip: the owner moves the content
    qreal deltaValue = ScrollWindow::DefaultTapThreshold; ///< a finger that travels further taps nothing
};

/// Scrolls along one axis. It takes touches only when its content is larger than its window, and only
/// on the content: give that a hit area where it has gaps.
class Scroller : public ScrollWindow
{
public:
    Scroller(Sprite *content, qreal width, qreal height, const ScrollerOptions &options = {});

    /// The page after the last snap or setPage().
    int activePage() const { return m_activePage; }
    /// Glides horizontally to `page` and sends nothing.
    void setPage(int page);

    /// The row that the owner has dimmed under the finger. The scroller restores it when the touch
    /// becomes a drag, and sends it a touch end when the drag is over.
    DisplayObject *pushedMC() const { return m_pushed; }
    void setPushedMC(DisplayObject *row);

private:
    qreal along(QPointF point) const { return isVertical() ? point.y() : point.x(); }
    bool isVertical() const { return m_options.direction == Qt::Vertical; }
    qreal windowLength() const { return along(bounds().bottomRight()); }
    qreal farBound() const { return along(limits().topLeft()); }

    void dragBegan() override;
    void passedTapThreshold() override;
    void dragEnded() override;
    void glideTicked(bool stopped) override;
    void snap();
    void releasePushedRow();
    void makeBar();
    QPointF barPosition(qreal offset) const;

    ScrollerOptions m_options;
    DisplayObject *m_bar = nullptr;
    QPointer<DisplayObject> m_pushed;
    Milliseconds m_dragStart{};
    int m_activePage = 0;
};
