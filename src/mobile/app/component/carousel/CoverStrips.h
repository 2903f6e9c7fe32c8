#pragma once

#include "mobile/app/component/carousel/CoverCards.h"

class Scroller;

/// The carousel of Android: flat cards side by side in a horizontal scroller.
class CoverStrip : public BasicComponent
{
protected:
    CoverStrip(qreal width, qreal pitch);

    qreal pitch() const { return m_pitch; }
    /// Takes over the cards and returns the scroller that shows them.
    Scroller *addCards(const QList<Sprite *> &cards, bool paged);

private:
    qreal m_width;
    qreal m_pitch;
};

/// The country's benefits: one a page on a phone, freely scrolling on a tablet.
class CoverAndroidBenefits : public CoverStrip
{
public:
    explicit CoverAndroidBenefits(qreal width = 600, qreal pitch = 446);

private:
    void onShow() override;
};

/// The country's packs, one a page, between two arrows. The pack on the page in view is the current one.
class CoverAndroidPacks : public CoverStrip
{
public:
    explicit CoverAndroidPacks(qreal width = 640, qreal pitch = 640);

private:
    void onShow() override;
    void turnTo(int page);
    void setActivePack();

    QList<CoverPack *> m_cards;
    Scroller *m_scroller = nullptr;
};
