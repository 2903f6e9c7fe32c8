/*
 * Builds a spinner, over a half-transparent white veil when full screen, and keeps it turning with
 * one-second tweens, each of which starts the next when it ends.
 */
#include "mobile/app/view/popup/Preloader.h"

#include "mobile/app/component/Palette.h"
#include "mobile/core/Globals.h"
#include "mobile/core/bitmap/BitmapPool.h"
#include "platform/display/Shape.h"
#include "platform/display/Tween.h"

Preloader::Preloader(bool fullscreen)
{
    if (fullscreen)
        m_veil = addChild(new Box({}, rgb(Palette::White, 0.5)));
    m_spinner = addChild(new Sprite);
    m_spinner->addChild(poolBmp("PreloaderImage"))->centreOn();
}

void Preloader::onShow()
{
    resized();
    turn();
}

void Preloader::onResize()
{
    // Without a veil nothing is placed here: the spinner stays at this sprite's origin, wherever
    // the owner puts that.
    if (!m_veil)
        return;
    m_veil->setRect({0, 0, Globals::appWidth(), Globals::appHeight()});
    m_spinner->setPos(Globals::appCentre());
}

void Preloader::turn()
{
    m_spinner->setRotation(0);
    Tween::to(m_spinner, 1s, {{Tween::Rotation, 359}}, QEasingCurve::Linear, [this] { turn(); });
}
