/*
 * Sends each request to the phone's or the tablet's registry, as the PictureSet says, and wraps
 * the image in a new Bitmap. Decoding ahead helps only a later request for the same set.
 */
#include "mobile/core/bitmap/BitmapPool.h"

#include "Images.h"
#include "Images_smart.h"
#include "platform/display/Raster.h"

namespace {

QImage registryImage(const QString &id, PictureSet set)
{
    return set == PictureSet::Phone ? Images_smart::getImage(id) : Images::getImage(id);
}

} // namespace

Bitmap *poolBmp(const QString &id, PictureSet set)
{
    return new Bitmap(registryImage(id, set));
}

PictureRegistry &registryOf(PictureSet set)
{
    return set == PictureSet::Phone ? Images_smart::registry() : Images::registry();
}

void decodeAhead(const QString &id, PictureSet set)
{
    registryOf(set).decodeAhead(id);
}

void dropDecodedAhead(const QString &id, PictureSet set)
{
    registryOf(set).dropDecodedAhead(id);
}

// The size is rounded to whole pixels: 100.4 x 50.6 asks for 100 x 51.
Bitmap *scaledPoolBmp(const QString &id, const QRect &scale9Grid, qreal width, qreal height, PictureSet set)
{
    return new Bitmap(registryOf(set).stretched(id, scale9Grid, QSizeF(width, height).toSize()));
}
