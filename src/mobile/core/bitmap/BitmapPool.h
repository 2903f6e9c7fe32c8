#pragma once

#include "platform/display/Bitmap.h"

enum class PictureSet { Tablet, Phone };

/// A new picture object on the shared pixels of a registry picture.
Bitmap *poolBmp(const QString &id, PictureSet set = PictureSet::Tablet);
/// Begins to decode a registry picture on another thread, for a poolBmp() that will soon ask for it.
void decodeAhead(const QString &id, PictureSet set = PictureSet::Tablet);
void dropDecodedAhead(const QString &id, PictureSet set = PictureSet::Tablet);

/// The same for the picture stretched in nine slices around `scale9Grid`. Each size is rendered once
/// and kept. A key that the registry lacks gives a transparent picture of that size.
Bitmap *scaledPoolBmp(const QString &id, const QRect &scale9Grid, qreal width, qreal height,
                      PictureSet set = PictureSet::Tablet);
