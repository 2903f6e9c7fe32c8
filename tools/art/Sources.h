#pragma once

#include "common/Template.h"

#include <QDir>

/// One picture to draw: a complete SVG document, and the keys under which it is found.
struct Picture
{
    QString source;
    QString set;
    QStringList keys;
    QByteArray svg;
};

/// Reads the art's sources, as content/art/README.md describes them.
class Sources
{
public:
    /// `shared` holds the palette and the definitions that any picture may use.
    explicit Sources(const QDir &shared);

    QList<Picture> picturesIn(const QDir &root) const;

private:
    QList<Picture> picturesOf(const QString &file, const QString &set) const;
    QString withSharedDefinitions(QString svg) const;

    Variables m_palette;
    QString m_styles;
    QHash<QString, QString> m_definitions; // by id
};
