/*
 * Builds value records from query rows in one pattern: a reader per record type names the columns,
 * all() or first() runs it over the rows, and the public functions pair the two. Texts, results
 * and packs need more than a copy, so their functions work on the rows or records themselves.
 * Results and packs also depend on the house's state at the moment of the call, so the same rows
 * can give different records later.
 */
#include "mobile/app/factory/VOFactory.h"

#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/vo/WholeNumber.h"

namespace {

/// Reads a row's columns as the types of the records' fields. A missing column reads as a null.
class Columns
{
public:
    explicit Columns(const Row &row)
        : m_row(row)
    {
    }

    // A missing column, or text that is no number, gives 0 and no error.
    double real(const char *name) const { return m_row.value(name).toDouble(); }
    // Goes through a double because the text "3.0" would be 0 to QVariant's own toUInt(); this way
    // 3.0 reaches wholeNumber().
    quint32 integer(const char *name) const { return wholeNumber(real(name)); }
    QString text(const char *name) const { return m_row.value(name).toString(); }
    // Compared as text, so the number 1 and the text "1" both count as set. Anything else, "true"
    // and a missing column included, is false.
    bool flag(const char *name) const { return text(name) == "1"; }
    /// Empty when the column holds a number.
    QString strictText(const char *name) const
    {
        return m_row.value(name).typeId() == QMetaType::QString ? text(name) : QString();
    }

private:
    // A reference, not a copy: the row must outlive its reader. The functions here keep to that by
    // using up each reader while its row is still in hand.
    const Row &m_row;
};

// `read` is a plain function pointer, so a reader can't capture state; whatever depends on the
// application has to be applied to the finished records.
template<class Record>
RefList<Record> all(const Rows &rows, Record (*read)(const Columns &))
{
    RefList<Record> records;
    for (const Row &row : rows)
        records << std::make_shared<Record>(read(Columns(row)));
    return records;
}

// Cuts the rows to one at most, so that no record is built in vain. With no rows the list stays
// empty and value(0) yields a null Ref.
template<class Record>
Ref<Record> first(const Rows &rows, Record (*read)(const Columns &))
{
    return all(rows.mid(0, 1), read).value(0);
}

// Touches the first occurrence only, where QString::replace() with two texts would change them
// all. Without an occurrence the text stays as it is.
void replaceFirst(QString &text, const QString &before, const QString &after)
{
    if (const qsizetype at = text.indexOf(before); at >= 0)
        text.replace(at, before.size(), after);
}

// The order of the steps matters. With two backslashes before each n, a\\nb\\nc first becomes
// a\nb\\nc; then both \n turn into line breaks, which leaves one backslash before the second
// break, and the next step removes it.
QString withoutEscapes(QString text)
{
    replaceFirst(text, "\\\\", "\\");
    // A backslash before a real line break becomes the two-character form, so that the next step
    // makes one plain line break of the pair.
    replaceFirst(text, "\\\n", "\\n");
    text.replace("\\n", "\n");
    // Each of these two calls drops one remaining backslash, as in it\'s, so two go at most.
    replaceFirst(text, "\\", "");
    replaceFirst(text, "\\", "");
    return text;
}

Language language(const Columns &row)
{
    // Filled by position, as in most readers here: the order must be that of the record's fields.
    return {row.integer("id"), row.text("name"), row.text("code")};
}

Country country(const Columns &row)
{
    // Designated initialisers must follow the order in which the fields are declared. The columns
    // x and y go into fields of another name.
    return {
        .id = row.integer("id"),
        .name = row.text("name"),
        .country_code = row.text("country_code"),
        .hasTripleDoubleOption = row.flag("hasTripleDoubleOption"),
        .hasAllGlassEqualOption = row.flag("hasAllGlassEqualOption"),
        .hasHouseTypeOption = row.flag("hasHouseTypeOption"),
        .hasAircoOption = row.flag("hasAircoOption"),
        .valuta = row.text("valuta"),
        .conversion = row.real("conversion"),
        .type = row.integer("type"),
        .pack_id = row.integer("pack_id"),
        .x_cor = row.real("x"),
        .y_cor = row.real("y"),
        .dbSolution1 = row.integer("dbSolution1"),
        .dbSolution2 = row.integer("dbSolution2"),
        .dbSolution3 = row.integer("dbSolution3"),
        .isRatr = row.flag("isRatr"),
    };
}

Region region(const Columns &row)
{
    // The four sizes run north, east, south, west. They are all integers, so swapping two would
    // still compile and give the house wrong default windows.
    return {row.integer("id"),     row.text("name"),      row.text("region_code"), row.integer("nrv_region_id"),
            row.integer("n_size"), row.integer("e_size"), row.integer("s_size"),   row.integer("w_size"),
            row.integer("s_id")};
}

City city(const Columns &row)
{
    return {row.integer("id"), row.text("name")};
}

HouseType houseType(const Columns &row)
{
    return {row.integer("id"), row.text("name"), row.integer("size")};
}

Result result(const Columns &row)
{
    // The cooling figures are left out and keep the record's defaults; objectToResult() adds them
    // when they apply.
    return {
        .id = row.integer("id"),
        .name = row.text("name"),
        .color = row.text("color"),
        .url = row.text("url"),
        .window_type_id = row.integer("window_type_id"),
        .power = row.integer("power"),
        .heating = row.real("heating"),
        .nrv_heating = row.real("nrv_heating"),
        .summer_comfort = row.integer("summer_comfort"),
        .summer_comfort_nrv = row.integer("summer_comfort_nrv"),
    };
}

HeatingSettings heatingSettings(const Columns &row)
{
    return {row.integer("id"),         row.real("price"),         row.real("emmission"),        row.real("conversion"),
            row.real("heating_yield"), row.real("cooling_yield"), row.real("price_coefficient")};
}

Benefit benefit(const Columns &row)
{
    return {row.integer("id"), row.text("experience"), row.text("app")};
}

Pack pack(const Columns &row)
{
    return {row.integer("id"),
            row.text("name"),
            row.integer("value"),
            row.integer("lang_id"),
            row.text("description_EN"),
            row.text("description_LANG"),
            row.text("description_LANG2")};
}

PackBenefit packBenefit(const Columns &row)
{
    return {row.integer("id"), row.integer("benefit_id"), row.integer("value"), row.integer("weight")};
}

Question question(const Columns &row)
{
    return {row.integer("id"),      row.integer("benefit_id"), row.integer("selector_type"), row.text("question_1"),
            row.text("question_2"), row.text("answer_1"),      row.text("answer_2"),         row.text("answer_3"),
            row.text("answer_4"),   row.integer("value")};
}

DBSolution solution(const Columns &row)
{
    return {row.integer("id"),   row.text("name"),  row.text("url"),
            row.integer("ratr"), row.integer("rw"), row.integer("thickness")};
}

} // namespace

