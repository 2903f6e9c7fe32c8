/*
 * Picks one product for all façades from parallel lists of candidates. pick() builds a house for
 * each index with houseWith(), rates it by its relative gain over the first house's present
 * values, and keeps the most powerful one whose gain lies in the band that boundsOf() and
 * isInBand() give for the summer level. When no house lies in the band, an early one in the list
 * serves as fallback.
 */
#include "mobile/app/model/Candidates.h"

#include <QStringList>

namespace {

constexpr double Excluded = 999999; // as a ratio: above every bound

// The codes that a performance level rules out.
const QStringList TripleGlazings{"TGUQRMXR7",       "TGUQRMZOLT",       "TGUQRMVEKTA",
                                 "TGUQRMXR7_argon", "TGUQRMZOLT_argon", "TGUQRMVEKTA_argon"};
const QStringList DoubleGlazings{"DGUQRMXR7",       "DGUQRMZOLT",       "DGUQRMVEKTA",       "DGUQRMMURQ",
                                 "DGUQRMXR7_argon", "DGUQRMZOLT_argon", "DGUQRMVEKTA_argon", "DGUQRMMURQZOLT_argon"};

/// The ratios up to `low` belong to the low summer level, those above `high` to the high one.
struct Bounds
{
    double low;
    double high;
};

Bounds boundsOf(const CandidateChoice &choice)
{
    if (choice.bySash)
        return {0.25, 1};
    if (choice.futurWindows == FuturWindows::Basic)
        return choice.airco ? Bounds{0.3, 0.4} : Bounds{0.4, 0.6};
    return choice.airco ? Bounds{0.3, 0.45} : Bounds{0.5, 0.7};
}

bool isInBand(double ratio, Bounds bounds, quint32 summerLevel)
{
    switch (summerLevel) {
    case SummerLevel::Low:
        return ratio <= bounds.low;
    case SummerLevel::Medium:
        return bounds.low < ratio && ratio <= bounds.high;
    case SummerLevel::High:
        return ratio > bounds.high;
    default:
        return false;
    }
}

/// The house with the product at `index`; none when a façade with windows lacks that product.
std::optional<PerFacade<Result>> houseWith(const CandidateChoice &choice, Facade::Index lead, qsizetype index)
{
    PerFacade<Result> house;
    for (const Facade::Index facade : Facade::All) {
        const QList<Result> &list = choice.candidates[facade];
        if (choice.hasWindows[facade] && index >= list.size())
            return {};
        // Only a façade without windows can run past its list here; it gets its first candidate,
        // or an empty result when it has none.
        house[facade] = list.value(index, list.value(0));
    }
    if (!choice.hasWindows[Facade::North])
        house[Facade::North] = house[lead].nullified();
    return house;
}

} // namespace

std::optional<PerFacade<Result>> CandidateChoice::pick() const
{
    // The first façade with windows sets how many products are tried; without any windows it is
    // north.
    const auto firstWithWindows = std::ranges::find(hasWindows, true);
    const auto lead = Facade::Index(firstWithWindows != hasWindows.end() ? firstWithWindows - hasWindows.begin() : 0);
    QList<PerFacade<Result>> houses;
    for (qsizetype i = 0; i < candidates[lead].size(); ++i) {
        if (const auto house = houseWith(*this, lead, i))
            houses << *house;
    }

    const bool byEnergy = airco || bySash;
    const auto ratioOf = [&](const PerFacade<Result> &house) {
        if (byEnergy && (highPerformance ? DoubleGlazings : TripleGlazings).contains(house[Facade::North].url))
            return Excluded;
        double base = 0;
        double proposed = 0;
        for (const Facade::Index facade : Facade::All) {
            const Result &basic = houses.first()[facade];
            base += byEnergy ? basic.heating : basic.summer_comfort;
            proposed += byEnergy ? house[facade].nrv_heating : house[facade].summer_comfort_nrv;
        }
        // The share saved of the base. A base of 40 and a proposed sum of 26 give (10 - 6.5) / 10
        // = 0.35, which is medium with air conditioning and low without, unless the choice is by
        // sash.
        return (base / 4 - proposed / 4) / (base / 4);
    };

    std::optional<PerFacade<Result>> best;
    std::optional<PerFacade<Result>> fallback;
    bool anyInBand = false;
    for (const PerFacade<Result> &house : std::as_const(houses)) {
        const double ratio = ratioOf(house);
        // By sash, an excluded product may not even be the fallback; otherwise the first house is.
        if (!fallback && (!bySash || ratio != Excluded))
            fallback = house;
        if (!isInBand(ratio, boundsOf(*this), summerLevel))
            continue;
        anyInBand = true;
        // Strictly greater, so the earlier of two equally powerful houses stays.
        if (house[Facade::North].power > (best ? (*best)[Facade::North].power : 0))
            best = house;
    }
    // Once a house lies in the band the fallback no longer counts, even if none there has a power
    // above 0.
    return anyInBand ? best : fallback;
}
