#pragma once

#include "mobile/core/view/BasicSprite.h"

class Questions;

/// What the two wizard screens share: Next turns the pages of questions, and after the last one moves on.
class WizardPage : public BasicSprite
{
protected:
    WizardPage();

    /// Puts the pager, its window's top at `top`, and the Next button into `parent`.
    void buildQuestions(Sprite *parent, qreal top);

private:
    void goNext(Questions *pager);
};

class WizardView : public WizardPage
{
    Q_OBJECT

    void onShow() override;
    void onResize() override;

    Sprite *m_content = nullptr;
};

class Smart_WizardView : public WizardPage
{
    Q_OBJECT

    void onShow() override;
};
