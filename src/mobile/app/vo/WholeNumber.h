#pragma once

#include <QtGlobal>

#include <cmath>

/// A real stored into an unsigned 32-bit amount: the fraction is dropped towards zero and the rest
/// wraps. What is infinite or undefined gives 0.
inline quint32 wholeNumber(double value)
{
    constexpr double Range = 4294967296.0;
    return std::isfinite(value) ? quint32(qint64(std::fmod(value, Range))) : 0;
}

/// To the nearest whole number, halves upwards.
inline double rounded(double value)
{
    return std::floor(value + 0.5);
}
