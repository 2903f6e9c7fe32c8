#pragma once

#include "mobile/app/vo/Records.h"
#include "mobile/core/component/BasicComponent.h"

// The cards of both kinds of carousel. A card's origin is the middle of its top edge.

/// A benefit's icon and name. A tap opens its details; in the cover flow it first brings it to the middle.
class CoverBenefit : public BasicComponent
{
public:
    using Centre = std::function<void(quint32 benefitId)>;

    explicit CoverBenefit(Ref<Benefit> benefit, Centre callback = {});

    const Ref<Benefit> &benefit() const { return m_benefit; }

private:
    void tapped();

    Ref<Benefit> m_benefit;
    Centre m_centre;
};

/// A pack's benefits and name. On a phone the active card leads to the pack's details and results.
class CoverPack : public BasicComponent
{
public:
    explicit CoverPack(Ref<Pack> pack);

    const Ref<Pack> &pack() const { return m_pack; }
    bool active() const { return m_active; }
    void setActive(bool active);

private:
    void addIcons();
    void addName();
    void addButtons();
    void change();

    Ref<Pack> m_pack;
    Sprite *m_buttons = nullptr;
    bool m_active = false;
};

/// The country's benefits in the order of the carousels: by position, then by id.
RefList<Benefit> carouselBenefits();

/// The place of the current pack among the packs; none when it is not one of them.
std::optional<int> currentPackIndex();
/// Makes the card at `index` the only active one, and chooses its pack unless that is the current one.
void activateCard(const QList<CoverPack *> &cards, int index);
