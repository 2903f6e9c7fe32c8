#pragma once

#include "mobile/core/bitmap/PictureRegistry.h"

/// The pictures drawn for phones only: content/art/phone. A phone takes all others from Images.
struct Images_smart
{
    static QImage getImage(const QString &name) { return registry().getImage(name); }
    static PictureRegistry &registry()
    {
        static PictureRegistry pictures("phone");
        return pictures;
    }
};
