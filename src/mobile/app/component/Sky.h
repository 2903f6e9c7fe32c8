#pragma once

#include "mobile/core/view/BasicSprite.h"
#include "platform/base/SoleInstance.h"

/// The stage's own colour, under everything: the same sky as in the backgrounds, which it continues
/// on a display that they do not fill.
class Sky : public BasicSprite, public SoleInstance<Sky>
{
private:
    void onShow() override { resized(); }
    void onResize() override;
};
