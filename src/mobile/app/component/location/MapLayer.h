#pragma once

#include "mobile/app/vo/Records.h"
#include "mobile/core/component/BasicComponent.h"

/// A continent's map with the shapes of its countries, of which only the highlighted one shows.
/// It starts hidden, and decodes its map when it is first revealed.
class MapLayer : public BasicComponent
{
public:
    /// A layer without a map, for whatever its owner puts on it.
    MapLayer();
    /// Gives a shape to those of `countries` that lie on the continent.
    MapLayer(Continent continent, const RefList<Country> &countries);

    /// Lays `picture` on the map, below the shapes that lie above it. It takes no country tap.
    void addOverMap(Bitmap *picture, QPointF pos);

    void reveal();
    /// Shows that country's shape, if it has one here, and no other.
    void highlight(quint32 countryId);

    /// What a tap at `point` chooses: the top-most shape that is drawn there, else the top-most whose rectangle
    /// holds the point. Shapes that stand in the very same place are chosen together, in the order of the list.
    RefList<Country> countriesAt(QPointF point) const;

    /// Scales the layer by `change` about its parent's point `pivot`, unless that leaves the range from 1 to below 3.
    void zoomBy(qreal change, QPointF pivot);
    /// Puts the layer at `home`, at its own size.
    void reset(QPointF home);

private:
    struct CountryShape
    {
        Ref<Country> country;
        Bitmap *picture;
    };

    bool isShape(const DisplayObject *child) const;
    const Bitmap *shapeAt(QPointF point) const;
    void setZoom(qreal zoom);

    QString m_mapKey;
    Bitmap *m_map = nullptr;
    QList<CountryShape> m_shapes;
};
