#pragma once

#include "mobile/core/view/BasicSprite.h"

/// What the detail screens of a pack and of a benefit share: an arrow at each edge that leads to a
/// neighbour, and on a phone one scrolling page on a panel.
class DetailView : public BasicSprite
{
protected:
    /// Adds an arrow for each neighbour that there is. A tap on it calls `go` with that neighbour.
    template<class Neighbour, class Go>
    void addArrows(const Neighbour &previous, const Neighbour &next, Go go)
    {
        if (previous)
            addArrow(Qt::LeftEdge, [=] { go(previous); });
        if (next)
            addArrow(Qt::RightEdge, [=] { go(next); });
    }

    /// Takes over `page`, which can be dragged anywhere on a backing of `backingWidth`, down to `margin` below its end.
    void addPhonePage(Sprite *page, qreal width, qreal backingWidth, qreal margin);

private:
    void addArrow(Qt::Edge edge, std::function<void()> action);
};
