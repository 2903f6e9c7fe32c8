/*
 * Loads two pictures into one sprite and shows exactly one of them, chosen by touch and by the
 * check state. `bouton` stays null until both are in, and setPressed() does nothing before that.
 */
#include "simulator/BoutonCustom.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"

BoutonCustom::BoutonCustom(const QString &imageUrl, const QString &imageUrlDown, qreal height)
{
    m_pictures->setTouchChildren(false); // a press swaps the pictures under the finger
    loadPicture(imageUrl, height, [this](Bitmap *picture) { take(m_normal, picture); });
    loadPicture(imageUrlDown, height, [this](Bitmap *picture) { take(m_selected, picture); });
}

void BoutonCustom::addedToStage()
{
    listen(this, &DisplayObject::touchBegin, [this] { setPressed(true); });
    // Heard on the stage, so that a finger lifted outside the button releases it too.
    listen(Stage::instance(), &DisplayObject::touchEnd, [this] { setPressed(false); });
}

void BoutonCustom::take(Bitmap *&slot, Bitmap *picture)
{
    slot = m_pictures->addChild(picture);
    // The pictures may arrive in either order; the second one completes the button.
    if (!m_normal || !m_selected)
        return;
    bouton = m_pictures;
    // Also applies a check state that was set while the pictures were loading.
    setPressed(false);
    emit itemLoaded();
}

void BoutonCustom::SetIsCheck(bool isCheck)
{
    m_isCheck = isCheck;
    setPressed(false);
}

void BoutonCustom::setPressed(bool pressed)
{
    if (!bouton)
        return;
    m_selected->setVisible(pressed || m_isCheck);
    m_normal->setVisible(!m_selected->isVisible());
}
