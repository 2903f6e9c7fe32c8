/*
 * Answers geocoding and distance queries in XML from a table of cities. Both go through nearestTo,
 * which scans the whole list and returns a null city when nothing matches or the position is not
 * valid. The list is read at first use and then kept unchanged, which keeps the returned pointers
 * valid.
 */
#include "standins/Maps.h"

#include "common/Table.h"

#include <QGeoCoordinate>

namespace {

constexpr double FarthestMetres = 250'000;

struct City
{
    QString country;
    QString region;
    QString name;
    QGeoCoordinate position;
};

const QList<City> &cities()
{
    static const QList<City> all = [] {
        QList<City> list;
        for (const TableRow &row : readTable(STANDINS_DIR "/cities.tsv")) {
            list.append({row.text("country"), row.text("region"), row.text("city"),
                         QGeoCoordinate(row.number("latitude"), row.number("longitude"))});
        }
        return list;
    }();
    return all;
}

struct Nearest
{
    const City *city = nullptr;
    double metres = 0;
};

/// Among the cities of that name, or among all.
Nearest nearestTo(const QString &position, const std::optional<QString> &name = {})
{
    const QStringList degrees = position.split(',');
    // Splitting gives at least one part even for an empty text, so first and last exist before the
    // count is checked.
    const QGeoCoordinate from(degrees.first().toDouble(), degrees.last().toDouble());
    Nearest nearest;
    if (degrees.size() != 2 || !from.isValid())
        return nearest;
    for (const City &city : cities()) {
        const double metres = from.distanceTo(city.position);
        // Without a name the city is compared with itself, which lets it through. On equal
        // distances the earlier row wins.
        if (city.name == name.value_or(city.name) && (!nearest.city || metres < nearest.metres))
            nearest = {&city, metres};
    }
    return nearest;
}

// The content goes in unescaped because it may be nested elements; plain text with special
// characters must be escaped beforehand, as component does.
QString element(const QString &name, const QString &content)
{
    return '<' + name + '>' + content + "</" + name + '>';
}

QString component(const QString &type, const QString &code)
{
    return element("address_component", element("short_name", code.toHtmlEscaped()) + element("type", type));
}

QByteArray document(const QString &root, const QString &content)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>)" + element(root, content).toUtf8();
}

} // namespace

QByteArray Maps::geocode(const QString &position)
{
    const auto [city, metres] = nearestTo(position);
    // The null test comes first, since an invalid position leaves `metres` at 0, well within the
    // limit.
    if (!city || metres > FarthestMetres)
        return document("GeocodeResponse", element("status", "ZERO_RESULTS"));
    const QString address = component("locality", city->name) + component("administrative_area_level_1", city->region)
        + component("country", city->country);
    return document("GeocodeResponse", element("status", "OK") + element("result", address));
}

QByteArray Maps::distance(const QString &origin, const QString &position)
{
    // Drops what follows the last comma and looks for the rest as a city name: "Paris, France"
    // gives "Paris". An origin without a comma gives an empty name. No distance limit applies
    // here.
    const auto [city, metres] = nearestTo(position, origin.section(',', 0, -2));
    const QString found =
        element("status", "OK") + element("distance", element("value", QString::number(qRound(metres))));
    return document("DistanceMatrixResponse",
                    element("row", element("element", city ? found : element("status", "NOT_FOUND"))));
}
