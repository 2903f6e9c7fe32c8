/*
 * Draws the current pack's header and the place where the user picks another pack, as a scrolling
 * panel of cards or as a carousel. Both are built from scratch for the orientation of the moment,
 * on show and again when PacksModel reports that packs were loaded. In the panel, a tap on a card
 * goes through afterChoosing, whose callback leads to showPack; each card then compares its own
 * pack with the model's current one. The choice itself is kept in PacksModel, so cards hold only
 * their pack and a highlight.
 */
#include "mobile/app/component/result/PackPanels.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/SidePanel.h"
#include "mobile/app/component/carousel/CoverFlow.h"
#include "mobile/app/component/carousel/CoverStrips.h"
#include "mobile/app/component/pack/PackParts.h"
#include "mobile/app/component/result/ResultButtons.h"
#include "mobile/app/component/wizard/Road.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/Scroller.h"
#include "mobile/core/text/FittedText.h"
#include "platform/device/Device.h"

using Typeface::GillSansBold;

namespace {

struct NameStyle
{
    bool withWordPack;
    qreal size;
    qreal width;
};

// Phones have one fixed style. On tablets the type is 46, unless the country's pack names or the
// language's words run long: then it drops to 36, and the word for "pack" is added whatever
// namesPacksWithoutWordPack() says.
NameStyle headerStyle(const Pack &pack)
{
    if (!Globals::isTablet())
        return {false, 34, 320};
    const CountryRules rules = countryRules();
    const qreal width = Globals::isLandscape() ? 400 : 360;
    if (!rules.hasLongPackNames() && !languageRules().hasLongWords())
        return {!rules.namesPacksWithoutWordPack(), 46, width};
    // The name is compared in capitals, so its spelling in the data may mix cases. In landscape
    // this one name gets a column of 240 instead of 400.
    return {true, 36, Globals::isLandscape() && pack.name.toUpper() == "KORVEX SAFE" ? 240 : width};
}

NameStyle cardStyle()
{
    const CountryRules rules = countryRules();
    return {!rules.namesPacksWithoutWordPack(), rules.hasLongPackCardNames() ? 36.0 : 46.0, 300};
}

/// The brand line over the pack's name, their middle at the origin's height.
Sprite *namePlate(const Pack &pack, const NameStyle &style)
{
    const QString name = (style.withWordPack ? pack.name + ' ' + lang().pack : pack.name).toUpper();
    auto *lines = new Sprite;
    lines->addChild(new MobileText(BrandLine, GillSansBold, 24, Palette::Body));
    lines->addChild(fittedText(name, GillSansBold, style.size, Palette::Blue, style.width, TextAlign::Left, 2),
                    {0, 24});
    auto *plate = new Sprite;
    // Measured only after both lines are in. If they reach from 0 to 80, they move up by 40, and
    // callers can place the plate by its middle.
    plate->addChild(lines, {0, -lines->bounds().center().y()});
    return plate;
}

// The plain and the active background both come through here, so they have the same size and the
// highlight covers the plain one exactly.
Bitmap *cardBackground(const QString &key)
{
    const QSize size = Globals::isLandscape() ? QSize(678, 225) : QSize(340, 526);
    return scaledPoolBmp(key, {30, 30, 616, 160}, size.width(), size.height());
}

} // namespace

void PackInfo::change()
{
    constexpr qreal Height = 160;
    const Ref<Pack> pack = PacksModel::currentPack();
    // Leaves before anything is removed, so without a current pack the former header stays.
    if (!pack)
        return;
    removeChildren();
    if (Globals::isTablet())
        addChild(buttonFrame(Globals::isLandscape() ? 750 : 620, Height));
    addChild(poolBmp("PacksIcon"))->centreOn({76, Height / 2});
    addChild(namePlate(*pack, headerStyle(*pack)), {144, Height / 2});
}

// Children are added from back to front: background, highlight, then badge, name and icons. The
// body reads m_pack because the parameter has been moved from.
PackPart::PackPart(Ref<Pack> pack, std::function<void()> callback)
    : m_pack(std::move(pack))
{
    constexpr QPointF Face(0, 16);
    constexpr qreal BadgeWidth = 246;
    addChild(cardBackground("ResultsPackBG"), Face);
    m_highlight = addChild(cardBackground("ResultsPackBGActive"), Face);
    // In portrait the badge is centred on the card's width of 340: (340 - 246) / 2 = 47.
    addChild(packBadge(packBadgeText(*m_pack), BadgeWidth), {Globals::isLandscape() ? 30 : (340 - BadgeWidth) / 2, -2});
    addChild(namePlate(*m_pack, cardStyle()), Globals::isLandscape() ? QPointF(40, 136) : QPointF(26, 430));
    addIcons();

    setTouchChildren(false);
    onTap(this, [this, callback = std::move(callback)] { afterChoosing(this, m_pack, callback); });
    // Needs m_highlight, so it follows the building of the card.
    change();
}

