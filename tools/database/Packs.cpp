/*
 * Writes the benefits, the questions about them and the packs, and checks that the tables behind
 * them agree. An offer row lists the benefits for one or more countries, and a pack takes over the
 * list of the country that owns it. Since some countries show the packs of another, the last
 * checks compare their offers with the owner's. These checks run after the inserts, so a failure
 * ends the work with rows already written.
 */
#include "Steps.h"

namespace {

constexpr int MostBenefitsInPacks = 9; // the rows that the comparison screens hold
constexpr int FewestPacks = 3;         // the third is advised where no other is
constexpr int MostPacks = 5;
constexpr int FirstAdvancedPack = 49; // in Brazil

// The result refers to a row inside offers, so that table must outlive it. A country that no row
// names, or that two rows name, is a failure; this is what makes "the offer of a country" a single
// row.
const TableRow &offerOf(const Table &offers, const TableRow &country)
{
    const auto namesCountry = [&](const TableRow &row) {
        return words(row, "countries").contains(country.text("code"));
    };
    if (std::ranges::count_if(offers, namesCountry) != 1)
        country.fail("offers.tsv must name this country exactly once");
    return *std::ranges::find_if(offers, namesCountry);
}

void writeOffer(const Content &content, const TableRow &offer, const TableRow &country, Database &database)
{
    const Table benefits = content.benefits.findAll(offer, "benefits");
    // The limit concerns only countries with packs; the others may list more.
    if (hasPacks(country) && benefits.size() > MostBenefitsInPacks)
        offer.fail(QString("a country with packs has at most %1 benefits").arg(MostBenefitsInPacks));
    int position = 0;
    for (const TableRow &benefit : benefits) {
        // Positions start at 1 and follow the order of the words in the offer's cell.
        database.insert(
            "COUNTRYBENEFITS",
            {{"country_id", country.integer("id")}, {"benefit_id", benefit.integer("id")}, {"position", ++position}});
    }
    // Questions must be a subset of the offered benefits. The selector belongs to the benefit's
    // own row, so a wrong one is reported there and not at the offer.
    for (const TableRow &benefit : content.benefits.findAll(offer, "questions")) {
        if (!words(offer, "benefits").contains(benefit.text("key")))
            offer.fail(QString("'%1' is asked about, but is not among the benefits").arg(benefit.text("key")));
        database.insert("QUESTIONS",
                        {{"country_id", country.integer("id")},
                         {"benefit_id", benefit.integer("id")},
                         {"selector_type", integerBetween(benefit, "selector", 1, 4)},
                         {"value", 0}});
    }
}

/// The packs that are shown together must be neither too few nor too many.
void checkSets(const Content &content, const TableRow &country)
{
    QMap<QString, Table> sets;
    for (const TableRow &pack : content.packsOf(country)) {
        // In Brazil a pack with an id of 49 or more joins one common set, whatever its climate.
        // All other packs are grouped by their climate cell, and those with an empty one form a
        // set too.
        const bool isAdvanced = country.text("code") == "BR" && pack.integer("id") >= FirstAdvancedPack;
        sets[isAdvanced ? "advanced" : pack.text("climate")] << pack;
    }
    for (const Table &set : std::as_const(sets)) {
        // Three to five packs pass, two or six fail. A set comes into being with its first pack,
        // so first() has a row to give. A country without packs has no sets and passes.
        if (set.size() < FewestPacks || set.size() > MostPacks)
            set.first().fail(QString("a set holds from %1 to %2 packs").arg(FewestPacks).arg(MostPacks));
    }
}

/// Russia shows the packs of the house's climate.
void checkRussianClimates(const Content &content)
{
    const QHash<QString, QString> lenders{{"72", "70"}, {"74", "71"}};
    for (const TableRow &climate : content.climates) {
        // Climate 72 is served by the packs of 70, and 74 by those of 71. Packs under 72 itself
        // would not satisfy the check.
        const QString id = lenders.value(climate.text("id"), climate.text("id"));
        const auto isOffered = [&](const TableRow &pack) { return pack.text("climate") == id; };
        if (climate.text("country") == "RU" && std::ranges::none_of(content.packs, isOffered))
            climate.fail("packs.tsv has no packs for this climate");
    }
}

/// The comparison screens rely on every pack listing the same benefits, in the order of their table.
void writePackBenefits(const Content &content, const TableRow &pack, const QStringList &offered, Database &database)
{
    const TableRow &kind = content.packKinds.find(pack.text("kind"), pack);
    // The shared table is constant, so a copy is sorted. The ids are compared as numbers, which
    // puts 9 before 10.
    Table benefits(content.benefits.begin(), content.benefits.end());
    std::ranges::sort(benefits, {}, [](const TableRow &benefit) { return benefit.integer("id"); });
    for (const TableRow &benefit : std::as_const(benefits)) {
        // The offer only selects benefits here; its own order has no influence on the rows.
        if (!offered.contains(benefit.text("key")))
            continue;
        database.insert("PACKBENEFITS",
                        {{"pack_id", pack.integer("id")},
                         {"benefit_id", benefit.integer("id")},
                         {"value", integerBetween(kind, benefit.text("key"), 0, 2)},
                         {"weight", integerBetween(benefit, "weight", 1, 99)}});
    }
}

} // namespace

