#pragma once

#include "platform/display/Sprite.h"

/// The length of a side panel's frame, which is 814 wide.
qreal sidePanelLength();

/// Gives a side panel of the tablet results its frame and its title, and in portrait lays it on its side.
/// Returns the sprite for its content, which stays upright with its origin at the top-left corner.
Sprite *buildSidePanel(Sprite *panel, const QString &icon, const QString &title, QPointF titlePos);
