#pragma once

#include "mobile/app/vo/Records.h"
#include "mobile/core/component/BasicComponent.h"

/// The header that names the current pack.
class PackInfo : public BasicComponent
{
public:
    PackInfo() { change(); }

    /// Follows the current pack and the orientation.
    void change();
};

/// One card of the packs panel. A tap chooses its pack; `callback` runs once the figures are there.
class PackPart : public BasicComponent
{
public:
    PackPart(Ref<Pack> pack, std::function<void()> callback);

    Ref<Pack> pack() const { return m_pack; }
    bool isHighlighted() const { return m_highlight->isVisible(); }
    /// Highlights the card if its pack is the current one.
    void change();

private:
    void addIcons();

    Ref<Pack> m_pack;
    Bitmap *m_highlight;
};

/// Where the tablet's result screen changes the pack: a side panel of cards whose button runs `callback`,
/// or, where a pack has one product for the whole house, a carousel. It is built for the orientation in
/// which it is shown; in portrait the side panel lies on its side, to the right of and above its origin.
class Packs : public BasicComponent
{
public:
    explicit Packs(std::function<void()> callback);

    /// Moves the cards' highlight to the current pack.
    void showPack();

private:
    void onShow() override;
    void build();
    void buildPanel();
    void buildCarousel();
    Sprite *newCards();

    std::function<void()> m_close;
    QList<PackPart *> m_cards;
};
