#pragma once

#include "mobile/core/component/BasicComponent.h"

class QuestionScroller;

/// The wizard's pager: the current country's questions on pages, between two arrows. Its origin is that of its
/// window, which its screen puts at windowLeft(). It is built for the width that the display has when it is shown.
class Questions : public BasicComponent
{
public:
    static qreal pageWidth();
    static qreal windowLeft();
    /// Where a part starts that would follow its neighbour at `x`: there, or on the next page if it does not fit.
    static qreal placeOf(qreal x, qreal partWidth, qreal pageWidth);

    /// Whether the next arrow shows: while it does, the wizard is not at its end.
    bool offersNextPage() const { return m_nextButton->isVisible(); }
    void goNext();

private:
    void onShow() override;
    Sprite *newStrip();

    QuestionScroller *m_scroller = nullptr;
    DisplayObject *m_nextButton = nullptr;
};
