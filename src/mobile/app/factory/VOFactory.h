#pragma once

#include "mobile/app/vo/Records.h"
#include "mobile/app/vo/lang/Lang.h"
#include "platform/sql/SqlEngine.h"

/// Turns the rows of a query into value records. A list keeps the order of the rows;
/// a single record is that of the first row, or null when there is none.
namespace VOFactory {

RefList<Language> objectToLanguages(const Rows &rows);
Ref<Language> objectToLanguage(const Rows &rows);
/// A new text table: the defaults, with the rows' texts over them. `language` names the rows' language in the log.
Lang objectToTranslations(const Rows &rows, const QString &language);

RefList<Country> objectToCountries(const Rows &rows);
Ref<Country> objectToCountry(const Rows &rows);
RefList<Region> objectToRegions(const Rows &rows);
Ref<Region> objectToRegion(const Rows &rows);
RefList<City> objectToCities(const Rows &rows);
Ref<City> objectToCity(const Rows &rows);
RefList<HouseType> objectToHouseTypes(const Rows &rows);

/// With cooling values only while the house's air conditioning counts.
Ref<Result> objectToResult(const Rows &rows);
/// One candidate product, with the line break in its name resolved.
Result objectToSingleResult(const Row &row);
Ref<HeatingSettings> objectToHeatingSettings(const Rows &rows);

RefList<Benefit> objectToBenefits(const Rows &rows);
/// In Brazil, only the packs of the chosen kind of future windows.
RefList<Pack> objectToPacks(const Rows &rows);
RefList<PackBenefit> objectToPackBenefits(const Rows &rows);
RefList<Question> objectToQuestions(const Rows &rows);
Ref<DBSolution> objectToSolution(const Rows &rows);

} // namespace VOFactory
