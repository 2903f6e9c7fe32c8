#pragma once

#include "platform/display/Sprite.h"

/// The base of screens and popups. Built when shown, discarded when removed, never shown twice.
class BasicSprite : public Sprite
{
public:
    /// Lays the sprite out. Runs by itself whenever the display changes size while it is shown.
    void resized() { onResize(); }

protected:
    virtual void onShow() { }
    virtual void onResize() { }
    /// Connections, waits, timers and tweens have already ended; the children follow by themselves.
    virtual void onRemove() { }

private:
    void addedToStage() final;
    void removedFromStage() final { onRemove(); }
};