void PackPart::addIcons()
{
    const RefList<PackBenefit> given = givenBenefits(*m_pack);
    // More rows start higher, which keeps the block near the middle of the landscape card: up to 4
    // icons make one row at 104, 5 to 8 make two from 70, and more start at 48. Portrait has a
    // fixed top.
    const qreal top = given.size() > 8 ? 48 : given.size() > 4 ? 70 : 104;
    Sprite *block = addChild(new Sprite, Globals::isLandscape() ? QPointF(376, top) : QPointF(36, 90));
    for (int n = 0; n < given.size(); ++n) {
        // Four icons to a row: the sixth, n = 5, stands at (70, 60).
        Sprite *icon = block->addChild(benefitIcon(given[n]->benefit_id, 50), QPoint(n % 4 * 70, n / 4 * 60));
        markHigherLevel(icon, given[n]->value, {40, 4}, 22);
    }
}

void PackPart::change()
{
    // Compares ids, not objects, so a card still matches when the model holds another object for
    // the same pack.
    m_highlight->setVisible(idOf(PacksModel::currentPack()) == m_pack->id);
}

Packs::Packs(std::function<void()> callback)
    : m_close(std::move(callback))
{
}

// Does nothing while the carousel is up, since only newCards() fills the list.
void Packs::showPack()
{
    for (PackPart *card : std::as_const(m_cards))
        card->change();
}

void Packs::onShow()
{
    build();
    // In Brazil the settings panel can bring another set of packs.
    listen(PacksModel::p(), &PacksModel::loaded, [this] { build(); });
}

void Packs::build()
{
    removeChildren();
    // The list points to cards among the children just removed. It must also be empty because
    // newCards() derives each position from its length.
    m_cards.clear();
    ApplicationModel::currentCountry()->type == CountryType::HousePacks ? buildCarousel() : buildPanel();
}

void Packs::buildPanel()
{
    // As the user sees them, from the top-left corner.
    constexpr QPointF Title(64, 48);
    const bool landscape = Globals::isLandscape();
    const QRectF window = landscape ? QRectF(62, 110, 720, 880) : QRectF(55, 108, 1110, 670);
    const QPointF button = landscape ? QPointF(245, 998) : QPointF(872, 693);

    Sprite *upright = buildSidePanel(this, "ChangePackIcon", lang().changepack, Title);
    upright->addChild(new Scroller(newCards(), window.width(), window.height(),
                                   {.direction = landscape ? Qt::Vertical : Qt::Horizontal, .deltaValue = 60}),
                      window.topLeft());
    Bitmap *line = upright->addChild(poolBmp("ResultPacksLine"), {Title.x(), button.y() - 8});
    line->setSize({window.width() - 36, line->height()});
    onTap(upright->addChild(new PacksCompassButton(324, 94), button), m_close);
}

Sprite *Packs::newCards()
{
    const bool landscape = Globals::isLandscape();
    const QPointF pitch = landscape ? QPointF(0, 240) : QPointF(340, 0);
    auto *cards = new Sprite;
    // The position is worked out before the card joins the list, so the first card stands at 0 and
    // the third, in landscape, at 480.
    for (const Ref<Pack> &pack : PacksModel::packs())
        m_cards << cards->addChild(new PackPart(pack, [this] { showPack(); }), pitch * m_cards.size());
    // One pitch past the last card's start. Five cards in landscape give a hit area of 720 by
    // 1200, which also takes touches where no card is drawn.
    const QPointF end = pitch * m_cards.size();
    cards->setHitArea({0, 0, landscape ? 720 : end.x(), landscape ? end.y() : 640});
    return cards;
}

void Packs::buildCarousel()
{
    constexpr qreal Scale = 0.8;
    const bool paged = Device::canListNetworkInterfaces();
    const qreal width = paged ? 590 : 800;
    const QRectF window(0, 0, Globals::isLandscape() ? 750 : 1150, 800);

    Sprite *carousel = paged ? static_cast<Sprite *>(new CoverAndroidPacks(width, width)) : new CoverPacks(width);
    carousel->setScale(Scale);
    // Centres the carousel by its scaled width: the paged one in landscape is 590 * 0.8 = 472 wide
    // and starts at (750 - 472) / 2 = 139.
    addChild(carousel, {(window.width() - width * Scale) / 2, 0});
    setMask(window);
}
