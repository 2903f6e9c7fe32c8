/*
 * Builds the two question screens on one base class. Each onShow puts up its frame and reaches
 * buildQuestions, which ties the Next button to the pager created beside it. A tap goes to goNext,
 * which turns the page or, once the pager offers no other, logs the event and leaves the wizard.
 */
#include "mobile/app/view/wizard/WizardViews.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/ScreenFrame.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/wizard/Questions.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/FittedText.h"

WizardPage::WizardPage()
{
    Globals::trackPage("QUESTIONS");
}

void WizardPage::buildQuestions(Sprite *parent, qreal top)
{
    Questions *pager = parent->addChild(new Questions, {Questions::windowLeft(), top});
    // The button keeps a bare pointer to the pager; both go into the same parent, so emptying that
    // parent takes them out together.
    onTap(parent->addChild(new OverflowBottomButton(360, 90, lang().next), bottomButtonPos(360)),
          [this, pager] { goNext(pager); });
}

void WizardPage::goNext(Questions *pager)
{
    if (pager->offersNextPage())
        return pager->goNext();
    Globals::trackEvent(ButtonClick, "WIZARD - NEXT");
    leaveWizard(this);
}

void WizardView::onShow()
{
    addChild(new ScreenFrame({.background = "Wizard", .step = Step::Questions}));
    m_content = addChild(new Sprite);
    resized();
}

// Also called by onShow, once m_content exists. It rebuilds the whole content, so the old children
// go first; the frame lies outside m_content and stays.
void WizardView::onResize()
{
    const bool landscape = Globals::isLandscape();
    const QPointF title = Globals::appCentre() + (landscape ? QPointF(-852, -614) : QPointF(-624, -824));
    const qreal top = Globals::appCentre().y() - (landscape ? 410 : 440);

    m_content->removeChildren();
    m_content->addChild(fittedText(lang().glass, Typeface::GillSans, 48, Palette::Blue, 1200), title);
    m_content->addChild(fittedText(inPhrase(lang().wizard), Typeface::GillSansBold, 74, Palette::Blue, 1200),
                        title + QPointF(0, 52));
    m_content->addChild(poolBmp("ImageLine"))->centreOn({Globals::appCentre().x(), top + 820});
    buildQuestions(m_content, top);
}

void Smart_WizardView::onShow()
{
    constexpr qreal ShortestPhone = 960;
    addChild(new ScreenFrame({.step = Step::Questions, .title = lang().glass + ' ' + inPhrase(lang().wizard)}));
    // Half of the height beyond 960 goes above the pager: 1136 gives 130 + 88 = 218, while 960 or
    // less gives 130.
    buildQuestions(this, 130 + std::max(0.0, Globals::appHeight() - ShortestPhone) / 2);
}
