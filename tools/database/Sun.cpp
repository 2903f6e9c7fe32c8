#include "Sun.h"

#include <QtMath>

namespace {

constexpr double SolarConstant = 1367; // W/m²
constexpr double GroundReflectance = 0.2;
constexpr int StepsPerDay = 24 * 12;
/// The day of the year whose sun is nearest to the mean of its month.
constexpr std::array TypicalDay{17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344};

/// Means over one day.
struct DayPath
{
    double daylight = 0; ///< the share of the day in which the sun is up
    double height = 0;   ///< the sine of its height, 0 at night
    double onGround = 0; ///< its beam through a clear sky, as a share of the solar constant
    double onWall = 0;
};

DayPath followSun(double latitude, double bearing, int day)
{
    const double declination = qDegreesToRadians(23.45) * std::sin(2 * M_PI * (284 + day) / 365);
    DayPath path;
    for (int step = 0; step < StepsPerDay; ++step) {
        const double hourAngle = 2 * M_PI * (step + 0.5) / StepsPerDay - M_PI;
        const double alongAxis = std::sin(declination);
        const double towardsNoon = std::cos(declination) * std::cos(hourAngle);
        const double up = std::sin(latitude) * alongAxis + std::cos(latitude) * towardsNoon;
        const double north = std::cos(latitude) * alongAxis - std::sin(latitude) * towardsNoon;
        const double east = -std::cos(declination) * std::sin(hourAngle);
        if (up <= 0)
            continue;
        const double beam = std::pow(0.7, std::pow(1 / up, 0.678)); // Meinel: a low sun shines through more air
        path.daylight += 1.0 / StepsPerDay;
        path.height += up / StepsPerDay;
        path.onGround += beam * up / StepsPerDay;
        path.onWall += beam * std::max(0.0, north * std::cos(bearing) + east * std::sin(bearing)) / StepsPerDay;
    }
    return path;
}

} // namespace

double sunOnWall(double latitude, double bearing, int month, double sunshineHours)
{
    const int day = TypicalDay[month];
    const DayPath path = followSun(qDegreesToRadians(latitude), qDegreesToRadians(bearing), day);
    if (path.onGround <= 0) // polar night
        return 0;

    const double aboveAir = SolarConstant * (1 + 0.033 * std::cos(2 * M_PI * day / 365)) * path.height;
    const double sunny = std::min(1.0, sunshineHours / (path.daylight * 24 * DaysInMonth[month]));
    const double clearness = 0.25 + 0.5 * sunny; // Ångström and Prescott
    const double global = clearness * aboveAir;
    const double diffuse = (1 - 1.13 * clearness) * global; // Page
    // A wall sees half of the sky and half of the ground.
    return (global - diffuse) * path.onWall / path.onGround + diffuse / 2 + GroundReflectance * global / 2;
}
