/*
 * Works out what the proposed glass saves in a house and turns it into finished texts.
 * computeFigures takes one yearly saving from energySaving, rounds it into whole energy and CO2,
 * and multiplies those rounded numbers for the long term. Money alone is added up year by year,
 * from the unrounded saving. The country decides on the unit of area, cooling, currency and the
 * form of summer comfort; nothing is kept between calls.
 */
#include "mobile/app/model/Savings.h"

#include "mobile/app/model/CountryRules.h"
#include "mobile/app/vo/WholeNumber.h"

namespace {

constexpr quint32 ProductLifeYears = 30;
constexpr double SquareMetresPerSquareFoot = 0.09290304;
constexpr double CarGramsPerKilometre = 120;
constexpr double KilogramsPerTree = 733;

template<class Value>
double sumOf(const PerFacade<Result> &proposals, Value value)
{
    double sum = 0;
    for (const Result &proposal : proposals)
        sum += std::invoke(value, proposal);
    return sum;
}

/// Per year, for the whole house.
double energySaving(const SavingsInput &input)
{
    const CountryRules rules(input.country);
    const double areaFactor = rules.countsInSquareFeet() ? SquareMetresPerSquareFoot : 1;
    // Every facade counts equally, and the factor brings an area in square feet to square metres:
    // 1000 becomes 92.90304.
    const auto term = [&](auto difference, double yield) {
        return sumOf(input.proposals, difference) / 4 * yield * input.area * areaFactor;
    };

    const auto heating = [](const Result &each) { return each.heating - each.nrv_heating; };
    const auto cooling = [](const Result &each) { return each.cooling - each.nrv_cooling; };
    // A heating loss counts as zero before cooling is added, so it never reduces a cooling gain. A
    // cooling loss does reduce the heating saving, but not below zero.
    double saving = std::max(term(heating, input.settings.heating_yield), 0.0);
    if (rules.countsCooling() && input.airco)
        saving = std::max(saving + term(cooling, input.settings.cooling_yield), 0.0);
    return saving;
}

/// The first year already carries one year's growth of the price.
quint32 lifetimeMoney(double saving, const HeatingSettings &settings)
{
    quint32 total = 0;
    // The total becomes a whole number again after each year. With 100 a year and a coefficient of
    // 1.05, year one gives 105 and year two 105 + 110.25, kept as 215. One sum made whole at the
    // end can differ.
    for (quint32 year = 1; year <= ProductLifeYears; ++year)
        total = wholeNumber(total + saving * (settings.price * std::pow(settings.price_coefficient, year)));
    return total;
}

QString moneyText(quint32 amount, const Country &country)
{
    QString text = country.valuta;
    // The first '*' marks the place of the amount; a text without one is returned as it is.
    if (const qsizetype at = text.indexOf('*'); at >= 0)
        text.replace(at, 1, addPoint(wholeNumber(amount * country.conversion)));
    return text;
}

QString energyUnit(quint32 heatingType)
{
    return heatingType == HeatingType::Gas ? " m³" : heatingType == HeatingType::Oil ? " L" : " kWh";
}

QString summerComfortText(const SavingsInput &input)
{
    const double present = sumOf(input.proposals, &Result::summer_comfort);
    const double proposed = sumOf(input.proposals, &Result::summer_comfort_nrv);
    // These countries get the difference itself, which may be negative.
    if (CountryRules(input.country).comfortColumnsHoldGain())
        return QString::number(qint64(proposed - present));
    if (present == 0)
        return {};
    // A present sum of 200 and a proposed one of 150 give 25; zero is still written, as "0".
    const double gain = rounded((present - proposed) / present * 100);
    return gain < 0 ? QString() : QString::number(qint64(gain));
}

} // namespace

Figures computeFigures(const SavingsInput &input)
{
    const HeatingSettings &settings = input.settings;
    const double saving = energySaving(input);
    const quint32 energy = wholeNumber(rounded(saving / settings.conversion));
    const quint32 co2 = wholeNumber(rounded(saving * settings.emmission));
    // A yearly 100.4 kg counts as 100, so thirty years give 3000 kg, 4 trees and 25 000 km.
    const quint32 lifetimeCo2 = co2 * ProductLifeYears;
    const quint32 trees = wholeNumber(rounded(lifetimeCo2 / KilogramsPerTree));

    return {
        .money_1 = moneyText(wholeNumber(rounded(saving * settings.price)), input.country),
        .money_30 = moneyText(lifetimeMoney(saving, settings), input.country),
        .saving_1 = addPoint(energy) + energyUnit(input.heatingType),
        .saving_30 = addPoint(energy * ProductLifeYears) + energyUnit(input.heatingType),
        .co2_1 = addPoint(co2) + " kg",
        .co2_30 = addPoint(lifetimeCo2) + " kg",
        .car = addPoint(wholeNumber(rounded(lifetimeCo2 * 1000.0 / CarGramsPerKilometre))) + " km",
        .tree = addPoint(trees),
        .trees = trees,
        .comfort_summer = summerComfortText(input),
    };
}

QString addPoint(quint32 value)
{
    QString digits = QString::number(value);
    // Groups are counted from the right, and stopping at 0 avoids a leading blank: 123456 becomes
    // "123 456".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, ' ');
    return digits;
}
