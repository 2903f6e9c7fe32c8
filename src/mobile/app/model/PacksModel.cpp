/*
 * Loads the offer as a chain of queries, each started from the callback of the one before: packs,
 * the benefits of each pack in turn, questions, then country benefits and the loaded signal. A
 * country without packs joins the chain at the last query. loadBenefits has to finish first,
 * because later steps look benefits up by id and write their state into those shared records.
 * Scoring then compares the answers with what each pack offers and makes the winner current.
 */
#include "mobile/app/model/PacksModel.h"

#include "mobile/app/factory/VOFactory.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CalculatorModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/model/DataModel.h"

namespace {

constexpr qsizetype DefaultAdvisedPackIndex = 2;

enum EgyptQuestion : quint32 { ColorQuestion = 1, PerformanceQuestion, TransparencyQuestion };

RefList<Question> egyptQuestions(const Lang &texts)
{
    enum Selector : quint32 { TwoAnswers = 1, ThreeAnswers = 2, FourAnswers = 4 };
    const auto record = [](Question question) { return std::make_shared<Question>(std::move(question)); };
    return {
        record({ColorQuestion,
                BenefitId::EnergySavings,
                FourAnswers,
                texts.ben_eg1_q_1,
                {},
                texts.ben_eg1_a_1,
                texts.ben_eg1_a_2,
                texts.ben_eg1_a_3,
                texts.ben_eg1_a_4}),
        record({PerformanceQuestion,
                BenefitId::SummerComfort,
                ThreeAnswers,
                texts.ben_eg2_q_1,
                {},
                texts.ben_eg2_a_1,
                texts.ben_eg2_a_2,
                texts.ben_eg2_a_3}),
        record({TransparencyQuestion,
                BenefitId::Daylight,
                TwoAnswers,
                texts.ben_eg3_q_1,
                {},
                texts.ben_eg3_a_1,
                texts.ben_eg3_a_2}),
    };
}

// A wish of 0 counts as no wish. Where the rules allow it, an offer of level 1 meets a wish of 2
// for acoustic comfort or safety; a wish of 3 still needs an offer of 3.
bool meets(const PackBenefit &offer, const Question &wish, const Country &country)
{
    if (wish.value == 0 || offer.benefit_id != wish.benefit_id)
        return false;
    const bool firstLevelSuffices = CountryRules(country).firstLevelMeetsSecondWish() && wish.value == 2
        && (wish.benefit_id == BenefitId::AcousticComfort || wish.benefit_id == BenefitId::Safety);
    return offer.value >= (firstLevelSuffices ? 1 : wish.value);
}

// Adds the weight of every offer that meets a wish: met offers weighing 3 and 5 beside an unmet
// one of 4 give 8.
quint32 scoreOf(const Pack &pack, const RefList<Question> &questions, const Country &country)
{
    quint32 score = 0;
    for (const Ref<Question> &wish : questions) {
        for (const Ref<PackBenefit> &offer : pack.benefits)
            score += meets(*offer, *wish, country) ? offer->weight : 0;
    }
    return score;
}

/// The nearest records before and after the one with that id, among those that `counts` accepts.
template<class Record, class Predicate>
std::pair<Ref<Record>, Ref<Record>> neighbours(const RefList<Record> &records, quint32 id, Predicate counts)
{
    const auto at = std::ranges::find(records, id, &Record::id);
    if (at == records.end())
        return {};
    // A reverse iterator made from at points to the record before it, so the search leaves out the
    // record itself; for the first record it ends at once and gives null.
    const auto before = std::find_if(std::make_reverse_iterator(at), records.rend(), counts);
    const auto after = std::find_if(at + 1, records.end(), counts);
    return {before != records.rend() ? *before : nullptr, after != records.end() ? *after : nullptr};
}

} // namespace

PacksModel::Market PacksModel::currentMarket()
{
    // A climate of 0 makes getPacks return packs of all climates. It is used where packs do not
    // depend on climate and while there is no region.
    const Ref<Region> region = ApplicationModel::currentRegion();
    return {ApplicationModel::countryId(), countryRules().packsDependOnClimate() && region ? region->nrv_region_id : 0};
}

void PacksModel::loadBenefits()
{
    DataModel::db()->getBenefits({this, [this](const Rows &rows) {
                                      m_benefits = VOFactory::objectToBenefits(rows);
                                      emit loaded();
                                  }});
}

void PacksModel::loadPacks()
{
    QObject *load = m_load.renew();
    m_scoring.end(); // or this load's own calculation would announce it before it is complete
    // Country and market are held for the whole chain, so its later steps do not follow a change
    // of location made meanwhile.
    m_country = ApplicationModel::currentCountry();
    m_loading = currentMarket();
    if (m_country && m_country->hasPacks()) {
        DataModel::db()->getPacks({load, [this](const Rows &rows) { takePacks(rows); }}, m_loading.first,
                                  m_loading.second);
        return;
    }
    m_packs.clear();
    deactivateBenefits();
    if (CountryRules(m_country.get()).takesProductFromAnswers())
        m_questions = egyptQuestions(lang());
    loadCountryBenefits();
}

void PacksModel::takePacks(const Rows &rows)
{
    m_packs = VOFactory::objectToPacks(rows);
    choosePack(m_packs.value(0));
    // Has to come before loadPackBenefits, which appends to packAvailability: the benefit records
    // outlive a load and would otherwise collect entries of earlier packs.
    deactivateBenefits();

    m_advicedPack = getPack(m_country->pack_id);
    // The emptiness test also guards last(), which is evaluated even when the default index
    // exists. Four packs give the third, two give the second. The choice is written back to the
    // country record.
    if (!m_advicedPack && !m_packs.isEmpty()) {
        m_advicedPack = m_packs.value(DefaultAdvisedPackIndex, m_packs.last());
        m_country->pack_id = m_advicedPack->id;
    }
    loadPackBenefits(0);
}

