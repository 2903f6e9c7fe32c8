#pragma once

#include "mobile/core/bitmap/PictureRegistry.h"

/// The pictures of both device classes: content/art/tablet.
struct Images
{
    static QImage getImage(const QString &name) { return registry().getImage(name); }
    static PictureRegistry &registry()
    {
        static PictureRegistry pictures("tablet");
        return pictures;
    }
};
