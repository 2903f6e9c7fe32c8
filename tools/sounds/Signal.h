#pragma once

#include <cstddef>
#include <functional>
#include <vector>

/// One turn of a loop. Everything done to it wraps around, so its end always joins its beginning.
using Signal = std::vector<double>;
/// A factor for each frequency in Hz.
using Response = std::function<double(double)>;

inline constexpr int SampleRate = 32000;
inline constexpr size_t LoopLength = 1 << 19;
inline constexpr double LoopSeconds = double(LoopLength) / SampleRate;

double fromDecibels(double decibels);
/// Falls off by 6 dB an octave for each `order`, below `low` and above `high`.
Response band(double low, double high, int order = 2);

/// The same noise for the same seed on every machine, at a level of 1.
Signal noise(unsigned seed, const Response &colour);
Signal filtered(const Signal &signal, const Response &response);
Signal convolved(const Signal &signal, const Signal &impulse);

/// The root of the mean square.
double levelOf(const Signal &signal);
double peakOf(const Signal &signal);
Signal scaled(Signal signal, double factor);
/// Adds `part` to `sum`, brought to `level`.
void mixInto(Signal &sum, const Signal &part, double level);

/// The index of the sample at `seconds`, which may lie in any turn of the loop.
size_t indexAt(double seconds);
/// The value between two samples.
double valueAt(const Signal &signal, double seconds);
