#pragma once

#include "mobile/core/bitmap/BitmapPool.h"
#include "platform/display/Sprite.h"

/// The base of everything inside a screen that has a life of its own: rows, panels, buttons.
/// When it leaves the display, every listener on it is removed. Its screen lays it out.
class BasicComponent : public Sprite
{
protected:
    virtual void onShow() { }
    virtual void onDestroy() { }

    void addedToStage() override { onShow(); }

private:
    void removedFromStage() final
    {
        disconnect();
        onDestroy();
    }
};
