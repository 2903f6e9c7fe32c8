#include "mobile/core/bitmap/PictureRegistry.h"

#include "platform/base/Resources.h"

#include <QFile>

namespace {

constexpr char DoubleSizeEnding[] = "@2x.png";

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
    const QString file = fileOf(name);
    if (file.isEmpty() || !picture.load(file, "PNG")) {
        m_missing << name;
        picture = blankPicture();
    } else if (file.endsWith(DoubleSizeEnding)) {
        picture.setDevicePixelRatio(2);
    }
    // The two formats that are drawn without conversion.
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return picture;
}

QString PictureRegistry::fileOf(const QString &name) const
{
    // Keys also come from the database, and must not reach into another set.
    if (name.contains('/'))
        return {};
    for (const char *ending : {".png", DoubleSizeEnding}) {
        if (QString file = resourcePath("art/" + m_set + '/' + name + ending); QFile::exists(file))
            return file;
    }
    return {};
}
