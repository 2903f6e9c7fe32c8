#pragma once

#include <array>

inline constexpr std::array DaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

/// The sun that falls on an unshaded upright wall, in W/m² as a mean over the days and nights of a month.
/// `latitude` is in degrees north, `bearing` in degrees clockwise from north; January is month 0.
double sunOnWall(double latitude, double bearing, int month, double sunshineHours);
