/*
 * Stacks a continent's map and country shapes as children of one layer and answers taps from their
 * images. The child order decides what covers what and which shape a tap meets first, while
 * m_shapes keeps the order of the country list. Zooming changes the scale and position of the
 * whole layer.
 */
#include "mobile/app/component/location/MapLayer.h"

#include "Images.h"
#include "mobile/app/model/CountryRules.h"

#include <QtMath>

#include <ranges>

namespace {

// Rounding can bring the zoom back to just under 1, and a bound of exactly 1 would then refuse the
// last step out.
constexpr qreal LeastZoom = 1 - 1e-9; // so that steps in and as many out come back to the start
constexpr qreal ZoomLimit = 3;

QString mapKeyOf(Continent continent)
{
    // The order must follow the Continent values from Europe on, because the key is found by its
    // distance from Europe.
    constexpr std::array Keys{"EuropeMap", "AsiaMap", "AmericaMap", "AfricaMap"};
    return Keys[size_t(continent) - size_t(Continent::Europe)];
}

bool liesAboveMap(const Country &country)
{
    return country.continent_id() != Continent::Europe || CountryRules(country).raisesShapeOnMap();
}

QRectF rectOf(const Bitmap *picture)
{
    return picture->bounds().translated(picture->pos());
}

bool isDrawnAt(const Bitmap *picture, QPointF point)
{
    // From the layer's units to image pixels: at a ratio of 2, a point 10.4 right of the picture's
    // edge falls in pixel column 20. Rounding down keeps -0.3 outside the image, where truncation
    // would give 0.
    const QPointF own = (point - picture->pos()) * picture->image().devicePixelRatio();
    const QPoint pixel(qFloor(own.x()), qFloor(own.y()));
    return picture->image().valid(pixel) && qAlpha(picture->image().pixel(pixel)) > 127;
}

} // namespace

MapLayer::MapLayer()
{
    setVisible(false);
}

MapLayer::MapLayer(Continent continent, const RefList<Country> &countries)
    : m_mapKey(mapKeyOf(continent))
    , m_map(addChild(new Bitmap))
{
    setVisible(false);
    for (const Ref<Country> &country : countries) {
        if (country->continent_id() != continent)
            continue;
        Bitmap *picture = poolBmp("Ct_" + country->country_code);
        picture->setPos({country->x_cor, country->y_cor});
        // The tap test reads the image itself, so a shape that is faded out can still be chosen.
        picture->setAlpha(0);
        // The end of the list is the top; 0 is below the map.
        addChildAt(picture, liesAboveMap(*country) ? displayChildren().size() : 0);
        m_shapes.append({country, picture});
    }
}

void MapLayer::addOverMap(Bitmap *picture, QPointF pos)
{
    addChildAt(picture, displayChildren().indexOf(m_map) + 1);
    picture->setPos(pos);
}

void MapLayer::reveal()
{
    if (m_map && m_map->image().isNull())
        m_map->setImage(Images::getImage(m_mapKey));
    setVisible(true);
}

void MapLayer::highlight(quint32 countryId)
{
    for (const auto &[country, picture] : std::as_const(m_shapes))
        picture->setAlpha(country->id == countryId ? 1 : 0);
}

RefList<Country> MapLayer::countriesAt(QPointF point) const
{
    RefList<Country> chosen;
    const Bitmap *tapped = shapeAt(point);
    for (const auto &[country, picture] : m_shapes) {
        // The tapped shape matches itself, so a hit yields at least one country.
        if (tapped && rectOf(picture).center() == rectOf(tapped).center())
            chosen << country;
    }
    return chosen;
}

bool MapLayer::isShape(const DisplayObject *child) const
{
    return std::ranges::find(m_shapes, child, &CountryShape::picture) != m_shapes.end();
}

const Bitmap *MapLayer::shapeAt(QPointF point) const
{
    const Bitmap *around = nullptr;
    for (const DisplayObject *child : displayChildren() | std::views::reverse) {
        if (!isShape(child))
            continue;
        const auto *picture = static_cast<const Bitmap *>(child);
        if (!rectOf(picture).contains(point))
            continue;
        if (isDrawnAt(picture, point))
            return picture;
        // Kept only as the fallback, as a lower shape may still be drawn at the point.
        if (!around)
            around = picture;
    }
    return around;
}

void MapLayer::zoomBy(qreal change, QPointF pivot)
{
    const qreal zoom = scaleX() * change;
    // A step too far is refused, not shortened: 2.8 times 1.1 would be 3.08, so the zoom stays at
    // 2.8.
    if (change == 1 || zoom < LeastZoom || zoom >= ZoomLimit)
        return;
    // With the pivot at 100, the layer at 40 and a change of 1.5, the layer moves to 10, and what
    // lay under the pivot stays there.
    setPos(pivot + (pos() - pivot) * change);
    setZoom(zoom);
}

void MapLayer::reset(QPointF home)
{
    setPos(home);
    setZoom(1);
}

void MapLayer::setZoom(qreal zoom)
{
    if (zoom == scaleX())
        return;
    setScale(zoom);
    // A picture settles on its detail and on its whole pixels when it is sized.
    for (DisplayObject *child : displayChildren()) {
        if (auto *picture = dynamic_cast<Bitmap *>(child))
            picture->setSize(picture->bounds().size());
    }
}
