/*
 * Estimates the yearly heating and cooling of the reference house month by month, from its glass,
 * its walls and the weather on one façade. An Exposure holds the weather, a House the fixed
 * properties, and performance() combines them without changing either. Heating and cooling use the
 * same formula with the roles of gains and losses exchanged. The months are taken from the warmest
 * down, so that the summer figures come from the first three.
 */
#include "HeatBalance.h"

#include "Sun.h"

#include <cmath>

namespace {

constexpr double AirHeatCapacity = 0.33;     // Wh/m³K
constexpr double ReferenceTimeConstant = 15; // hours
constexpr int SummerMonths = 3;

/// The part of `load` that `relief` leaves to the heating or cooling, both in W. Gains relieve the heating and
/// losses the cooling, but only as far as the building can store them; `inertia` grows with its time constant.
double need(double load, double relief, double inertia)
{
    // Without a load there is nothing to heat or cool. A negative relief adds to the load: 100 W
    // with a relief of -20 W needs 120 W.
    if (load <= 0)
        return 0;
    if (relief <= 0)
        return load - relief;
    const double ratio = relief / load;
    // At a ratio of 1 the general formula is 0 / 0, so its limit is used. With a load of 100, a
    // relief of 50 and an inertia of 1, the used share is 0.5 / 0.75, or two thirds, and about
    // 66.7 remains.
    const double used = qFuzzyCompare(ratio, 1) ? inertia / (inertia + 1)
                                                : (1 - std::pow(ratio, inertia)) / (1 - std::pow(ratio, inertia + 1));
    return load - used * relief;
}

std::array<int, 12> warmestFirst(const Monthly &temperature)
{
    std::array<int, 12> months;
    std::iota(months.begin(), months.end(), 0);
    // The sort is stable, so equally warm months keep their calendar order and the choice of
    // summer months is definite.
    std::ranges::stable_sort(months, std::greater(), [&](int month) { return temperature[month]; });
    return months;
}

} // namespace

Exposure::Exposure(const TableRow &climate, double bearing)
{
    const double latitude = climate.number("latitude");
    if (std::abs(latitude) > 90)
        climate.fail("latitude must be from -90 to 90");
    // numbers() has made sure of exactly 12 values, so the copy fits the array.
    std::ranges::copy(numbers(climate, "temperature", 12), temperature.begin());
    const QList<double> sunshine = numbers(climate, "sunshine", 12);
    for (int month = 0; month < 12; ++month)
        sun[month] = sunOnWall(latitude, bearing, month, sunshine[month]);
}

House::House(const KeyedTable &table)
{
    const auto value = [&](const char *name) { return positiveNumber(table.required(name), "value"); };
    glassAreas = {value("glass-small"), value("glass-medium"), value("glass-large"), value("glass-extra-large")};
    sunLimits = {value("sun-limit-low"), value("sun-limit-medium"), value("sun-limit-high")};
    singleGlazing = {value("single-u"), value("single-g")};
    doubleGlazing = {value("double-u"), value("double-g")};
    m_wallArea = value("wall-area");
    m_wallU = value("wall-u");
    m_roofAndFloor = value("roof-and-floor");
    m_ventilation = AirHeatCapacity * value("volume") * value("air-changes");
    m_summerVentilation = AirHeatCapacity * value("volume") * value("summer-air-changes");
    // From kJ to Wh: 360 becomes 100.
    m_heatCapacity = value("heat-capacity") / 3.6;
    m_internalGains = value("internal-gains");
    m_sunFactor = value("sun-factor");
    m_heatingSetPoint = value("heating-set-point");
    m_coolingSetPoint = value("cooling-set-point");
}

Performance House::performance(const Exposure &exposure, double glassArea, Glazing glazing) const
{
    const double transmission = glassArea * glazing.u + (m_wallArea - glassArea) * m_wallU + m_roofAndFloor;
    const double conductance = transmission + m_ventilation;
    const double openConductance = transmission + m_summerVentilation;
    // Capacity over conductance is the time constant in hours. With 60 Wh/K and 2 W/K it is 30
    // hours, and the inertia is 1 + 30 / 15 = 3.
    const double inertia = 1 + m_heatCapacity / conductance / ReferenceTimeConstant;

    Performance year;
    int rank = 0;
    for (const int month : warmestFirst(exposure.temperature)) {
        const double hours = 24 * DaysInMonth[month];
        const double outside = exposure.temperature[month];
        const double sun = exposure.sun[month] * m_sunFactor * glassArea * glazing.g;
        const double gains = sun + m_internalGains;
        // A cooled house is aired at night, half of the time, as long as that helps.
        const double airing = outside < m_coolingSetPoint ? (conductance + openConductance) / 2 : conductance;

        // The division by 1000 turns watt-hours into kWh: 2 W through 720 hours is 1.44 kWh.
        year.heating += need(conductance * (m_heatingSetPoint - outside), gains, inertia) * hours / 1000;
        year.cooling += need(gains, airing * (m_coolingSetPoint - outside), inertia) * hours / 1000;
        if (rank++ < SummerMonths) {
            // A third of each summer month adds up to the mean of the three.
            year.summerSun += sun / SummerMonths;
            year.overheating += gains / openConductance * hours;
        }
    }
    return year;
}
