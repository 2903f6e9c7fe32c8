/*
 * Turns each question the models ask into one SQL statement and hands its rows to the caller's
 * callback. The plain lookups complete a shared SELECT prefix or spell out their own statement,
 * and go straight to run. The four result queries describe what they want in a ResultQuery, from
 * which runResultQuery assembles a statement over RESULTS and PRODUCTS. Its column aliases stay
 * the same whichever glazing is read.
 */
#include "mobile/app/model/DataModel.h"

#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"

namespace {

// Used by SelectCountries and by the check in the constructor, so a column added here is both read
// and expected. It must stay above SelectCountries, which is built from it during static
// initialisation.
const QString CountryColumns = "id, name, country_code, hasTripleDoubleOption, hasAllGlassEqualOption, "
                               "hasHouseTypeOption, hasAircoOption, valuta, conversion, type, pack_id, x, y, "
                               "dbSolution1, dbSolution2, dbSolution3, isRatr";

const QString SelectLanguages = "SELECT id, name, code FROM LANGUAGES ";
const QString SelectCountries = "SELECT " + CountryColumns + " FROM COUNTRIES ";
// The left join keeps a region whose nrv_region_id has no match in NRV_REGIONS; its sizes and s_id
// are then null. Both tables have an id, hence the prefixes.
const QString SelectRegions = "SELECT R.id AS id, R.name AS name, region_code, nrv_region_id, n_size, e_size, "
                              "s_size, w_size, s_id FROM REGIONS R LEFT JOIN NRV_REGIONS C ON R.nrv_region_id = C.id ";
const QString SelectCities = "SELECT id, name FROM CITIES ";

/// The columns of RESULTS that describe one proposed glazing.
struct ProposalColumns
{
    const char *product;
    const char *heating;
    const char *comfort;
};

// The comfort columns do not follow the numbering of the other two, so a column set cannot be
// derived from a product number.
constexpr ProposalColumns FirstProduct{"product_id", "nrv_heating", "summer_comfort_nrv_dgutgu"};
constexpr ProposalColumns SecondProduct{"product_id_2", "nrv_heating_2", "summer_comfort_nrv_dgu"};
constexpr ProposalColumns ThirdProduct{"product_id_3", "nrv_heating_3", "summer_comfort_nrv_3"};
// Where the user chooses the performance, the comfort columns are paired the other way round.
constexpr ProposalColumns HighPerformance{FirstProduct.product, FirstProduct.heating, SecondProduct.comfort};
constexpr ProposalColumns LowPerformance{SecondProduct.product, SecondProduct.heating, FirstProduct.comfort};

// An equal glass level of 2 or 3 overrides the performance option, and the cold-climate test
// decides when neither applies. With level 3 and highPerformance both set, for example, the result
// is ThirdProduct.
ProposalColumns detailedColumns(quint32 climateRegion, const DataModel::DetailedOptions &options)
{
    if (options.equalGlassLevel == 3)
        return ThirdProduct;
    // Climate numbers up to and including the constant take the first product, those above it the
    // second.
    if (options.equalGlassLevel == 2)
        return climateRegion > Climates::LastClimateLevelledToFirstProduct ? SecondProduct : FirstProduct;
    if (options.hasPerformanceOption)
        return options.highPerformance ? HighPerformance : LowPerformance;
    return CountryRules::isColdClimate(climateRegion) ? FirstProduct : SecondProduct;
}

constexpr quint32 CandidateZeroRowId = 19;

Rows zeroRow(quint32 id = 0)
{
    return {{{"id", id}, {"name", ""}, {"color", "009edf"}, {"url", ""}}};
}

} // namespace

// Filled with designated initialisers, which must name the members in the order declared here.
// What a caller leaves out keeps its default.
struct DataModel::ResultQuery
{
    ProposalColumns proposal = FirstProduct;
    quint32 windowType = WindowType::Single;
    // The column name becomes part of the SQL text and names its own placeholder, so pass
    // literals; the value is bound. Two filters on one column would share a placeholder, and the
    // later value would win.
    QList<std::pair<QString, quint32>> filters; ///< columns of RESULTS and their values
    bool withCooling = false;
    bool byProduct = false;
};

