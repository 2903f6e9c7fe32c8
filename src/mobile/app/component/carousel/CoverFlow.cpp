/*
 * Moves a row of cards under a finger and settles it on one of them. A touch that begins on the
 * carousel is followed through stage events: layout() runs at each move, release() at the lift,
 * and both place the cards through arrange(). clickLayout() is the one way to come to rest, and it
 * ends by calling settled(), where the subclasses update their icon row or the current pack. Cards
 * must be added before the first clickLayout(), which gives them their real places.
 */
#include "mobile/app/component/carousel/CoverFlow.h"

#include "mobile/app/component/pack/PackParts.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace {

constexpr qreal CenterMargin = 140;
constexpr qreal HorizontalSpacing = 200;
constexpr qreal BackRowDepth = 220;
constexpr qreal BackRowAngle = 10;
constexpr qreal FieldOfView = 50;
constexpr Milliseconds DragTurnTime = 200ms;

// A finger's travel, in stage pixels. It is positive to the left, towards the next card.
constexpr qreal TapTravel = 10;
constexpr qreal OvertakeTravel = 50;
constexpr qreal LiftTravel = 100;
constexpr qreal StepTravel = 200;

constexpr qreal IconPitch = 60;

struct Pose
{
    qreal x; ///< from the middle of the carousel
    qreal depth;
    qreal turn;
};

/// The pose of the card `places` to the right of the selected one, `part` (-1 to 1) of the way to the next step.
Pose poseOf(int places, qreal part)
{
    // At `part` = 1 the selected card has x = -340, depth 220 and turn -10, exactly the resting
    // pose of the card one place to the left, so the step does not make it jump.
    if (places == 0)
        return {-part * (CenterMargin + HorizontalSpacing), std::abs(part) * BackRowDepth, -part * BackRowAngle};
    const int side = places > 0 ? 1 : -1;
    // Only the neighbour that the drag pulls in leaves the back row. Halfway, at `part` = 0.5, the
    // right one is at x = 240, depth 110 and turn 5; the others just slide.
    const bool comingForward = places == side && part * side > 0;
    const qreal back = comingForward ? 1 - std::abs(part) : 1;
    return {side * CenterMargin + (places - part) * HorizontalSpacing, back * BackRowDepth, side * back * BackRowAngle};
}

int stepFor(qreal travel, qreal threshold)
{
    return travel > threshold ? 1 : travel < -threshold ? -1 : 0;
}

} // namespace

CoverFlow::CoverFlow(qreal width, qreal vanishingX)
    : m_width(width)
    , m_deck(addChild(new Sprite))
{
    m_deck->hideCoveredChildren();
    setPerspective(Perspective::fromFieldOfView(FieldOfView, Globals::appWidth(), {vanishingX, 500}));
    setHitArea({0, 0, width, 800});

    listen(this, &CoverFlow::captured, [this](const TouchEvent &touch) { follow(touch); });
    // Moves and lifts are taken from the stage, so a drag goes on when the finger leaves the
    // carousel. With no finger followed, m_finger is empty and equals no id.
    listen(Stage::instance(), &Stage::touchMove, [this](const TouchEvent &touch) {
        if (touch.touchId == m_finger)
            layout(touch.stagePos.x());
    });
    listen(Stage::instance(), &Stage::touchEnd, [this](const TouchEvent &touch) {
        if (touch.touchId == m_finger)
            release(touch.stagePos.x());
    });
}

void CoverFlow::addCard(Sprite *card)
{
    card->drawAsOnePicture();
    m_deck->addChild(card, {m_cards.size() * m_width, 0});
    m_cards << card;
}

void CoverFlow::clickLayout(int index, Milliseconds duration)
{
    m_selectedIndex = clamped(index);
    // The index is clamped before this and settled() comes after, so the subclass sees the final
    // selection. With no cards the index is 0, which settled() must bear.
    arrange(0, duration, duration);
    settled();
}

void CoverFlow::follow(const TouchEvent &first)
{
    // While one finger is followed, further ones are ignored.
    if (first.type != TouchEvent::Type::Begin || m_finger)
        return;
    m_finger = first.touchId;
    m_startX = first.stagePos.x();
}

void CoverFlow::layout(qreal fingerX)
{
    if (std::abs(m_startX - fingerX) > TapTravel) {
        // Past 10 pixels the cards take no touches, so the lift cannot tap one. This lasts until
        // release(), even if the finger returns to its start.
        m_deck->setTouchEnabled(false);
        dragged();
    }
    const int reached = clamped(m_selectedIndex + stepFor(m_startX - fingerX, StepTravel));
    // A step restarts the count from the finger: from 500 to 290 is 210, so the next card is
    // selected and m_startX becomes 290. At either end the index cannot change, m_startX stays,
    // and the travel is capped below.
    if (std::exchange(m_selectedIndex, reached) != reached)
        m_startX = fingerX;
    // The sideways move follows the finger at once, while depth and turn ease over 200 ms.
    arrange(std::clamp(m_startX - fingerX, -StepTravel, StepTravel), 0ms, DragTurnTime);
}

