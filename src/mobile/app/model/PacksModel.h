#pragma once

#include "mobile/app/vo/Records.h"
#include "platform/base/Lifetime.h"
#include "platform/base/SoleInstance.h"
#include "platform/sql/SqlEngine.h"

/// The product offer of the current country: its benefits, its packs and the wizard's questions, with the
/// current pack and benefit and their neighbours. Of overlapping packs loads the newest wins.
class PacksModel : public QObject, public SoleInstance<PacksModel>
{
    Q_OBJECT

public:
    static PacksModel *p() { return instance(); }

    // Each of these ends with loaded().
    void loadBenefits();
    void loadPacks();
    /// Scores the packs from the answers and chooses the best fit. In Egypt it applies the answers instead.
    void calculateAnswers();

    /// False from a change of the location until the offer has been loaded for it.
    static bool matchesLocation() { return p()->m_loadedFor == currentMarket(); }

    static RefList<Benefit> benefits() { return p()->m_benefits; }
    /// Cheapest first; empty outside the pack countries.
    static RefList<Pack> packs() { return p()->m_packs; }
    static RefList<Question> questions() { return p()->m_questions; }
    static Ref<Pack> getPack(quint32 id) { return findById(packs(), id); }
    static Ref<Benefit> getBenefit(quint32 id) { return findById(benefits(), id); }

    static Ref<Pack> currentPack() { return p()->m_pack.current; }
    static Ref<Pack> prevPack() { return p()->m_pack.previous; }
    static Ref<Pack> nextPack() { return p()->m_pack.next; }
    /// Null stands for the first pack. Sends nothing and calculates nothing.
    static void setCurrentPack(Ref<Pack> pack);
    /// What every control that chooses a pack does: makes it current here and in ApplicationModel,
    /// which reports it and starts the calculation.
    static void choosePack(const Ref<Pack> &pack);
    static Ref<Pack> advicedPack() { return p()->m_advicedPack; }
    /// Null until answers have been scored.
    static Ref<Pack> bestFit() { return p()->m_bestFit; }

    static Ref<Benefit> currentBenefit() { return p()->m_benefit.current; }
    static Ref<Benefit> prevBenefit() { return p()->m_benefit.previous; }
    static Ref<Benefit> nextBenefit() { return p()->m_benefit.next; }
    /// The neighbours become the nearest active benefits in table order.
    static void setCurrentBenefit(const Ref<Benefit> &benefit);
    /// Makes it current here and in ApplicationModel, which reports it.
    static void chooseBenefit(const Ref<Benefit> &benefit);

    /// Records an answer, counted from 0. In Egypt it takes effect at once.
    static void setQuestionValue(quint32 id, quint32 value);
    static quint32 egyptColor() { return p()->m_egyptColor; }
    static quint32 egyptLightTransmission() { return p()->m_egyptLightTransmission; }
    static quint32 egyptComfort();

signals:
    void loaded();

private:
    template<class Record>
    struct Cursor
    {
        Ref<Record> previous;
        Ref<Record> current;
        Ref<Record> next;
    };
    /// The country, and the climate region where the packs depend on it.
    using Market = std::pair<quint32, quint32>;

    static Market currentMarket();

    void takePacks(const Rows &rows);
    void loadPackBenefits(qsizetype packIndex);
    void loadQuestions();
    void loadCountryBenefits();
    void takeCountryBenefits(const Rows &rows);
    void deactivateBenefits();
    void applyEgyptAnswer(quint32 questionId, quint32 value);

    RefList<Benefit> m_benefits;
    RefList<Pack> m_packs;
    RefList<Question> m_questions;
    Cursor<Pack> m_pack;
    Cursor<Benefit> m_benefit;
    Ref<Pack> m_advicedPack;
    Ref<Pack> m_bestFit;
    quint32 m_egyptColor = 1;
    quint32 m_egyptLightTransmission = 1;

    Ref<Country> m_country; // the one that the running load is for
    Market m_loading;
    std::optional<Market> m_loadedFor;
    Lifetime m_load;
    Lifetime m_scoring;
};
