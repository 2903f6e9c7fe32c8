#pragma once

#include "mobile/core/component/ScrollWindow.h"

/// A window on the wizard's strip of questions, which comes to rest on whole pages. Under it stands an icon
/// for each question; those of the visible page are larger.
class QuestionScroller : public ScrollWindow
{
    Q_OBJECT

public:
    /// `content` is a whole number of pages wide. Its children are the parts of PacksModel's questions, in order.
    QuestionScroller(Sprite *content, qreal width, qreal height);

    void goNext();
    void goPrev();

signals:
    /// goPrev() is on its way to the first page.
    void first();
    /// The strip is on its way to the last page.
    void end();

private:
    void dragEnded() override;

    int nearestPage() const;
    int lastPage() const;
    void slideTo(int page, Milliseconds duration);
    void drawDots();

    Sprite *m_dots;
};
