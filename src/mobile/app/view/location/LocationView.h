#pragma once

#include "mobile/core/view/BasicSprite.h"

/// What the three location screens share: the automatic location, and the confirmation that leads home.
class LocationView : public BasicSprite
{
protected:
    LocationView();

    void addAutoButton(Sprite &parent, const QRectF &place);
    void addAcceptButton(Sprite &parent, QPointF pos);

private:
    void autoLoc();
    void goNext();
};
