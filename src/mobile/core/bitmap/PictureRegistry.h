#pragma once

#include <QFuture>
#include <QHash>
#include <QImage>

#include <map>
#include <tuple>

/// One set of compiled-in pictures by case-sensitive key. Each is decoded once and then shared.
/// A request never fails: a key that the set lacks gives one opaque white pixel.
class PictureRegistry
{
public:
    /// `set` is the pictures' folder under content/art.
    explicit PictureRegistry(QString set);

    QImage getImage(const QString &name);
    /// The picture stretched to `size` in nine slices around `cell`, made once for each size and kept: screens ask
    /// for the same again each time that they open, and the stretching is slow.
    QImage stretched(const QString &name, const QRect &cell, QSize size);
    /// Begins to decode the picture on another thread, for a getImage() that will soon ask for it.
    void decodeAhead(const QString &name);
    /// Gives up a picture decoded ahead that will not be asked for after all.
    void dropDecodedAhead(const QString &name) { m_decoding.remove(name); }
    /// For keys that may well have no picture.
    bool has(const QString &name) const { return !fileOf(name).isEmpty(); }
    /// The keys that were asked for in vain so far.
    QStringList missingKeys() const { return m_missing; }

private:
    QString fileOf(const QString &name) const;

    QString m_set;
    QHash<QString, QImage> m_cache;
    QHash<QString, QFuture<QImage>> m_decoding;
    QStringList m_missing;
    std::map<std::tuple<QString, int, int, int, int, int, int>, QImage> m_stretched;
};
