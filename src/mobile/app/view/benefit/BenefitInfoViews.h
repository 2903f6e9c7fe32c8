#pragma once

#include "mobile/app/view/pack/DetailView.h"
#include "mobile/app/vo/Records.h"

class BenefitPacks;

/// The details of the current benefit: its texts, in a pack country the packs that give it, and the ways
/// to its neighbours. A step to another benefit builds the screen anew.
class BenefitDetails : public DetailView
{
protected:
    virtual void build() = 0;

    const Benefit &benefit() const { return *m_benefit; }
    static bool isPackCountry();
    /// Null for a benefit without an app.
    DisplayObject *newInstallButton();
    void report(const QString &button) const;

private:
    void onShow() final;
    void findAPack();

    Ref<Benefit> m_benefit;
};

/// A turn moves the parts and keeps them, so the open section stays open.
class BenefitInfoView : public BenefitDetails
{
    Q_OBJECT

private:
    void build() override;
    void onResize() override;
    void addButtons();
    void placeVisual(const QRectF &room);

    Sprite *m_sheet = nullptr; // its origin is the centre of the display
    Sprite *m_heading = nullptr;
    Sprite *m_texts = nullptr;
    BenefitPacks *m_packs = nullptr;
    Sprite *m_visual = nullptr;
    Sprite *m_buttons = nullptr;
    DisplayObject *m_close = nullptr;
};

class Smart_BenefitInfoView : public BenefitDetails
{
    Q_OBJECT

private:
    void build() override;
};
