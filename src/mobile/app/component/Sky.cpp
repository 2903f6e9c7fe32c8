#include "mobile/app/component/Sky.h"

#include "mobile/app/component/Palette.h"
#include "mobile/core/Globals.h"
#include "platform/display/Shape.h"

namespace {

constexpr qreal LandscapeArtHeight = 1536;
constexpr qreal PortraitArtHeight = 2048;
constexpr int Bands = 48; // one step of the colour that changes most, so no edge shows

QColor skyAt(qreal share)
{
    const auto channel = [share](int (*of)(QRgb)) {
        return qRound(std::lerp(of(Palette::SkyTop), of(Palette::SkyBottom), share));
    };
    return {channel(qRed), channel(qGreen), channel(qBlue)};
}

} // namespace

// Plain bands are filled far faster than a stretched picture is drawn.
void Sky::onResize()
{
    const qreal height = Globals::appHeight();
    const qreal span = !Globals::isTablet() ? height : Globals::isLandscape() ? LandscapeArtHeight : PortraitArtHeight;
    const qreal pixel = 1 / Globals::scaleFactor();
    const auto topOf = [&](int band) {
        const qreal y = band == 0 ? 0 : band == Bands ? height : (height - span) / 2 + span * band / Bands;
        return std::round(y / pixel) * pixel;
    };

    removeChildren();
    for (int band = 0; band < Bands; ++band) {
        const QRectF rect(0, topOf(band), Globals::appWidth(), topOf(band + 1) - topOf(band));
        if (rect.isValid())
            addChild(new Box(rect, skyAt(qreal(band) / (Bands - 1))));
    }
}
