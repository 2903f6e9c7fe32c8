/*
 * Keeps one popup open at a time by putting each content, over a veil, into a fresh container that
 * the caller adds to the stage. Opening another removes the old container without hidden(); only
 * hideContent() emits it.
 */
#include "mobile/core/view/OverlayManager.h"

#include "mobile/core/Globals.h"
#include "mobile/core/view/ViewContainer.h"
#include "platform/display/Shape.h"

Sprite *OverlayManager::showContent(DisplayObject *content)
{
    if (isOpen())
        m_container->remove();

    m_container = new Sprite;
    const qreal side = std::max(Globals::appWidth(), Globals::appHeight()); // covers either orientation
    const Box *veil = m_container->addChild(new Box({0, 0, side, side}, rgb(0x737D82, 0.6)));
    m_container->onTap(veil, [this] { hideContent(); });
    m_container->addChild(content);
    return m_container;
}

void OverlayManager::hideContent()
{
    // Hiding what is already gone emits nothing.
    if (!isOpen())
        return;
    m_container->remove();
    emit hidden();
}

void showPopup(DisplayObject *popup)
{
    ViewContainer::instance()->addChild(OverlayManager::overlay()->showContent(popup));
}

void hidePopup()
{
    OverlayManager::overlay()->hideContent();
}
