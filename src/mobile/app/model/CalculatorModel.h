#pragma once

#include "mobile/app/model/DataModel.h"
#include "mobile/app/model/Savings.h"

/// Proposes a glazing for each façade and works out what it saves.
/// A new calculation drops the one under way, so calculated() always tells of the newest parameters.
class CalculatorModel : public QObject, public SoleInstance<CalculatorModel>
{
    Q_OBJECT

public:
    static CalculatorModel *calc() { return instance(); }

    /// Ends with calculated(), never before it returns; or silently, when the data gives no figures.
    void calculate();

    /// Null from the start of a calculation until its proposals are known, and where none was found.
    static Ref<Result> result(Facade::Index facade) { return calc()->m_results[facade]; }
    static Ref<Result> northResult() { return result(Facade::North); }
    static Ref<HeatingSettings> heatingSettings() { return calc()->m_heatingSettings; }
    /// Of the last calculation that reached its end.
    static const Figures &figures() { return calc()->m_figures; }

signals:
    void calculated();

private:
    using FacadeQuery = std::function<void(const RowsCallback &, const DataModel::FacadeKey &)>;
    using Answers = QList<Rows>; ///< by façade
    using Proposals = PerFacade<Ref<Result>>;

    void askEachFacade(const FacadeQuery &query, const std::function<void(const Answers &)> &then,
                       const Answers &soFar = {});
    void takeDetailedRoad(quint32 equalGlassLevel = 0);
    void takePackRoad();
    void takeFixedTableRoad();
    void takeCandidateRoad();
    void finish(const Proposals &proposals);

    Proposals m_results;
    Ref<HeatingSettings> m_heatingSettings;
    Figures m_figures;
    Lifetime m_chain;
};
