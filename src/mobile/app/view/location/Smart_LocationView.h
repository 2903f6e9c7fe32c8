#pragma once

#include "mobile/app/view/location/LocationView.h"

/// The phone's location screen: the three pick lists and the automatic location, without maps.
class Smart_LocationView : public LocationView
{
    Q_OBJECT

private:
    void onShow() override;
};
