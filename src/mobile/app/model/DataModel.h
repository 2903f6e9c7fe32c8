#pragma once

#include "mobile/core/data/SQLiteRequest.h"

/// The only part of the application that knows SQL: one method per question, every value bound.
/// Each calls back once, after it has returned, unless its statement fails.
class DataModel : public QObject, public SoleInstance<DataModel>
{
public:
    /// The façade that a result query is about. Without windows, most of them answer at once with a zero row.
    struct FacadeKey
    {
        quint32 climateRegion = 0;
        quint32 orientation = 0; ///< 1 north to 4 west
        quint32 size = 0;
    };

    /// What picks the row and the columns in a country with detailed options.
    struct DetailedOptions
    {
        quint32 summerLevel = 0;
        quint32 winterLevel = 0;
        quint32 windowType = 0;
        bool hasPerformanceOption = false;
        bool highPerformance = false;
        quint32 equalGlassLevel = 0; ///< 2 or 3 in the second pass, else 0
    };

    /// Tells the database engine what the queries below read, so that start-up finds a copy that lacks any of it.
    DataModel();

    static DataModel *db() { return instance(); }

    void getLanguages(const RowsCallback &callback);
    void getLanguageById(const RowsCallback &callback, quint32 id);
    void getValuesForLanguage(const RowsCallback &callback, quint32 languageId);

    void getCountries(const RowsCallback &callback);
    void getCountry(const RowsCallback &callback, quint32 id);
    void getCountryByCode(const RowsCallback &callback, const QString &code);
    void getRegionsForCountry(const RowsCallback &callback, quint32 countryId);
    void getRegion(const RowsCallback &callback, quint32 id);
    void getRegionByCodeAndCountry(const RowsCallback &callback, const QString &code, quint32 countryId);
    void getCitiesForRegion(const RowsCallback &callback, quint32 regionId);
    void getCity(const RowsCallback &callback, quint32 id);
    void getHouseTypesForCountry(const RowsCallback &callback, quint32 countryId);
    void getSolution(const RowsCallback &callback, quint32 id);

    void getBenefits(const RowsCallback &callback);
    /// Of the current country, or of the first while there is none.
    void getCountryBenefits(const RowsCallback &callback);
    void getPacks(const RowsCallback &callback, quint32 countryId, quint32 climateRegion = 0);
    void getPackBenefits(const RowsCallback &callback, quint32 packId);
    void getCountryQuestions(const RowsCallback &callback, quint32 countryId);

    void getHeatingSettings(const RowsCallback &callback, quint32 heatingType, quint32 countryId);
    void getResult(const RowsCallback &callback, const FacadeKey &facade, const DetailedOptions &options);
    void getPackResult(const RowsCallback &callback, const FacadeKey &facade, quint32 packId, quint32 windowType);
    void getNonEUResult(const RowsCallback &callback, const FacadeKey &facade, quint32 futurWindows);
    void getEgyptResult(const RowsCallback &callback, const FacadeKey &facade, quint32 color = 1, quint32 comfort = 1,
                        quint32 lightTransmission = 1);

private:
    struct ResultQuery;

    void run(const RowsCallback &callback, const QString &sql, const QVariantHash &parameters = {});
    void runResultQuery(const RowsCallback &callback, const FacadeKey &facade, const ResultQuery &query);
};
