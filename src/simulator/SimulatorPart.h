#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextBlock.h"

class Bitmap;

/// The lengths, in stage pixels, from which the simulator derives all its sizes.
struct ScreenRef
{
    ScreenRef() = default;
    explicit ScreenRef(QSizeF size)
        : wScreenRef(size.width())
        , hScreenRef(size.height())
        , ratioScreenRef(wScreenRef / 550)
        , hBouton(hScreenRef / 5.125)
    {
    }

    qreal wScreenRef = 0;
    qreal hScreenRef = 0;
    qreal ratioScreenRef = 0; ///< the unit of type sizes and margins
    qreal hBouton = 0;        ///< the height of the noise buttons and the thumbnails
};

/// The base of the simulator's parts, which load their pictures from the installation folder in the background.
/// Nothing ever comes of a picture that cannot be read.
class SimulatorPart : public Sprite
{
    Q_OBJECT

public:
    /// The face of every label. Where the device lacks it, the house face stands in.
    static constexpr char currFont[] = "TheSans";

signals:
    /// Once for each of the part's picture items.
    void itemLoaded();

protected:
    /// Loads the picture, and hands it over scaled to `height` for `place` to add.
    void loadPicture(const QString &url, qreal height, std::function<void(Bitmap *)> place);
    static TextBlock *newLabel(const QString &text, qreal size, QRgb color, qreal width, TextAlign align);
};
