#include "mobile/core/bitmap/PictureRegistry.h"

#include "platform/base/Resources.h"

namespace {

QImage blankPicture()
{
    QImage blank(1, 1, QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
}

} // namespace

PictureRegistry::PictureRegistry(QString set)
    : m_set(std::move(set))
{
}

QImage PictureRegistry::getImage(const QString &name)
{
    if (name.isEmpty())
        return blankPicture();

    QImage &picture = m_cache[name];
    if (!picture.isNull())
        return picture;
    // Keys also come from the database, and must not reach into another set.
    if (name.contains('/') || !picture.load(resourcePath("art/" + m_set + '/' + name + ".png"), "PNG")) {
        m_missing << name;
        picture = blankPicture();
    }
    // The two formats that are drawn without conversion.
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return picture;
}
