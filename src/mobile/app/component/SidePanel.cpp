/*
 * Draws one frame for both orientations, turning it for portrait and turning the content back.
 */
#include "mobile/app/component/SidePanel.h"

#include "mobile/app/component/Palette.h"
#include "mobile/core/Globals.h"
#include "mobile/core/bitmap/BitmapPool.h"
#include "mobile/core/text/FittedText.h"

qreal sidePanelLength()
{
    return Globals::isLandscape() ? 1120 : 1220;
}

Sprite *buildSidePanel(Sprite *panel, const QString &icon, const QString &title, QPointF titlePos)
{
    constexpr qreal Width = 814;
    panel->addChild(scaledPoolBmp("ParametersBG", {58, 614, 680, 386}, Width, sidePanelLength()));
    Sprite *upright = panel->addChild(new Sprite);
    if (!Globals::isLandscape()) {
        // The two turns cancel out. The frame now covers 0 to 1220 across and -814 to 0 down, and
        // the shift by its width puts the content's origin at (0, -814), its top-left corner.
        panel->setRotation(-90);
        upright->setRotation(90);
        upright->setX(Width);
    }
    upright->addChild(poolBmp(icon), titlePos);
    upright->addChild(fittedText(title.toUpper(), Typeface::GillSansBold, 32, Palette::Blue, 540),
                      titlePos + QPointF(72, 4));
    return upright;
}
