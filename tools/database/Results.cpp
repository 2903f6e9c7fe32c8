/*
 * Fills RESULTS with the figures for each climate, façade and window size. writeResults runs
 * through these and hands each combination to a FacadeWriter, which picks one of three kinds of
 * rows by the country's packs and type. Each row starts from present(), the figures of single and
 * double glazing, and gains product columns through proposal(), where a Slot says which columns to
 * fill. The figures come from the house's performance behind the given exposure.
 */
#include "HeatBalance.h"
#include "Steps.h"

#include <cmath>

namespace {

// Counts the orientations in writeResults and also divides Brazil's comfort figure, so the two
// stay in step.
constexpr int Facades = 4;
constexpr int FutureWindowsChoices = 4;

/// The columns of RESULTS that hold one proposed glazing.
struct Slot
{
    const char *product;
    const char *heating;
    const char *comfort;
    // The product column alone decides. First and HighPerformance share a slot although their
    // comfort columns differ.
    bool sharesWith(const Slot &other) const { return qstrcmp(product, other.product) == 0; }
};
constexpr Slot First{"product_id", "nrv_heating", "summer_comfort_nrv_dgutgu"};
constexpr Slot Second{"product_id_2", "nrv_heating_2", "summer_comfort_nrv_dgu"};
constexpr Slot Third{"product_id_3", "nrv_heating_3", "summer_comfort_nrv_3"};
// With the performance option the application pairs the comfort columns the other way round.
constexpr Slot HighPerformance{First.product, First.heating, Second.comfort};
constexpr Slot LowPerformance{Second.product, Second.heating, First.comfort};

// Rounds to two decimals, halves away from zero: 41.237 becomes 4123.7, then 4124, then 41.24.
double hundredths(double value)
{
    return std::round(value * 100) / 100;
}

/// Writes the rows of one window size on one façade in one climate, in the way that its country's type asks for.
class FacadeWriter
{
public:
    // writeResults fills these members by position, so their order matters: orientation and size
    // are both int and would swap without an error. The references must outlive the writer, which
    // there lives for a single call of write().
    const Content &content;
    const KeyedTable &ranges;
    const House &house;
    const TableRow &climate;
    const TableRow &country;
    const Exposure &exposure;
    // Both count from 1. The size picks a glass area of the house at index size - 1.
    int orientation;
    int size;
    Database &database;

    void write() const
    {
        // Packs are asked for first, so a country with packs gets pack rows whatever its type.
        if (hasPacks(country))
            writePacks();
        else if (country.integer("type") == 2)
            writeCandidates();
        else
            writeLevels();
    }

private:
    Performance with(Glazing glazing) const { return house.performance(exposure, house.glassAreas[size - 1], glazing); }

    Performance with(const TableRow &product) const
    {
        // Together with positiveNumber below, this holds g above 0 and at most 1.
        if (product.number("g") > 1)
            product.fail("g must be at most 1");
        return with(Glazing{positiveNumber(product, "u"), positiveNumber(product, "g")});
    }

    /// In the hot countries without packs, the heating columns carry the need for cooling.
    double energy(const Performance &performance) const
    {
        // KO is of type 2 too, but keeps its heating figures in these columns.
        const bool isHot = country.integer("type") == 2 && country.text("code") != "KO";
        return hundredths(isHot ? performance.cooling : performance.heating);
    }

    /// Brazil shows the difference between the sums of the four façades, so there each holds its share of the gain.
    int comfort(const Performance &performance) const
    {
        if (country.text("code") != "BR")
            return qRound(performance.overheating);
        // If single glazing overheats by 400 and this glazing by 100, the gain is 0.75 and the
        // façade's share is 75 / 4, rounded to 19. A glazing that does worse than the single one
        // counts as 0, not as a negative share.
        const double gain = 1 - performance.overheating / with(house.singleGlazing).overheating;
        return qRound(100 * std::max(gain, 0.0) / Facades);
    }

    // The columns that do not depend on a proposed product. The cooling columns hold cooling in
    // every country, whereas energy() may put it into the heating columns as well.
    Database::Values present() const
    {
        const Performance single = with(house.singleGlazing);
        const Performance twofold = with(house.doubleGlazing);
        return {
            {"nrv_region_id", climate.integer("id")},
            {"orientation_id", orientation},
            {"size_id", size},
            {"sgu_heating", energy(single)},
            {"dgu_heating", energy(twofold)},
            {"sgu_cooling", hundredths(single.cooling)},
            {"dgu_cooling", hundredths(twofold.cooling)},
            {"summer_comfort_sgu", comfort(single)},
            {"summer_comfort_dgu", comfort(twofold)},
        };
    }

    Database::Values proposal(const Slot &slot, const TableRow &product) const
    {
        const Performance performance = with(product);
        return {{slot.product, product.integer("id")},
                {slot.heating, energy(performance)},
                {slot.comfort, comfort(performance)}};
    }

    // Parts are merged into one row, so two proposals in the same call need slots with different
    // columns.
    void insert(std::initializer_list<Database::Values> parts) const
    {
        Database::Values row = present();
        for (const Database::Values &part : parts)
            row.insert(part);
        database.insert("RESULTS", row);
    }

    // Never returns an empty table, which suitable() relies on.
    Table productsOf(const TableRow &row) const
    {
        Table products = content.products.findAll(row, "products");
        if (products.isEmpty())
            row.fail("no products are named");
        return products;
    }

