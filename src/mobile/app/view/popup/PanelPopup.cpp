/*
 * Gives popups their panel and title tab, and keeps the panel centred by its stored height
 * whenever the display changes.
 */
#include "mobile/app/view/popup/PanelPopup.h"

#include "mobile/app/component/Palette.h"
#include "mobile/core/Globals.h"
#include "mobile/core/bitmap/BitmapPool.h"
#include "mobile/core/text/MobileText.h"

void PanelPopup::buildPanel(const QString &title, qreal height)
{
    // Must be set before resized(), since onResize centres by it.
    m_panelHeight = height;
    addChildAt(newTitleTab(title, 540), 0);
    // Also goes in at 0, which pushes the title up to 1 and leaves the panel behind it.
    addChildAt(scaledPoolBmp("PopupbgImage", {0, 115, 634, 486}, PanelWidth, height), 0);
    resized();
}

void PanelPopup::onResize()
{
    setPos(Globals::appCentre() - QPointF(PanelWidth, m_panelHeight) / 2);
}

Sprite *newTitleTab(const QString &title, qreal tabWidth)
{
    constexpr qreal Width = PanelPopup::PanelWidth;
    auto *tab = new Sprite;
    tab->addChild(scaledPoolBmp("OverflowTop", {88, 0, 8, 72}, tabWidth, 72), {(Width - tabWidth) / 2, -20});
    tab->addChild(
        new MobileText(title.toUpper(), Typeface::GillSansBold, 28, Palette::White, Width, TextAlign::Center));
    return tab;
}
