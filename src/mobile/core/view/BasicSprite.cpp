/*
 * Ties a sprite that goes on stage to the display's resizes, then runs its onShow().
 */
#include "mobile/core/view/BasicSprite.h"

#include "mobile/core/Globals.h"

void BasicSprite::addedToStage()
{
    listen(Globals::e(), &Globals::resized, [this] { resized(); });
    onShow();
}
