#pragma once

#include "Content.h"

#include <array>

using Monthly = std::array<double, 12>;

struct Glazing
{
    double u = 0; ///< W/m²K
    double g = 0; ///< the share of the sun's heat that it lets in
};

/// The weather that one façade meets.
struct Exposure
{
    Exposure(const TableRow &climate, double bearing);

    Monthly temperature{}; ///< °C
    Monthly sun{};         ///< W/m²
};

/// How a house does in a year, for each m² of its floor.
struct Performance
{
    double heating = 0;     ///< kWh
    double cooling = 0;     ///< kWh
    double summerSun = 0;   ///< W let in, as a mean over the three warmest months
    double overheating = 0; ///< kelvin-hours above the outdoor air in those months, with open windows
};

/// The reference house of house.tsv, and its monthly heat balance after ISO 13790.
class House
{
public:
    explicit House(const KeyedTable &table);

    /// With all its glass, `glassArea` m² for each m² of floor, on a façade with this exposure.
    Performance performance(const Exposure &exposure, double glassArea, Glazing glazing) const;

    std::array<double, 4> glassAreas; ///< from small to extra large windows
    std::array<double, 3> sunLimits;  ///< on `summerSun`, from the low to the high summer level
    Glazing singleGlazing;
    Glazing doubleGlazing;

private:
    double m_wallArea, m_wallU, m_roofAndFloor;
    double m_ventilation, m_summerVentilation; // W/K
    double m_heatCapacity;                     // Wh/K
    double m_internalGains, m_sunFactor;
    double m_heatingSetPoint, m_coolingSetPoint;
};