void CoverFlow::release(qreal fingerX)
{
    m_finger.reset();
    m_deck->setTouchEnabled(true);
    // Half a step is enough at the lift: a remaining travel of 120 goes on to the next card, 80
    // falls back.
    clickLayout(m_selectedIndex + stepFor(m_startX - fingerX, LiftTravel));
}

void CoverFlow::arrange(qreal travel, Milliseconds slideTime, Milliseconds turnTime)
{
    for (int i = 0; i < m_cards.size(); ++i) {
        const Pose pose = poseOf(i - m_selectedIndex, travel / StepTravel);
        Tween::to(m_cards[i], slideTime, {{Tween::X, m_width / 2 + pose.x}});
        Tween::to(m_cards[i], turnTime, {{Tween::Z, pose.depth}, {Tween::RotationY, pose.turn}});
    }
    restack(travel);
}

void CoverFlow::restack(qreal travel)
{
    // Adding a card again brings it to the top of the deck. value() gives null beyond either end,
    // so a missing neighbour is skipped.
    const auto raise = [this](int index) {
        if (Sprite *card = m_cards.value(index))
            m_deck->addChild(card);
    };
    for (int i = 0; i < m_selectedIndex; ++i)
        raise(i);
    // Going inwards from both ends leaves the selected card on top: with five cards and index 2
    // the order is 0, 1, 4, 3, 2.
    for (int i = int(m_cards.size()) - 1; i >= m_selectedIndex; --i)
        raise(i);
    // After a quarter of a step the incoming card passes in front of the selected one.
    if (travel <= -OvertakeTravel)
        raise(m_selectedIndex - 1);
    else if (travel > OvertakeTravel)
        raise(m_selectedIndex + 1);
}

CoverBenefits::CoverBenefits(qreal width)
    : CoverFlow(width, Globals::appWidth() / 2)
{
}

void CoverBenefits::onShow()
{
    m_benefits = carouselBenefits();
    for (const Ref<Benefit> &benefit : std::as_const(m_benefits))
        addCard(new CoverBenefit(benefit, [this](quint32 id) { moveContent(id); }));

    // The row must exist before clickLayout() below, since settled() fills it.
    m_iconRow = addChild(new Sprite, {(carouselWidth() - IconPitch * m_benefits.size()) / 2, 870});
    m_iconRow->setTouchChildren(false);
    listen(m_iconRow, &Sprite::tap, [this](const TouchEvent &touch) {
        // An x of 130 gives icon 2; clickLayout() clamps an index past the last.
        clickLayout(int(m_iconRow->mapFromStage(touch.stagePos).x() / IconPitch));
    });
    clickLayout(0, 0ms);
    // Most phones end above the row, or in the middle of it.
    m_iconRow->setVisible(m_iconRow->mapToStage(m_iconRow->bounds().bottomLeft()).y()
                          <= Stage::instance()->size().height());
}

void CoverBenefits::settled()
{
    m_iconRow->removeChildren();
    m_iconRow->setHitArea({});
    for (int i = 0; i < m_benefits.size(); ++i) {
        // The selected icon is 60 wide instead of 32 and moved by 14 both ways, so it grows about
        // its centre.
        const qreal growth = i == selectedIndex() ? 14 : 0;
        m_iconRow->addChild(benefitIcon(m_benefits[i]->id, 32 + 2 * growth), {IconPitch * i - growth, -growth});
    }
    m_iconRow->setHitArea({0, -20, m_iconRow->width(), m_iconRow->height() + 30});
}

void CoverBenefits::moveContent(quint32 benefitId)
{
    clickLayout(int(m_benefits.indexOf(findById(m_benefits, benefitId))));
}

CoverPacks::CoverPacks(qreal width)
    : CoverFlow(width, Globals::appWidth() / (Globals::isTablet() && Globals::isLandscape() ? 4 : 2))
{
}

void CoverPacks::onShow()
{
    for (const Ref<Pack> &pack : PacksModel::packs()) {
        // m_packCards keeps the order of the base class's cards, so selectedIndex() fits both
        // lists.
        m_packCards << new CoverPack(pack);
        addCard(m_packCards.last());
    }
    if (const std::optional<int> index = currentPackIndex())
        clickLayout(*index, 0ms);
}

void CoverPacks::dragged()
{
    // Hides the buttons during a drag; the activateCard() in settled() brings them back on the
    // chosen card.
    for (CoverPack *card : std::as_const(m_packCards))
        card->setActive(false);
}
