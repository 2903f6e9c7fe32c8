#pragma once

#include "mobile/app/view/location/MapLocationView.h"

class Bitmap;

/// The tablet's location screen in portrait, where only Europe has a map. The window opens upwards.
class NewLocationPortraitView : public MapLocationView
{
    Q_OBJECT

public:
    NewLocationPortraitView();

private:
    void buildContinents(Sprite &centred) override;
    void tabSelected(Continent continent) override;

    Bitmap *m_tabArt = nullptr;
};
