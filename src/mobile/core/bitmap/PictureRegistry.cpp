/*
 * Finds, decodes and keeps the pictures of one set by name. getImage() looks first in its cache,
 * then among the pictures that decodeAhead() has begun, and last in the files; stretched() builds
 * on it and keeps its own results by cell and size. Decoding ahead runs on a background thread,
 * but the lookup tables are touched only on the caller's.
 */
#include "mobile/core/bitmap/PictureRegistry.h"

#include "platform/base/Background.h"
#include "platform/base/Resources.h"
#include "platform/display/Raster.h"

#include <QFile>
#include <QPromise>

namespace {

constexpr char DoubleSizeEnding[] = "@2x.png";

QImage blankPicture()
{
    QImage blank(1, 1, QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
}

/// The picture in one of the two formats that are drawn without conversion; null when it cannot be read.
QImage decoded(const QString &file)
{
    QImage picture;
    if (!picture.load(file, "PNG"))
        return {};
    // A double-size file of 200 x 100 pixels is thus drawn as 100 x 50.
    if (file.endsWith(DoubleSizeEnding))
        picture.setDevicePixelRatio(2);
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return picture;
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

    // This adds a null entry for a new name, which the code below fills through the reference;
    // nothing there adds to m_cache meanwhile.
    QImage &picture = m_cache[name];
    if (!picture.isNull())
        return picture;
    // Taking the future out hands it over once; result() waits if the decoding is still running.
    if (const QFuture<QImage> ahead = m_decoding.take(name); ahead.isValid()) {
        picture = ahead.result();
    } else if (const QString file = fileOf(name); !file.isEmpty()) {
        picture = decoded(file);
    }
    // The white pixel is cached too, so a missing picture is searched for and noted only once.
    if (picture.isNull()) {
        m_missing << name;
        picture = blankPicture();
    }
    return picture;
}

QImage PictureRegistry::stretched(const QString &name, const QRect &cell, QSize size)
{
    // getImage() changes other tables, not m_stretched, so the reference outlasts the call.
    QImage &image = m_stretched[{name, cell.x(), cell.y(), cell.width(), cell.height(), size.width(), size.height()}];
    if (image.isNull())
        image = nineSlice(getImage(name), cell, size);
    return image;
}

void PictureRegistry::decodeAhead(const QString &name)
{
    const QString file = fileOf(name);
    if (file.isEmpty() || m_cache.contains(name) || m_decoding.contains(name))
        return;
    const auto promise = std::make_shared<QPromise<QImage>>();
    m_decoding.insert(name, promise->future());
    // Started before the task is queued, so a getImage() that comes first waits for the result.
    promise->start();
    // The task holds the promise and the path, not the registry.
    backgroundPool().start([promise, file] {
        promise->addResult(decoded(file));
        promise->finish();
    });
}

QString PictureRegistry::fileOf(const QString &name) const
{
    // Keys also come from the database, and must not reach into another set.
    if (name.contains('/'))
        return {};
    // The plain file wins; the double-size one is used only where that is absent.
    for (const char *ending : {".png", DoubleSizeEnding}) {
        if (QString file = resourcePath("art/" + m_set + '/' + name + ending); QFile::exists(file))
            return file;
    }
    return {};
}
