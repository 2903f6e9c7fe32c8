#pragma once

#include "mobile/app/view/pack/DetailView.h"

/// The details of the current pack: its name, description and benefits, and the ways to its
/// neighbours and its results. A step to another pack builds the screen anew.
class PackDetails : public DetailView
{
protected:
    PackDetails();

    virtual void build() = 0;
    /// The brand line over the name, and the description from 180 down, all 480 wide.
    static Sprite *newTexts();
    /// Once the figures are there, unless `button` has gone.
    static void showResults(DisplayObject *button);

private:
    void onShow() final;
};

class PackInfoView : public PackDetails
{
    Q_OBJECT

private:
    void build() override;
    void onResize() override;

    Sprite *m_sheet = nullptr;
    DisplayObject *m_result = nullptr;
};

class Smart_PackInfoView : public PackDetails
{
    Q_OBJECT

private:
    void build() override;
};