void writeBenefits(const Content &content, Database &database)
{
    for (const TableRow &benefit : content.benefits) {
        database.insert("BENEFITS",
                        {{"id", benefit.integer("id")},
                         {"name", benefit.text("name")},
                         {"experience", benefit.text("experience")},
                         {"app", benefit.text("app")}});
    }
    const Table offers = content.table("offers.tsv");
    // One offer may serve several countries, and each gets its own copy of the rows. That no
    // country has two offers is ensured by offerOf, which writePacks calls.
    for (const TableRow &offer : offers) {
        for (const TableRow &country : content.countries.findAll(offer, "countries"))
            writeOffer(content, offer, country, database);
    }
}

void writePacks(const Content &content, Database &database)
{
    const Table offers = content.table("offers.tsv");
    const KeyedTable descriptions = content.keyed("pack-descriptions.tsv", {"kind", "language"});
    // Counts the rows of packs.tsv, so moving a row there changes the value of the packs around
    // it.
    int rank = 0;
    for (const TableRow &pack : content.packs) {
        // An empty language gives an empty description, as for a pack without a second language. A
        // named one must have a row for the pack's kind, and English is demanded of every pack.
        const auto description = [&](const QString &language) {
            return language.isEmpty() ? ""
                                      : descriptions.find(pack.text("kind") + ' ' + language, pack).text("description");
        };
        const TableRow &country = content.countries.find(pack.text("country"), pack);
        const QString climate = pack.text("climate");
        database.insert("PACKS",
                        {{"id", pack.integer("id")},
                         {"name", content.packKinds.find(pack.text("kind"), pack).text("name")},
                         {"value", ++rank},
                         {"country_id", country.integer("id")},
                         {"nrv_region_id", climate.isEmpty() ? 0 : content.climates.find(climate, pack).integer("id")},
                         {"lang_id", content.languages.find(pack.text("language"), pack).integer("id")},
                         {"description_EN", description("EN")},
                         {"description_LANG", description(pack.text("language"))},
                         {"description_LANG2", description(pack.text("second-language"))}});
        // The benefits come from the offer of the country that owns the pack, even if others show
        // it too.
        writePackBenefits(content, pack, words(offerOf(offers, country), "benefits"), database);
    }

    checkRussianClimates(content);
    for (const TableRow &country : content.countries) {
        const TableRow &offer = offerOf(offers, country);
        checkSets(content, country);
        for (const TableRow &pack : content.packsOf(country)) {
            const TableRow &owner = content.countries.find(pack.text("country"), pack);
            // PACKBENEFITS is written once for each pack, from its owner's offer, so a borrower
            // such as LU must offer what BE does. The lists are compared word by word: the same
            // benefits in another order fail as well.
            if (words(offer, "benefits") != words(offerOf(offers, owner), "benefits"))
                offer.fail("countries that share packs need the same benefits");
        }
    }
}