// Every column that a statement below names, its filters and orders included. Without a country nothing can be
// shown; every other table may be empty.
DataModel::DataModel()
{
    // rowid and _name are listed although no statement returns them, because some sort by them. A
    // query that starts to use another column needs it added here too.
    SqlEngine::instance()->expect({
        {"LANGUAGES", "id, name, code"},
        {"TRANSLATIONS", "rowid, language_id, key, value"},
        {"COUNTRIES", CountryColumns + ", _name", true},
        {"REGIONS", "id, name, _name, region_code, nrv_region_id, country_id"},
        {"NRV_REGIONS", "id, n_size, e_size, s_size, w_size, s_id"},
        {"CITIES", "id, name, _name, region_id"},
        {"HOUSE_TYPES", "id, name, size, country_id"},
        {"DBSOLUTIONS", "id, name, url, ratr, rw, thickness"},
        {"BENEFITS", "rowid, id, name, experience, app"},
        {"COUNTRYBENEFITS", "rowid, id, country_id, benefit_id, position"},
        {"PACKS",
         "id, name, value, country_id, nrv_region_id, lang_id, description_EN, description_LANG, "
         "description_LANG2"},
        {"PACKBENEFITS", "rowid, id, pack_id, benefit_id, value, weight"},
        {"QUESTIONS",
         "id, country_id, benefit_id, selector_type, question_1, question_2, answer_1, answer_2, "
         "answer_3, answer_4, value"},
        {"HEATING_SETTINGS_COUNTRY",
         "id, heating_id, country_id, price, emmission, conversion, heating_yield, "
         "cooling_yield, price_coefficient"},
        {"PRODUCTS", "id, name, color, url, window_type_id, power"},
        {"RESULTS",
         "nrv_region_id, orientation_id, size_id, summer_id, winter_id, pack, color, product_id, "
         "product_id_2, product_id_3, sgu_heating, dgu_heating, sgu_cooling, dgu_cooling, "
         "summer_comfort_sgu, summer_comfort_dgu, nrv_heating, nrv_heating_2, nrv_heating_3, "
         "nrv_cooling, summer_comfort_nrv_dgutgu, summer_comfort_nrv_dgu, summer_comfort_nrv_3"},
    });
}

// Each call makes its own request and keeps no pointer to it. Code that needs its queries in a
// fixed order has to start the next one from the callback.
void DataModel::run(const RowsCallback &callback, const QString &sql, const QVariantHash &parameters)
{
    new SQLiteRequest(callback, sql, parameters, this);
}

void DataModel::getLanguages(const RowsCallback &callback)
{
    run(callback, SelectLanguages + "ORDER BY name");
}

void DataModel::getLanguageById(const RowsCallback &callback, quint32 id)
{
    run(callback, SelectLanguages + "WHERE id = :id", {{":id", id}});
}

void DataModel::getValuesForLanguage(const RowsCallback &callback, quint32 languageId)
{
    run(callback, "SELECT key, value FROM TRANSLATIONS WHERE language_id = :id ORDER BY rowid", {{":id", languageId}});
}

void DataModel::getCountries(const RowsCallback &callback)
{
    run(callback, SelectCountries + "ORDER BY _name");
}

void DataModel::getCountry(const RowsCallback &callback, quint32 id)
{
    run(callback, SelectCountries + "WHERE id = :id", {{":id", id}});
}

void DataModel::getCountryByCode(const RowsCallback &callback, const QString &code)
{
    run(callback, SelectCountries + "WHERE country_code = :code ORDER BY _name", {{":code", code}});
}

void DataModel::getRegionsForCountry(const RowsCallback &callback, quint32 countryId)
{
    run(callback, SelectRegions + "WHERE country_id = :id ORDER BY _name", {{":id", countryId}});
}

