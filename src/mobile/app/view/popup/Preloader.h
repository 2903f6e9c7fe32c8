#pragma once

#include "mobile/core/view/BasicSprite.h"

class Box;

/// The wait indicator, which its owner adds and removes. It turns about its own origin; full screen,
/// it turns in the middle of a veil that takes every touch.
class Preloader : public BasicSprite
{
public:
    explicit Preloader(bool fullscreen = false);

private:
    void onShow() override;
    void onResize() override;
    void turn();

    Box *m_veil = nullptr;
    Sprite *m_spinner;
};
