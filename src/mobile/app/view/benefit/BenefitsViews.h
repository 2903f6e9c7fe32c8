#pragma once

#include "mobile/core/view/BasicSprite.h"

/// The carousel of the country's benefits: a cover flow on iOS, a strip on Android.
class BenefitChoice : public BasicSprite
{
protected:
    BenefitChoice();

    /// Centred on the display. The width that the carousel takes depends on its kind.
    void addCarousel(qreal flowWidth, qreal stripWidth);
};

/// It is laid out anew at each turn, and then shows the first benefit again.
class BenefitsView : public BenefitChoice
{
    Q_OBJECT

private:
    void onShow() override { resized(); }
    void onResize() override;
    /// Returns the width of the title band.
    void addTitles();
};

class Smart_BenefitsView : public BenefitChoice
{
    Q_OBJECT

private:
    void onShow() override;
};