void DataModel::getRegion(const RowsCallback &callback, quint32 id)
{
    run(callback, SelectRegions + "WHERE R.id = :id", {{":id", id}});
}

void DataModel::getRegionByCodeAndCountry(const RowsCallback &callback, const QString &code, quint32 countryId)
{
    run(callback, SelectRegions + "WHERE region_code = :code AND country_id = :id ORDER BY _name",
        {{":code", code}, {":id", countryId}});
}

void DataModel::getCitiesForRegion(const RowsCallback &callback, quint32 regionId)
{
    run(callback, SelectCities + "WHERE region_id = :id ORDER BY _name", {{":id", regionId}});
}

void DataModel::getCity(const RowsCallback &callback, quint32 id)
{
    run(callback, SelectCities + "WHERE id = :id", {{":id", id}});
}

void DataModel::getHouseTypesForCountry(const RowsCallback &callback, quint32 countryId)
{
    run(callback, "SELECT id, name, size FROM HOUSE_TYPES WHERE country_id = :id ORDER BY size", {{":id", countryId}});
}

void DataModel::getSolution(const RowsCallback &callback, quint32 id)
{
    run(callback, "SELECT id, name, url, ratr, rw, thickness FROM DBSOLUTIONS WHERE id = :id", {{":id", id}});
}

void DataModel::getBenefits(const RowsCallback &callback)
{
    run(callback, "SELECT id, name, experience, app FROM BENEFITS ORDER BY rowid");
}

// The country comes from the rules, not from the caller. PacksModel numbers the benefits by the
// order of these rows, so the sort by rowid matters.
void DataModel::getCountryBenefits(const RowsCallback &callback)
{
    run(callback, "SELECT id, benefit_id, position FROM COUNTRYBENEFITS WHERE country_id = :id ORDER BY rowid",
        {{":id", countryRules().benefitsCountry()}});
}

void DataModel::getPacks(const RowsCallback &callback, quint32 countryId, quint32 climateRegion)
{
    // A climate of 0 matches packs of every climate, because 0 IN (0, nrv_region_id) is true for
    // each row; with climate 3 a pack needs nrv_region_id 3. PacksModel depends on the rising
    // value: it breaks ties and picks its default advice by position.
    run(callback,
        "SELECT id, name, value, lang_id, description_EN, description_LANG, description_LANG2 FROM PACKS "
        "WHERE country_id = :country AND :climate IN (0, nrv_region_id) ORDER BY value",
        {{":country", CountryRules::packCountry(countryId)}, {":climate", CountryRules::packClimate(climateRegion)}});
}

void DataModel::getPackBenefits(const RowsCallback &callback, quint32 packId)
{
    run(callback, "SELECT id, benefit_id, value, weight FROM PACKBENEFITS WHERE pack_id = :id ORDER BY rowid",
        {{":id", packId}});
}

void DataModel::getCountryQuestions(const RowsCallback &callback, quint32 countryId)
{
    run(callback,
        "SELECT id, benefit_id, selector_type, question_1, question_2, answer_1, answer_2, answer_3, answer_4, "
        "value FROM QUESTIONS WHERE country_id = :id ORDER BY benefit_id",
        {{":id", countryId}});
}

void DataModel::getHeatingSettings(const RowsCallback &callback, quint32 heatingType, quint32 countryId)
{
    run(callback,
        "SELECT id, price, emmission, conversion, heating_yield, cooling_yield, price_coefficient "
        "FROM HEATING_SETTINGS_COUNTRY WHERE heating_id = :heating AND country_id = :country",
        {{":heating", heatingType}, {":country", CountryRules::heatingCountry(countryId)}});
}

void DataModel::getResult(const RowsCallback &callback, const FacadeKey &facade, const DetailedOptions &options)
{
    // The callback runs before getResult returns, so a caller must be ready for the answer before
    // it makes the call.
    if (facade.size == WindowSizeCode::None)
        return callback(zeroRow());
    runResultQuery(callback, facade,
                   {.proposal = detailedColumns(facade.climateRegion, options),
                    .windowType = options.windowType,
                    .filters = {{"summer_id", options.summerLevel}, {"winter_id", options.winterLevel}}});
}

