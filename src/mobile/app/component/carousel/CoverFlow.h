#pragma once

#include "mobile/app/component/carousel/CoverCards.h"
#include "platform/time/Clock.h"

/// The carousel of iOS: the selected card stands flat in the middle, the others behind it and turned
/// towards it. A drag steps one card for every 200 stage pixels; only the lift settles on a card.
class CoverFlow : public BasicComponent
{
public:
    int selectedIndex() const { return m_selectedIndex; }

protected:
    static constexpr Milliseconds SettleTime = 400ms;

    /// `vanishingX` is where the perspective's centre lies in the carousel.
    CoverFlow(qreal width, qreal vanishingX);

    qreal carouselWidth() const { return m_width; }
    void addCard(Sprite *card);
    /// Selects the card at `index`, or the nearest that there is, and brings every card to rest around it.
    void clickLayout(int index, Milliseconds duration = SettleTime);

    virtual void settled() = 0;
    /// At each move of a touch that can no longer be a tap.
    virtual void dragged() { }

private:
    int clamped(int index) const { return std::max(0, std::min(index, int(m_cards.size()) - 1)); }
    void follow(const TouchEvent &first);
    void layout(qreal fingerX);
    void release(qreal fingerX);
    void arrange(qreal travel, Milliseconds slideTime, Milliseconds turnTime);
    void restack(qreal travel);

    qreal m_width;
    Sprite *m_deck;
    QList<Sprite *> m_cards;
    int m_selectedIndex = 0;
    qreal m_startX = 0; // on the stage: where the finger stood at the last step
    std::optional<int> m_finger;
};

/// The country's benefits, over a row of their icons. Centring one changes nothing in the models.
class CoverBenefits : public CoverFlow
{
public:
    explicit CoverBenefits(qreal width = 600);

private:
    void onShow() override;
    void settled() override;
    void moveContent(quint32 benefitId);

    RefList<Benefit> m_benefits;
    Sprite *m_iconRow = nullptr;
};

/// The country's packs. It opens on the current one, and chooses the one that a drag ends on.
class CoverPacks : public CoverFlow
{
public:
    explicit CoverPacks(qreal width = 640);

private:
    void onShow() override;
    void settled() override { activateCard(m_packCards, selectedIndex()); }
    void dragged() override;

    QList<CoverPack *> m_packCards;
};