// Handles one pack and calls itself from the callback for the next. An index past the end yields a
// null pack, which moves the chain on to the questions.
void PacksModel::loadPackBenefits(qsizetype packIndex)
{
    const Ref<Pack> pack = m_packs.value(packIndex);
    if (!pack)
        return loadQuestions();

    const auto take = [this, pack, packIndex](const Rows &rows) {
        pack->benefits = VOFactory::objectToPackBenefits(rows);
        for (const Ref<PackBenefit> &offer : std::as_const(pack->benefits)) {
            if (const Ref<Benefit> benefit = getBenefit(offer->benefit_id)) {
                benefit->active = true;
                benefit->packAvailability.append({pack->id, offer->value});
            }
        }
        loadPackBenefits(packIndex + 1);
    };
    DataModel::db()->getPackBenefits({m_load.context(), take}, pack->id);
}

void PacksModel::loadQuestions()
{
    const auto take = [this](const Rows &rows) {
        m_questions = VOFactory::objectToQuestions(rows);
        loadCountryBenefits();
    };
    DataModel::db()->getCountryQuestions({m_load.context(), take}, m_country->id);
}

void PacksModel::loadCountryBenefits()
{
    DataModel::db()->getCountryBenefits({m_load.context(), [this](const Rows &rows) {
                                             takeCountryBenefits(rows);
                                             // Set before the signal, so that a listener calling
                                             // matchesLocation already sees the new state.
                                             m_loadedFor = m_loading;
                                             emit loaded();
                                         }});
}

void PacksModel::takeCountryBenefits(const Rows &rows)
{
    // Without rows for the country all benefits are offered in table order and none is chosen
    // here. With rows, their order decides, and the first known benefit is chosen. Positions run
    // from 1 either way.
    RefList<Benefit> offered = rows.isEmpty() ? m_benefits : RefList<Benefit>();
    for (const Row &row : rows) {
        if (const Ref<Benefit> benefit = getBenefit(row.value("benefit_id").toUInt()))
            offered << benefit;
    }
    if (!rows.isEmpty() && !offered.isEmpty())
        chooseBenefit(offered.first());

    quint32 position = 0;
    for (const Ref<Benefit> &benefit : std::as_const(offered)) {
        benefit->position = ++position;
        benefit->active = true;
    }
}

void PacksModel::deactivateBenefits()
{
    for (const Ref<Benefit> &benefit : std::as_const(m_benefits)) {
        benefit->active = false;
        benefit->packAvailability.clear();
    }
}

void PacksModel::setCurrentPack(Ref<Pack> pack)
{
    if (!pack)
        pack = packs().value(0);
    const auto [previous, next] = neighbours(p()->m_packs, idOf(pack), [](const Ref<Pack> &) { return true; });
    p()->m_pack = {previous, pack, next};
}

void PacksModel::choosePack(const Ref<Pack> &pack)
{
    setCurrentPack(pack);
    if (currentPack())
        ApplicationModel::setCurrentPack(currentPack()->id);
}

// The benefit must not be null, as its id is read.
void PacksModel::setCurrentBenefit(const Ref<Benefit> &benefit)
{
    const auto [previous, next] =
        neighbours(p()->m_benefits, benefit->id, [](const Ref<Benefit> &each) { return each->active; });
    p()->m_benefit = {previous, benefit, next};
}

void PacksModel::chooseBenefit(const Ref<Benefit> &benefit)
{
    setCurrentBenefit(benefit);
    ApplicationModel::setCurrentBenefit(currentBenefit()->id);
}

quint32 PacksModel::egyptComfort()
{
    return ApplicationModel::currentSummerValue();
}

void PacksModel::setQuestionValue(quint32 id, quint32 value)
{
    for (const Ref<Question> &question : questions()) {
        if (question->id == id)
            question->value = value;
    }
    if (countryRules().takesProductFromAnswers())
        p()->applyEgyptAnswer(id, value);
}

// Answers count from 0 and the stored choices from 1, so answer 0 to the colour question stores 1.
// The performance answer is kept in ApplicationModel as the summer value, where egyptComfort reads
// it.
void PacksModel::applyEgyptAnswer(quint32 questionId, quint32 value)
{
    if (questionId == ColorQuestion)
        m_egyptColor = value + 1;
    else if (questionId == PerformanceQuestion)
        ApplicationModel::setCurrentSummerValue(value + 1);
    else if (questionId == TransparencyQuestion)
        m_egyptLightTransmission = value + 1;
}

void PacksModel::calculateAnswers()
{
    const Ref<Country> country = ApplicationModel::currentCountry();
    if (CountryRules(*country).takesProductFromAnswers()) {
        for (const Ref<Question> &question : questions())
            applyEgyptAnswer(question->id, question->value);
        emit loaded();
        return;
    }

    m_bestFit = nullptr;
    // The packs lie in order of rising value, so scores of 4, 7 and 7 choose the second.
    for (const Ref<Pack> &pack : std::as_const(m_packs)) {
        pack->score = scoreOf(*pack, m_questions, *country);
        if (!m_bestFit || pack->score > m_bestFit->score) // a tie keeps the cheaper pack
            m_bestFit = pack;
    }
    // Connected before choosePack, because that starts the calculation whose end is awaited here.
    once(CalculatorModel::calc(), &CalculatorModel::calculated, m_scoring.renew(), [this] { emit loaded(); });
    choosePack(m_bestFit);
}
