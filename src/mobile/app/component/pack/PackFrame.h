#pragma once

#include "mobile/app/component/ScreenFrame.h"
#include "mobile/app/component/button/Buttons.h"

// What stands around the content of the pack and benefit screens.

/// On a tablet it bears the title "Choose a pack" and the number of packs.
ScreenFrame *newPackFrame(SubStep subStep);
/// The same without step bar and titles, for a benefit in a country without packs.
ScreenFrame *newPlainPackFrame();
/// The guide button's place on a tablet, from the centre of the display.
QPointF packGuidePlace();

class SmartBackButton : public PictureButton
{
public:
    explicit SmartBackButton(qreal width = 162, qreal height = 106)
        : PictureButton(width, height, "BackBtn", PictureSet::Phone)
    {
    }
};