// clang-format off
RefList<Language> VOFactory::objectToLanguages(const Rows &rows) { return all(rows, language); }
Ref<Language> VOFactory::objectToLanguage(const Rows &rows) { return first(rows, language); }
RefList<Country> VOFactory::objectToCountries(const Rows &rows) { return all(rows, country); }
Ref<Country> VOFactory::objectToCountry(const Rows &rows) { return first(rows, country); }
RefList<Region> VOFactory::objectToRegions(const Rows &rows) { return all(rows, region); }
Ref<Region> VOFactory::objectToRegion(const Rows &rows) { return first(rows, region); }
RefList<City> VOFactory::objectToCities(const Rows &rows) { return all(rows, city); }
Ref<City> VOFactory::objectToCity(const Rows &rows) { return first(rows, city); }
RefList<HouseType> VOFactory::objectToHouseTypes(const Rows &rows) { return all(rows, houseType); }
Ref<HeatingSettings> VOFactory::objectToHeatingSettings(const Rows &rows) { return first(rows, heatingSettings); }
RefList<Benefit> VOFactory::objectToBenefits(const Rows &rows) { return all(rows, benefit); }
RefList<PackBenefit> VOFactory::objectToPackBenefits(const Rows &rows) { return all(rows, packBenefit); }
RefList<Question> VOFactory::objectToQuestions(const Rows &rows) { return all(rows, question); }
Ref<DBSolution> VOFactory::objectToSolution(const Rows &rows) { return first(rows, solution); }
// clang-format on

Lang VOFactory::objectToTranslations(const Rows &rows, const QString &language)
{
    Lang table;
    for (const Row &each : rows) {
        const Columns row(each);
        const QString value = row.strictText("value");
        // An empty value, or a number in place of a text, leaves the default text standing instead
        // of blanking it.
        if (value.isEmpty())
            continue;
        // One key carries the language's plural rule and not a text to show, so it must not land
        // among the texts.
        if (const QString key = row.text("key"); key == Lang::PluralRuleKey)
            table.setPluralRule(withoutEscapes(value), language);
        else
            table.setText(key, withoutEscapes(value));
    }
    return table;
}

Ref<Result> VOFactory::objectToResult(const Rows &rows)
{
    Ref<Result> record = first(rows, result);
    // Reads the air conditioning's state now; a record made earlier doesn't follow a later switch.
    if (record && ApplicationModel::isCooled()) {
        // first() needs a row, and a record that isn't null proves there is one.
        const Columns row(rows.first());
        record->cooling = row.real("cooling");
        record->nrv_cooling = row.real("nrv_cooling");
    }
    return record;
}

Result VOFactory::objectToSingleResult(const Row &row)
{
    const Columns columns(row);
    Result record = result(columns);
    // Resolves the first \n only; any later one stays as two characters.
    replaceFirst(record.name, "\\n", "\n");
    // Overrides what result() read: a number in this column counts as no colour, while
    // objectToResult() would keep it as text.
    record.color = columns.strictText("color");
    return record;
}

RefList<Pack> VOFactory::objectToPacks(const Rows &rows)
{
    RefList<Pack> packs = all(rows, pack);
    if (countryRules().packsFollowFutureWindows()) {
        // Each code but Basic counts as advanced, whichever variant it names.
        const bool advanced = ApplicationModel::currentFuturWindows() != FuturWindows::Basic;
        // Removes a pack whose side of the id boundary differs from the choice. With an advanced
        // choice, a pack below the boundary gives false != true and goes; one at or above it gives
        // true != true and stays.
        packs.removeIf(
            [&](const Ref<Pack> &each) { return (each->id >= CountryRules::FirstAdvancedBrazilPack) != advanced; });
    }
    return packs;
}
