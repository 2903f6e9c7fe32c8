#pragma once

#include "mobile/app/view/location/MapLocationView.h"

/// The tablet's location screen in landscape, with maps of four continents. The window opens sideways.
class NewLocationView : public MapLocationView
{
    Q_OBJECT

public:
    NewLocationView();

private:
    void buildContinents(Sprite &centred) override;
};
