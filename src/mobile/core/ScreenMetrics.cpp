/*
 * Chooses between tablet and phone layout, and the pixels per design unit, from the screen's
 * longer side, its density and the stage's height.
 */
#include "mobile/core/ScreenMetrics.h"

#include <algorithm>

namespace {

constexpr int TabletSide = 2000; // a longer side than this, in design units, makes a tablet
constexpr qreal LeastTabletHeight = 1536;
constexpr int LargePhoneSide = 1800;
constexpr qreal LargePhoneZoom = 1.6;

qreal factorForDensity(qreal dpi)
{
    return dpi < 200 ? 0.5 : dpi <= 260 ? 0.75 : 1;
}

} // namespace

ScreenMetrics ScreenMetrics::of(QSize resolution, qreal dpi, int stageHeight)
{
    // At 160 dpi, 1280 x 800 gives 0.5 and 2560 units, a tablet; at 320 dpi, 1920 x 1080 gives
    // 1920 units, a phone with factor 1.6.
    const int longSide = std::max(resolution.width(), resolution.height());
    const qreal factor = longSide > TabletSide ? 1 : factorForDensity(dpi);
    if (longSide / factor > TabletSide)
        return {AppType::Tablet, std::min(factor, stageHeight / LeastTabletHeight)};
    return {AppType::Smartphone, longSide > LargePhoneSide ? factor * LargePhoneZoom : factor};
}
