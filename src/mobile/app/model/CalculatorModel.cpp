/*
 * Turns the chosen location, windows and options into a glazing proposal for each façade and the
 * savings of the house. calculate() clears the former results and picks a road by the country's
 * type; each road has askEachFacade() query the database and makes proposals from the answers.
 * finish() stores these, asks for the heating settings and, when nothing is lacking, computes the
 * figures and emits calculated(). The queries carry the context of m_chain, which calculate()
 * renews first, so that late answers to an earlier calculation are dropped.
 */
#include "mobile/app/model/CalculatorModel.h"

#include "mobile/app/factory/VOFactory.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/Candidates.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/model/PacksModel.h"
#include "platform/base/Logging.h"

namespace {

using App = ApplicationModel;

// Expects one answer per façade, in façade order, as askEachFacade() gives them: transform()
// writes into the fixed places of PerFacade without checking the count.
PerFacade<Ref<Result>> firstRows(const QList<Rows> &answers)
{
    PerFacade<Ref<Result>> proposals;
    std::ranges::transform(answers, proposals.begin(), VOFactory::objectToResult);
    return proposals;
}

// A façade without a proposal holds null, so this must be true before the proposals are
// dereferenced.
bool isComplete(const PerFacade<Ref<Result>> &proposals)
{
    return std::ranges::count(proposals, nullptr) == 0;
}

/// A calculation that ends without figures leaves the screen where it is, and says why here.
void giveUp(const QString &cause)
{
    qCWarning(lcApp).noquote() << "No figures:" << cause;
}

QString whereTheHouseIs()
{
    const Ref<Region> region = App::currentRegion();
    return QString("in region %1 of country %2").arg(region ? region->id : 0).arg(App::countryId());
}

/// Names the façades that have no proposal.
QString missing(const PerFacade<Ref<Result>> &proposals)
{
    // Indexed by Facade::Index, so the order must stay the same as there.
    static const char *const names[] = {"north", "east", "south", "west"};
    QStringList facades;
    for (const Facade::Index facade : Facade::All) {
        if (!proposals[facade])
            facades << names[facade];
    }
    return QString("the database proposes no glazing for the %1 %2 %3")
        .arg(facades.join(", "), facades.size() == 1 ? "façade" : "façades", whereTheHouseIs());
}

/// The level of the one glazing that does for every façade; 0 when the proposals can stay.
quint32 equalGlassLevelFor(const PerFacade<Ref<Result>> &proposals)
{
    // The highest power decides. Powers 1, 2, 1, 1 give level 2 and 4, 1, 1, 1 give level 3; four
    // times 1 gives 0, which spares a second round of queries.
    const auto any = [&](quint32 power) { return std::ranges::count(proposals, power, &Result::power) > 0; };
    return any(4) || any(3) ? 3 : any(2) ? 2 : 0;
}

/// Where north stands for the whole house, it must name the product even when it has no windows.
void nameProductOnNorth(PerFacade<Ref<Result>> &proposals)
{
    // Dereferences the proposals, so the caller must have checked isComplete(). When north has a
    // name itself, or no façade has one, nothing changes; when only south has one, north gets a
    // nullified copy and south keeps its own result.
    const auto named = std::ranges::find_if(proposals, [](const Ref<Result> &each) { return !each->name.isEmpty(); });
    if (named != proposals.begin() && named != proposals.end())
        proposals[Facade::North] = std::make_shared<Result>((*named)->nullified());
}

} // namespace

void CalculatorModel::calculate()
{
    // Comes before the early return, so that losing the location also stops the calculation under
    // way.
    m_chain.renew();
    m_results = {};
    m_heatingSettings = nullptr;

    const Ref<Country> country = App::currentCountry();
    if (!country || !App::currentRegion())
        return; // while the location is being chosen
    if (country->type == CountryType::Detailed)
        takeDetailedRoad();
    else if (country->type == CountryType::Candidates)
        CountryRules(*country).takesProductFromAnswers() ? takeFixedTableRoad() : takeCandidateRoad();
    else if (country->type == CountryType::Packs || country->type == CountryType::HousePacks)
        takePackRoad();
    else
        giveUp(QString("country %1 has the type %2, which no calculation knows").arg(country->id).arg(country->type));
}

// Calls itself from each answer with soFar one longer, so the size of soFar is also the index of
// the next façade. With two answers in, façade 2 is asked under the key 3, as the keys count from
// 1. Asking one after the other keeps the answers in façade order.
void CalculatorModel::askEachFacade(const FacadeQuery &query, const std::function<void(const Answers &)> &then,
                                    const Answers &soFar)
{
    if (soFar.size() == std::ssize(Facade::All))
        return then(soFar);
    const Ref<Region> region = App::currentRegion();
    // The region is read anew for each façade; when it is gone, the chain ends without calling
    // then().
    if (!region)
        return;
    const auto facade = Facade::Index(soFar.size());
    // Captures copies, because the answer can come after this call has returned.
    const auto next = [=, this](const Rows &rows) { askEachFacade(query, then, soFar + Answers{rows}); };
    query({m_chain.context(), next}, {region->nrv_region_id, quint32(facade) + 1, App::currentSize(facade)});
}

