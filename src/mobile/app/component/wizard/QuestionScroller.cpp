/*
 * Moves the strip of questions to whole pages after a drag or a call of goNext() or goPrev(), and
 * draws the row of icons below. The current page is not stored but worked out from the strip's
 * position by nearestPage(). The signals go out before the slide starts, so listeners can set
 * their arrows at once.
 */
#include "mobile/app/component/wizard/QuestionScroller.h"

#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/bitmap/BitmapPool.h"
#include "platform/display/Tween.h"

namespace {

constexpr Milliseconds SnapTime = 500ms;
constexpr Milliseconds TurnTime = 700ms;
constexpr qreal DotPitch = 70;

} // namespace

QuestionScroller::QuestionScroller(Sprite *content, qreal width, qreal height)
    : ScrollWindow(content, {width, height}, Qt::Horizontal, DefaultTapThreshold)
    , m_dots(addChild(new Sprite))
{
    if (lastPage() > 0)
        enableTouch();

    const qreal rowWidth = DotPitch * qreal(PacksModel::questions().size());
    if (Globals::isTablet()) {
        m_dots->setPos({(width - rowWidth) / 2, height + 180});
    } else {
        // A phone has no room further down, nor for a long row at full size. Its cards are 440 wide.
        const qreal scale = std::min(0.85, 600 / std::max(rowWidth, 1.0));
        m_dots->setScale(scale);
        m_dots->setPos({220 - (rowWidth / 2 - 19) * scale, 696});
    }
    drawDots();
}

void QuestionScroller::goNext()
{
    // Counts from where the strip is now: a second call before half-way aims at the same page
    // again.
    slideTo(std::min(nearestPage() + 1, lastPage()), TurnTime);
}

void QuestionScroller::goPrev()
{
    // Must precede first() and end(): Questions shows its arrows on startMove and hides the
    // needless one on the others.
    emit startMove();
    const int page = std::max(nearestPage() - 1, 0);
    if (page == 0)
        emit first();
    slideTo(page, TurnTime);
}

void QuestionScroller::dragEnded()
{
    slideTo(nearestPage(), SnapTime);
}

// Exactly half-way counts as the earlier page.
int QuestionScroller::nearestPage() const
{
    // With a width of 800, x = -400 gives ceil(0) = 0 and x = -401 gives page 1.
    return int(std::ceil(-content()->x() / bounds().width() - 0.5));
}

int QuestionScroller::lastPage() const
{
    return qRound(limits().width() / bounds().width());
}

void QuestionScroller::slideTo(int page, Milliseconds duration)
{
    if (page == lastPage())
        emit end();
    Tween::to(content(), duration, {{Tween::X, -page * bounds().width()}}, QEasingCurve::OutExpo,
              [this] { drawDots(); });
}

void QuestionScroller::drawDots()
{
    m_dots->removeChildren();
    const RefList<Question> questions = PacksModel::questions();
    const QList<DisplayObject *> &parts = content()->displayChildren();
    for (qsizetype index = 0; index < std::min(questions.size(), parts.size()); ++index) {
        const qreal left = content()->x() + parts[index]->x();
        const bool onPage = left >= 0 && left + parts[index]->width() < Globals::appWidth();
        const qreal side = onPage ? 60 : 42;
        Bitmap *icon = m_dots->addChild(poolBmp("ben_" + QString::number(questions[index]->benefit_id)));
        icon->setSize({side, side});
        // The centre stays at 70 * index + 16 for either size: the second icon starts at 56 when
        // large and at 65 when small.
        icon->setPos({DotPitch * qreal(index) + 16 - side / 2, -side / 2});
    }
}
