/*
 * Puts the questions side by side on a strip, starts a new page where one would be cut, and hands
 * the strip to a QuestionScroller. The arrows and the questions' own page turns both move that
 * scroller, whose signals in turn show and hide the arrows. All of it is built in onShow(), so
 * goNext() and offersNextPage() need a pager that has been shown.
 */
#include "mobile/app/component/wizard/Questions.h"

#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/wizard/QuestionPart.h"
#include "mobile/app/component/wizard/QuestionScroller.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"

namespace {

constexpr qreal Margin = 76;
constexpr qreal ArrowTop = 300;

bool startsWithoutArrows()
{
    return Globals::isTablet() && countryRules().asksOnOnePage();
}

} // namespace

// A whole number, so that page edges can be compared exactly.
qreal Questions::pageWidth()
{
    return std::floor(Globals::appWidth()) - 2 * Margin;
}

qreal Questions::windowLeft()
{
    // On a phone half of a card's 440 is taken off the centre, which centres the card.
    return Globals::isTablet() ? Margin : Globals::appCentre().x() - 220;
}

qreal Questions::placeOf(qreal x, qreal partWidth, qreal pageWidth)
{
    // On pages of 872 a part of 440 at x = 440 has only 432 left, so it moves to 872. At a page
    // edge the remainder is 0 and `x` stays, even for a part wider than the page.
    return pageWidth - std::fmod(x, pageWidth) < partWidth ? std::ceil(x / pageWidth) * pageWidth : x;
}

void Questions::goNext()
{
    m_scroller->goNext();
}

void Questions::onShow()
{
    m_scroller = addChild(new QuestionScroller(newStrip(), pageWidth(), 800));

    // Each arrow reaches in from its edge of the display.
    auto *prevButton = new ArrowPreviousButton;
    // Positions on the display become positions in this component by taking off windowLeft().
    addChild(prevButton, {Margin - prevButton->width() - windowLeft(), ArrowTop});
    m_nextButton = addChild(new ArrowNextButton, {Globals::appWidth() - Margin - windowLeft(), ArrowTop});
    onTap(prevButton, [this] { m_scroller->goPrev(); });
    onTap(m_nextButton, [this] { goNext(); });

    prevButton->setVisible(false);
    m_nextButton->setVisible(!startsWithoutArrows());
    listen(m_scroller, &QuestionScroller::startMove, [this, prevButton] {
        prevButton->setVisible(!startsWithoutArrows());
        m_nextButton->setVisible(true);
    });
    listen(m_scroller, &QuestionScroller::first, [prevButton] { prevButton->setVisible(false); });
    listen(m_scroller, &QuestionScroller::end, [this] { m_nextButton->setVisible(false); });
}

Sprite *Questions::newStrip()
{
    auto *strip = new Sprite;
    qreal right = 0;
    for (const Ref<Question> &question : PacksModel::questions()) {
        // The callback reads m_scroller only when an answer is tapped, by which time onShow() has
        // set it. The number is taken before the part joins the strip, hence the + 1.
        auto *part = new QuestionPart(question, strip->displayChildren().size() + 1, [this] { goNext(); });
        strip->addChild(part, {placeOf(right, part->width(), pageWidth()), 0});
        right = part->x() + part->width();
    }
    // Rounded up to whole pages, on which the scroller's page count relies: a right edge of 1312
    // on pages of 872 gives 2 pages, 1744. Without questions one page remains.
    strip->setHitArea({0, 0, std::max(1.0, std::ceil(right / pageWidth())) * pageWidth(), 760});
    return strip;
}