// Runs one round or two. The round at level 0 finds what each façade needs by itself; if all glass
// is to be equal and equalGlassLevelFor() names a level, a second round asks again at that level.
// There equalGlassLevel is no longer 0, so wantsEqualGlass is false and the road ends in finish().
void CalculatorModel::takeDetailedRoad(quint32 equalGlassLevel)
{
    // Read once per round and copied into the query, so that its four façades are asked with the
    // same options.
    const DataModel::DetailedOptions options{
        .summerLevel = App::currentSummerValue(),
        .winterLevel = App::currentWinterValue(),
        .windowType = App::currentWindowType(),
        .hasPerformanceOption = App::currentCountry()->hasTripleDoubleOption,
        .highPerformance = App::currentTripleDouble(),
        .equalGlassLevel = equalGlassLevel,
    };
    const bool wantsEqualGlass =
        equalGlassLevel == 0 && App::currentCountry()->hasAllGlassEqualOption && App::currentAllGlassEqual();

    askEachFacade(
        [options](const auto &reply, const auto &facade) { DataModel::db()->getResult(reply, facade, options); },
        [this, wantsEqualGlass](const Answers &answers) {
            const Proposals proposals = firstRows(answers);
            if (wantsEqualGlass && !isComplete(proposals)) {
                m_results = proposals; // one glazing for the whole house needs a proposal for every façade
                return giveUp(missing(proposals));
            }
            const quint32 level = wantsEqualGlass ? equalGlassLevelFor(proposals) : 0;
            level != 0 ? takeDetailedRoad(level) : finish(proposals);
        });
}

void CalculatorModel::takePackRoad()
{
    const auto query = [](const auto &reply, const auto &facade) {
        DataModel::db()->getPackResult(reply, facade, App::currentPack(), App::currentWindowType());
    };
    askEachFacade(query, [this](const Answers &answers) {
        Proposals proposals = firstRows(answers);
        // nameProductOnNorth() needs all four proposals; an incomplete set goes on to finish(),
        // which reports the gaps.
        if (App::currentCountry()->type == CountryType::HousePacks && isComplete(proposals))
            nameProductOnNorth(proposals);
        finish(proposals);
    });
}

void CalculatorModel::takeFixedTableRoad()
{
    const auto query = [](const auto &reply, const auto &facade) {
        DataModel::db()->getEgyptResult(reply, facade, PacksModel::egyptColor(), PacksModel::egyptComfort(),
                                        PacksModel::egyptLightTransmission());
    };
    askEachFacade(query, [this](const Answers &answers) { finish(firstRows(answers)); });
}

// Here every row of an answer counts: its place in the list identifies the product across the
// façades, so the order of the rows must be kept. CandidateChoice::pick() then takes one product
// for the whole house.
void CalculatorModel::takeCandidateRoad()
{
    const auto query = [](const auto &reply, const auto &facade) {
        DataModel::db()->getNonEUResult(reply, facade, App::currentFuturWindows());
    };
    askEachFacade(query, [this](const Answers &answers) {
        CandidateChoice choice{
            .bySash = countryRules().choosesFutureSash(),
            .airco = App::currentAirco(),
            .highPerformance = App::currentTripleDouble(),
            .futurWindows = App::currentFuturWindows(),
            .summerLevel = App::currentSummerValue(),
        };
        for (const Facade::Index facade : Facade::All) {
            choice.hasWindows[facade] = App::currentSize(facade) != WindowSizeCode::None;
            for (const Row &row : answers[facade])
                choice.candidates[facade] << VOFactory::objectToSingleResult(row);
        }
        // Stay null when nothing is picked, and finish() then reports all four façades as missing.
        Proposals proposals;
        if (const auto picked = choice.pick())
            std::ranges::transform(*picked, proposals.begin(),
                                   [](const Result &each) { return std::make_shared<Result>(each); });
        finish(proposals);
    });
}

// Stores the proposals before it asks for the heating settings, even when some are null, so
// result() can already show those found. Completeness is checked only once the settings are in, so
// heatingSettings() is filled in either case.
void CalculatorModel::finish(const Proposals &proposals)
{
    m_results = proposals;
    const auto savingsStep = [this](const Rows &rows) {
        m_heatingSettings = VOFactory::objectToHeatingSettings(rows);
        if (!isComplete(m_results))
            return giveUp(missing(m_results));
        if (!m_heatingSettings) {
            return giveUp(QString("the database holds no heating settings for heating %1 in country %2")
                              .arg(App::currentHeatingType())
                              .arg(App::countryId()));
        }
        // Needs both checks above, since the proposals and settings are dereferenced. The figures
        // are stored before calculated() goes out, so its listeners read the new ones.
        m_figures = computeFigures({
            .proposals = {*m_results[Facade::North], *m_results[Facade::East], *m_results[Facade::South],
                          *m_results[Facade::West]},
            .settings = *m_heatingSettings,
            .country = *App::currentCountry(),
            .heatingType = App::currentHeatingType(),
            .area = App::currentGroundfloorSize(),
            .airco = App::currentAirco(),
        });
        emit calculated();
    };
    DataModel::db()->getHeatingSettings({m_chain.context(), savingsStep}, App::currentHeatingType(), App::countryId());
}
