/*
 * Writes the climates, regions and cities, which hang together by id: a city names its region, and
 * a region its climate and its country. Climates go in first, then each region followed by its
 * cities. At the end, a country left without any region is a failure.
 */
#include "Steps.h"

namespace {

// Leaves room for 99 cities in each region: region 12 has the ids 1201 to 1299, and 1300 is the
// base of region 13. Changing it renumbers the cities.
constexpr int CityIdsPerRegion = 100;

void writeClimates(const Content &content, Database &database)
{
    for (const TableRow &climate : content.climates) {
        const QList<double> sizes = numbers(climate, "sizes", 4);
        // Only the whole numbers from 0 to 4 pass; 2.5 is refused although it lies between them.
        if (!std::ranges::all_of(sizes, [](double size) { return QList<double>{0, 1, 2, 3, 4}.contains(size); }))
            climate.fail("a window size must be from 0 to 4");
        database.insert("NRV_REGIONS",
                        {{"id", climate.integer("id")},
                         {"n_size", sizes[0]},
                         {"e_size", sizes[1]},
                         {"s_size", sizes[2]},
                         {"w_size", sizes[3]},
                         {"s_id", integerBetween(climate, "level", 1, 3)}});
    }
}

void writeCities(const TableRow &region, Database &database)
{
    // A doubled or trailing comma yields no empty city.
    const QStringList cities = region.text("cities").split(',', Qt::SkipEmptyParts);
    if (cities.isEmpty() || cities.size() >= CityIdsPerRegion)
        region.fail(QString("a region has from 1 to %1 cities").arg(CityIdsPerRegion - 1));
    // The id is raised before its use, so the first city gets the base plus 1. Inserting a city in
    // the middle of the cell shifts the ids of those after it.
    int id = region.integer("id") * CityIdsPerRegion;
    for (const QString &city : cities) {
        database.insert("CITIES",
                        {{"id", ++id},
                         {"name", city.trimmed()},
                         {"_name", sortKey(city.trimmed())},
                         {"region_id", region.integer("id")}});
    }
}

} // namespace

void writePlaces(const Content &content, Database &database)
{
    writeClimates(content, database);

    QStringList served;
    // Two countries may use the same region code, since the key includes the country, but the ids
    // must differ across the whole table, as the city ids are built on them.
    for (const TableRow &region : content.keyed("regions.tsv", {"country", "code"}).withIds()) {
        const TableRow &country = content.countries.find(region.text("country"), region);
        const TableRow &climate = content.climates.find(region.text("climate"), region);
        if (climate.text("country") != country.text("code")) // its results follow the rules of its own country
            region.fail("the climate belongs to another country");
        served << country.text("code");
        database.insert("REGIONS",
                        {{"id", region.integer("id")},
                         {"name", region.text("name")},
                         {"_name", sortKey(region.text("name"))},
                         {"region_code", region.text("code")},
                         {"nrv_region_id", climate.integer("id")},
                         {"country_id", country.integer("id")}});
        writeCities(region, database);
    }
    for (const TableRow &country : content.countries) {
        if (!served.contains(country.text("code")))
            country.fail("regions.tsv has no row for this country");
    }
}