// The proposal stays at FirstProduct, so the performance options play no part here. The cooling
// columns are read when isCooled() holds at the time of the call.
void DataModel::getPackResult(const RowsCallback &callback, const FacadeKey &facade, quint32 packId, quint32 windowType)
{
    if (facade.size == WindowSizeCode::None)
        return callback(zeroRow());
    runResultQuery(
        callback, facade,
        {.windowType = windowType, .filters = {{"pack", packId}}, .withCooling = ApplicationModel::isCooled()});
}

// Asks for candidates sorted by product id. Where the country chooses a future sash there is no
// colour filter, and a façade without windows still goes to the database. Elsewhere such a façade
// gets the zero row at once, and futurWindows is matched against the color column.
void DataModel::getNonEUResult(const RowsCallback &callback, const FacadeKey &facade, quint32 futurWindows)
{
    if (countryRules().choosesFutureSash())
        runResultQuery(callback, facade, {.byProduct = true});
    else if (facade.size == WindowSizeCode::None)
        callback(zeroRow(CandidateZeroRowId));
    else
        runResultQuery(callback, facade, {.filters = {{"color", futurWindows}}, .byProduct = true});
}

// The three answers are turned into a product id, and the filter sits on the column that
// FirstProduct joins on, so the row describes that very product. There is no zero row: a façade
// without windows gets the product alone.
void DataModel::getEgyptResult(const RowsCallback &callback, const FacadeKey &facade, quint32 color, quint32 comfort,
                               quint32 lightTransmission)
{
    runResultQuery(callback, facade,
                   {.filters = {{"product_id", CountryRules::egyptProduct(color, comfort, lightTransmission)}}});
}

// A façade without windows gets the products of one with small windows, without their values.
void DataModel::runResultQuery(const RowsCallback &callback, const FacadeKey &facade, const ResultQuery &query)
{
    const bool hasWindows = facade.size != WindowSizeCode::None;
    // Any window type other than Single reads the dgu columns.
    const QString present = query.windowType == WindowType::Single ? "sgu" : "dgu";

    QString sql = "SELECT P.id AS id, P.name AS name, P.color AS color, url, window_type_id, power";
    if (hasWindows) {
        // For a Single window and FirstProduct this reads sgu_heating, summer_comfort_sgu,
        // nrv_heating and summer_comfort_nrv_dgutgu.
        sql += QString(", %1_heating AS heating, summer_comfort_%1 AS summer_comfort, R.%2 AS nrv_heating, "
                       "%3 AS summer_comfort_nrv")
                   .arg(present, query.proposal.heating, query.proposal.comfort);
    }
    if (query.withCooling)
        sql += QString(", %1_cooling AS cooling, nrv_cooling").arg(present);
    // The left join keeps a result whose product is missing from PRODUCTS; its product columns are
    // then null.
    sql += QString(" FROM RESULTS R LEFT JOIN PRODUCTS P ON P.id = R.%1 WHERE R.nrv_region_id = :climate "
                   "AND R.orientation_id = :orientation AND R.size_id = :size")
               .arg(query.proposal.product);

    QVariantHash parameters{{":climate", facade.climateRegion},
                            {":orientation", facade.orientation},
                            {":size", hasWindows ? facade.size : quint32(WindowSizeCode::Small)}};
    for (const auto &[column, value] : query.filters) {
        // A filter on summer_id with value 2 adds R.summer_id = :summer_id and binds 2 to it. A
        // column called climate, orientation or size would overwrite a value bound above.
        sql += QString(" AND R.%1 = :%1").arg(column);
        parameters.insert(':' + column, value);
    }
    if (query.byProduct)
        sql += " ORDER BY P.id";
    run(callback, sql, parameters);
}
