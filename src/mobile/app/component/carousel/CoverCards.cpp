/*
 * Builds the cards of the carousels and ties the active pack card to the current pack of
 * PacksModel. A card is assembled once in its constructor, around an origin in the middle of its
 * top edge, hence the negative x positions. Afterwards only setActive() alters a pack card, by
 * showing or hiding its buttons. activateCard() is the step that carries a carousel's selection
 * over to the model.
 */
#include "mobile/app/component/carousel/CoverCards.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/pack/PackParts.h"
#include "mobile/app/component/result/ResultButtons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/FittedText.h"
#include "platform/device/Device.h"

namespace {

constexpr qreal CentredWithin = 100;
constexpr qreal PackNameTop = 410;

/// Only the card's face takes touches: its shadow lies over the neighbours. `opaque` is where the face hides
/// whatever lies behind it: all of it but the rounded corners.
void addBackground(Sprite *card, const QString &picture, QPointF pos, const QRectF &face, const QRectF &opaque)
{
    card->addChild(poolBmp(picture), pos)->setTouchEnabled(false);
    card->setHitArea(face);
    card->setOpaqueArea(opaque);
}

MobileText *centredLabel(const QString &text, qreal size, qreal width, QRgb color = Palette::Blue)
{
    MobileText *label = boldLabel(text, size, color, width, 2, TextAlign::Center);
    // Centres the label on the card's origin: a width of 480 runs from -240 to 240.
    label->setX(-width / 2);
    return label;
}

MobileText *packName(const Pack &pack)
{
    const QString name = pack.name.toUpper();
    const CountryRules rules = countryRules();
    // The first rule that holds wins, so a country with both gets the bare name at the large size.
    if (rules.namesPacksWithoutWordPack())
        return centredLabel(name, 68, 480);
    if (rules.setsCoverPackNamesSmaller())
        return centredLabel(name + " PACK", 60, 440);
    return centredLabel(name + " PACK", 68, 480);
}

} // namespace

CoverBenefit::CoverBenefit(Ref<Benefit> benefit, Centre callback)
    : m_benefit(std::move(benefit))
    , m_centre(std::move(callback))
{
    addBackground(this, "BenefitsBG", {-222, 0}, {-206, 12, 412, 660}, {-205, 36, 410, 612});
    // The constructor's parameter has been moved from, so m_benefit is read from here on.
    addChild(benefitIcon(m_benefit->id, 240), {-120, 86});
    addChild(centredLabel(m_benefit->name(), 38, 386))->setY(478);
    setTouchChildren(false);
    onTap(this, [this] { tapped(); });
}

void CoverBenefit::tapped()
{
    // Tracked before the choice below, so a tap that merely centres the card counts too.
    Globals::trackEvent(ButtonClick, "BENEFITS - " + m_benefit->name().toUpper());
    // With the centre at 300, a card at 380 opens, while one at 640 asks the callback to centre
    // it. Without a callback such a tap does nothing more.
    if (Device::canListNetworkInterfaces() || std::abs(x() - Globals::appCentre().x()) < CentredWithin)
        openBenefit(m_benefit);
    else if (m_centre)
        m_centre(m_benefit->id);
}

CoverPack::CoverPack(Ref<Pack> pack)
    : m_pack(std::move(pack))
{
    addBackground(this, "PackBG", {-295, 18}, {-271, 32, 542, 740}, {-270, 56, 540, 692});
    addChild(packBadge(packBadgeText(*m_pack)), {-160, 0});
    addIcons();
    addName();
    addButtons();
    // Has to follow addButtons(), because it uses m_buttons. A new card is inactive, so the
    // buttons start hidden.
    change();
}

void CoverPack::addIcons()
{
    Sprite *block = addChild(new Sprite, {-323, 34});
    int n = 0;
    for (const Ref<PackBenefit> &entry : givenBenefits(*m_pack)) {
        // Four icons to a row: the sixth, n = 5, is in column 1 of row 1, at (220, 160).
        Sprite *icon = block->addChild(benefitIcon(entry->benefit_id, 86), QPoint(100 + n % 4 * 120, 60 + n / 4 * 100));
        markHigherLevel(icon, entry->value, {72, 8}, 28);
        ++n;
    }
}

// However many lines the name takes, it stands midway between the icons and what comes below.
void CoverPack::addName()
{
    Sprite *block = addChild(new Sprite);
    block->addChild(centredLabel(BrandLine, 34, 480, Palette::Body));
    block->addChild(packName(*m_pack))->setY(36);
    // On a phone the name must end above the buttons, which start at 654; a tablet never shows
    // them, so the space reaches down to 750.
    const qreal bottom = Globals::isTablet() ? 750 : 652;
    // Needs both labels in place, as it uses the block's height: 160 gives y = 500 on a tablet and
    // 451 on a phone.
    block->setY((PackNameTop + bottom - block->height()) / 2);
}

void CoverPack::addButtons()
{
    m_buttons = addChild(new Sprite, {-205, 654});
    onTap(m_buttons->addChild(new InfoButton(102, 102)), [this] { choosePackAndShow(this, m_pack, Screen::PackInfo); });
    onTap(m_buttons->addChild(new PacksCompassButton(324, 94), {102, 4}),
          [this] { choosePackAndShow(this, m_pack, Screen::Results); });
}

void CoverPack::setActive(bool active)
{
    m_active = active;
    change();
}

void CoverPack::change()
{
    m_buttons->setVisible(m_active && !Globals::isTablet());
}

RefList<Benefit> carouselBenefits()
{
    RefList<Benefit> benefits = activeBenefits();
    // The id breaks ties, so benefits with equal positions keep a fixed order.
    std::ranges::sort(benefits, {}, [](const Ref<Benefit> &each) { return std::pair(each->position, each->id); });
    return benefits;
}

std::optional<int> currentPackIndex()
{
    // Looking the pack up by id first means that the search is for the model's own entry under
    // that id.
    const qsizetype index = PacksModel::packs().indexOf(PacksModel::getPack(idOf(PacksModel::currentPack())));
    return index >= 0 ? std::optional(int(index)) : std::nullopt;
}

void activateCard(const QList<CoverPack *> &cards, int index)
{
    // Out of range, value() gives null: every card then becomes inactive and no pack is chosen.
    const CoverPack *chosen = cards.value(index);
    for (CoverPack *card : cards)
        card->setActive(card == chosen);
    // Settling again on the current pack does not choose it a second time.
    if (chosen && chosen->pack()->id != idOf(PacksModel::currentPack()))
        PacksModel::choosePack(chosen->pack());
}
