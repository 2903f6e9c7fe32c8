/*
 * Fills the tables of countries, house types and heating from the content tables, and stops at the
 * first row that breaks a rule. Each writer takes the numeric ids from the country rows, so the
 * text tables can refer to countries by code. Rules within one row are checked before that row is
 * inserted. Whether each country that needs rows in another table has them can only be known once
 * that table has been gone through, so those checks come last.
 */
#include "Steps.h"

namespace {

const QMap<QString, QString> OptionColumns{
    {"performance", "hasTripleDoubleOption"},
    {"equal-glass", "hasAllGlassEqualOption"},
    {"house-types", "hasHouseTypeOption"},
    {"airco", "hasAircoOption"},
};
const QStringList HeatingTypes{"electric", "gas", "oil"}; // in the order of their ids
// These countries may lack rows in heating.tsv; writeHeating demands all three heating types from
// the others.
const QStringList BorrowersOfPrices{"LU", "WA", "SC", "IR"};
constexpr int LargestArea = 300; // m², where the area slider ends

// Gives 0 for a country without packs. Otherwise the first pack marked "yes" wins, in the order of
// packs.tsv, and borrowed packs count as the country's own. A country with packs but no marked one
// is a failure.
int advisedPack(const Content &content, const TableRow &country)
{
    if (!hasPacks(country))
        return 0;
    for (const TableRow &pack : content.packsOf(country)) {
        if (oneOf(pack, "advised", {"", "yes"}) == "yes")
            return pack.integer("id");
    }
    country.fail("packs.tsv advises no pack for this country");
}

Database::Values options(const TableRow &country)
{
    // The loop that sets the flags goes through the known options only, so a misspelt one would
    // pass unnoticed without this check.
    for (const QString &option : words(country, "options")) {
        if (!OptionColumns.contains(option))
            country.fail(QString("there is no option '%1'").arg(option));
    }
    Database::Values flags;
    // Every column gets a value, 1 if the country names the option and 0 if not.
    for (const auto [option, column] : OptionColumns.asKeyValueRange())
        flags[column] = int(hasOption(country, option));
    return flags;
}

Database::Values mapPosition(const Content &content, const TableRow &country)
{
    for (const TableRow &shape : content.mapPositions) {
        if (shape.text("code") == country.text("code"))
            return {{"x", shape.number("x")}, {"y", shape.number("y")}};
    }
    // A country without a shape on a map is no failure; it gets the position 0, 0.
    return {{"x", 0}, {"y", 0}};
}

} // namespace

void writeCountries(const Content &content, Database &database)
{
    const KeyedTable simulator = content.keyed("simulator.tsv", {"id"});
    for (const TableRow &country : content.countries) {
        // The glazings keep the order of the words in the cell, which decides which one becomes
        // dbSolution1, 2 or 3. The same glazing twice is refused by findAll.
        const Table glazings = simulator.findAll(country, "simulator");
        if (glazings.size() != 3)
            country.fail("the simulator needs three glazings");
        if (!country.text("money").contains('*'))
            country.fail("money needs a * for the amount");

        Database::Values values{
            {"id", country.integer("id")},
            {"name", country.text("name")},
            {"_name", sortKey(country.text("name"))},
            {"country_code", country.text("code")},
            {"type", integerBetween(country, "type", 1, 4)},
            {"valuta", country.text("money")},
            {"conversion", positiveNumber(country, "factor")},
            {"pack_id", advisedPack(content, country)},
            {"dbSolution1", glazings[0].integer("id")},
            {"dbSolution2", glazings[1].integer("id")},
            {"dbSolution3", glazings[2].integer("id")},
            {"isRatr", int(oneOf(country, "rating", {"rw", "ratr"}) == "ratr")},
        };
        values.insert(options(country));
        values.insert(mapPosition(content, country));
        database.insert("COUNTRIES", values);
    }
}

void writeHouseTypes(const Content &content, Database &database)
{
    // Collects the codes that get at least one house type, for the check after the loop.
    QStringList served;
    for (const TableRow &type : content.table("house-types.tsv")) {
        for (const TableRow &country : content.countries.findAll(type, "countries")) {
            served << country.text("code");
            database.insert("HOUSE_TYPES",
                            {{"name", type.text("name")},
                             {"size", integerBetween(type, "size", 1, LargestArea)},
                             {"country_id", country.integer("id")}});
        }
    }
    for (const TableRow &country : content.countries) {
        // A country that offers the choice of a house type must have something to choose from.
        // Rows for a country without the option are accepted.
        if (hasOption(country, "house-types") && !served.contains(country.text("code")))
            country.fail("house-types.tsv has no row for this country");
    }
}

void writeHeating(const Content &content, Database &database)
{
    const KeyedTable heating = content.keyed("heating.tsv", {"country", "heating"});
    const double coolerEfficiency =
        positiveNumber(content.keyed("house.tsv", {"name"}).required("cooler-efficiency"), "value");
    for (const TableRow &row : heating) {
        const TableRow &country = content.countries.find(row.text("country"), row);
        // The position in the list plus 1 is the id: electric is 1, gas 2 and oil 3. Reordering
        // the list would change the ids. oneOf has refused other words by then, so indexOf finds
        // the type.
        database.insert("HEATING_SETTINGS_COUNTRY",
                        {{"heating_id", HeatingTypes.indexOf(oneOf(row, "heating", HeatingTypes)) + 1},
                         {"country_id", country.integer("id")},
                         {"price", positiveNumber(row, "price")},
                         {"emmission", positiveNumber(row, "co2")},
                         {"conversion", positiveNumber(row, "unit")},
                         {"heating_yield", 1 / positiveNumber(row, "efficiency")},
                         {"cooling_yield", 1 / coolerEfficiency},
                         {"price_coefficient", positiveNumber(row, "growth")}});
    }
    for (const TableRow &country : content.countries) {
        if (BorrowersOfPrices.contains(country.text("code")))
            continue;
        for (const QString &type : HeatingTypes)
            heating.find(country.text("code") + ' ' + type, country);
    }
}
