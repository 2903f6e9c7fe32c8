/*
 * Gives the simulator's parts their pictures and labels. A picture is read and reduced in the
 * background as a QImage, and becomes a Bitmap only in the second callback, which passes it to the
 * part's own `place`.
 */
#include "simulator/SimulatorPart.h"

#include "platform/base/Background.h"
#include "platform/base/Logging.h"
#include "platform/device/Device.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Typefaces.h"

#include <QFontDatabase>

namespace {

constexpr qreal LineGap = 0.15; // of the type size

/// A picture larger than needed is reduced once, here, so that a drag only has to move it.
QImage readPicture(const QString &file, int height)
{
    QImage image(file);
    if (image.height() > height)
        image = image.scaledToHeight(height, Qt::SmoothTransformation);
    // An unreadable file gives a null image, which passes through unchanged for the caller to
    // detect.
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied) : image;
}

} // namespace

void SimulatorPart::loadPicture(const QString &url, qreal height, std::function<void(Bitmap *)> place)
{
    const QString file = Device::instance()->installPath(url);
    const int pixels = qRound(height);
    inBackground(
        lifetime(), [file, pixels] { return readPicture(file, pixels); },
        [file, pixels, place = std::move(place)](const QImage &image) {
            // Must come before the division by the image's height, which is 0 for a null image.
            if (image.isNull()) {
                qCWarning(lcApp).noquote() << file << "cannot be read as a picture";
                return;
            }
            auto *picture = new Bitmap(image);
            // A smaller picture keeps its pixels and is stretched: 100 x 50 at a height of 100
            // shows as 200 x 100.
            picture->setSize(QSizeF(image.size()) * pixels / image.height());
            place(picture);
        });
}

TextBlock *SimulatorPart::newLabel(const QString &text, qreal size, QRgb color, qreal width, TextAlign align)
{
    QFont font = Typeface::font(Typeface::GillSansBold, size, text);
    // Put in front of the house families, which stay as fallbacks.
    if (QFontDatabase::hasFamily(currFont))
        font.setFamilies(QStringList(currFont) + font.families());
    auto *label = new TextBlock(text, font, rgb(color), width, align, size * LineGap);
    label->setTouchEnabled(false);
    return label;
}