    /// The first product that keeps the summer sun within the limit of the level; failing that, the last.
    TableRow suitable(const Table &products, int level) const
    {
        // The limit itself still counts as enough.
        const auto isEnough = [&](const TableRow &product) {
            return with(product).summerSun <= house.sunLimits[level - 1];
        };
        // The search ends before the last product, so that one is returned untested when no
        // earlier one fits. With summer suns of 300, 250 and 200, a limit of 260 gives the second
        // product and a limit of 150 the third. The order of the products in the source therefore
        // matters, and an empty table would break end() - 1.
        return *std::find_if(products.begin(), products.end() - 1, isEnough);
    }

    /// Three products whose powers are the levels of the equal-glass choice.
    Table ladder(const QString &name) const
    {
        const TableRow &range = ranges.find(name, country);
        Table products = productsOf(range);
        // A different number of products fails as well as a different order. This is what lets
        // writeLevels take index 1 for power 2 and index 2 for power 3.
        if (!std::ranges::equal(products, std::array{1, 2, 3}, {}, [](auto &each) { return each.integer("power"); }))
            range.fail("this range needs three products, of power 1, 2 and 3");
        return products;
    }

    void writeLevels() const
    {
        const int id = climate.integer("id");
        // In these climates the triple glazings are the usual range and the choice per façade goes
        // to the first slot; elsewhere it is the double glazings and the second slot.
        const bool isCold = (id >= 44 && id <= 47) || (id >= 51 && id <= 54);
        const Table doubles = ladder("double");
        const Table triples = ladder("triple");
        const Table &usual = isCold ? triples : doubles;
        const Slot perFacade = isCold ? First : Second;
        // Must differ from perFacade where equal-glass is on. Climate 10 has Second per façade and
        // First here, and climate 52 has them reversed. Climate 45 would have First twice, and
        // climate 55 Second twice, so the check below refuses both.
        const Slot equalGlass = id > 50 ? Second : First;

        for (int level = 1; level <= std::ssize(house.sunLimits); ++level) {
            const Database::Values key{{"summer_id", level}, {"winter_id", 1}};
            if (hasOption(country, "equal-glass")) {
                if (equalGlass.sharesWith(perFacade) || hasOption(country, "performance"))
                    climate.fail("equal-glass needs the ids 1 to 43 or 48 to 54, and no performance option");
                // Only the first proposal follows the level. The glazings of power 2 and 3 are the
                // same in each level's row.
                insert({key, proposal(perFacade, suitable(usual, level)), proposal(equalGlass, usual[1]),
                        proposal(Third, usual[2])});
            } else if (hasOption(country, "performance")) {
                // Both ranges are proposed side by side whether the climate is cold or not: triple
                // in the first product column, double in the second.
                insert({key, proposal(HighPerformance, suitable(triples, level)),
                        proposal(LowPerformance, suitable(doubles, level))});
            } else {
                insert({key, proposal(perFacade, suitable(usual, level))});
            }
        }
    }

    // Each product of a range gets a row of its own, and the number of the choice goes into the
    // color column. BR, for instance, reads the ranges "BR 1" to "BR 4".
    void writeCandidates() const
    {
        const auto writeRange = [&](const QString &name, int futureWindows) {
            for (const TableRow &product : productsOf(ranges.find(name, country)))
                insert({{{"color", futureWindows}}, proposal(First, product)});
        };
        const QString code = country.text("code");
        if (code == "KO" || code == "EG") // they have no choice of future windows
            return writeRange(code, 1);
        for (int choice = 1; choice <= FutureWindowsChoices; ++choice)
            writeRange(QString("%1 %2").arg(code).arg(choice), choice);
    }

    void writePacks() const
    {
        for (const TableRow &pack : content.packsOf(country)) {
            const TableRow &kind = content.packKinds.find(pack.text("kind"), pack);
            const Table products = productsOf(kind);
            if (country.integer("type") == 4 && products.size() > 1)
                pack.fail("a type 4 country takes only kinds with one product");
            // The level belongs to the kind of pack, so each pack yields one row with one product.
            // Where the kind has a single product, suitable() returns it whatever the level.
            const TableRow product = suitable(products, integerBetween(kind, "level", 1, 3));
            insert({{{"pack", pack.integer("id")}, {"nrv_cooling", hundredths(with(product).cooling)}},
                    proposal(First, product)});
        }
    }
};

} // namespace

void writeResults(const Content &content, Database &database)
{
    // Built once and kept here for the whole run, as each FacadeWriter only refers to them.
    const KeyedTable ranges = content.keyed("ranges.tsv", {"name"});
    const House house(content.keyed("house.tsv", {"name"}));
    for (const TableRow &climate : content.climates) {
        const TableRow &country = content.countries.find(climate.text("country"), climate);
        for (int orientation = 1; orientation <= Facades; ++orientation) {
            // Orientations 1 to 4 become bearings of 0, 90, 180 and 270 degrees. One exposure
            // serves all window sizes of the façade.
            const Exposure exposure(climate, 90 * (orientation - 1));
            for (int size = 1; size <= std::ssize(house.glassAreas); ++size)
                FacadeWriter{content, ranges, house, climate, country, exposure, orientation, size, database}.write();
        }
    }
}
