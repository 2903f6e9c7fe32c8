/*
 * Lays cards side by side in a horizontal scroller, one slot of `pitch` for each. Both strips
 * build their content in onShow() and hand the cards to addCards(). The packs strip also keeps its
 * cards and scroller, so that arrows, the scroller's own moves and the first selection all end in
 * setActivePack().
 */
#include "mobile/app/component/carousel/CoverStrips.h"

#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/Scroller.h"

CoverStrip::CoverStrip(qreal width, qreal pitch)
    : m_width(width)
    , m_pitch(pitch)
{
}

Scroller *CoverStrip::addCards(const QList<Sprite *> &cards, bool paged)
{
    constexpr qreal Height = 800;
    auto *row = new Sprite;
    row->setHitArea({0, 0, cards.size() * m_pitch, Height});
    // A card is placed at the middle of its slot: with a pitch of 446 the first three stand at
    // 223, 669 and 1115.
    for (int i = 0; i < cards.size(); ++i)
        row->addChild(cards[i], {(i + 0.5) * m_pitch, 0});
    return addChild(
        new Scroller(row, m_width, Height, {.direction = Qt::Horizontal, .paged = paged, .showScrollBar = false}));
}

CoverAndroidBenefits::CoverAndroidBenefits(qreal width, qreal pitch)
    : CoverStrip(width, pitch)
{
}

void CoverAndroidBenefits::onShow()
{
    QList<Sprite *> cards;
    for (const Ref<Benefit> &benefit : carouselBenefits())
        cards << new CoverBenefit(benefit);
    addCards(cards, !Globals::isTablet());
}

CoverAndroidPacks::CoverAndroidPacks(qreal width, qreal pitch)
    : CoverStrip(width, pitch)
{
}

void CoverAndroidPacks::onShow()
{
    // The arrows' frames are cut off where they would leave the screen. Here they may stand free, and are made whole.
    for (const qreal x : {-200.0, pitch() + 20})
        addChild(buttonFrame(180, 180), {x, 280});
    // The handlers read m_scroller at the tap, not here, where it is still null.
    onTap(addChild(new ArrowPreviousButton, {-180, 280}), [this] { turnTo(m_scroller->activePage() - 1); });
    onTap(addChild(new ArrowNextButton, {pitch() + 20, 280}), [this] { turnTo(m_scroller->activePage() + 1); });

    for (const Ref<Pack> &pack : PacksModel::packs())
        m_cards << new CoverPack(pack);
    m_scroller = addCards({m_cards.cbegin(), m_cards.cend()}, true);
    listen(m_scroller, &Scroller::startMove, [this] { setActivePack(); });
    if (const std::optional<int> index = currentPackIndex())
        turnTo(*index);
}

void CoverAndroidPacks::turnTo(int page)
{
    // The arrows ask for page -1 before the first card and for size() after the last. Both are
    // dropped, so the strip does not wrap round.
    if (page < 0 || page >= m_cards.size())
        return;
    // The page is set first, because setActivePack() asks the scroller for its index.
    m_scroller->setPage(page);
    setActivePack();
}

void CoverAndroidPacks::setActivePack()
{
    activateCard(m_cards, m_scroller->activePage());
}
