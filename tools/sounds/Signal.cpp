/*
 * Makes and reshapes loops of LoopLength samples, mostly by way of their spectrum. Filtering and
 * convolution go forwards through spectrumOf, change the bins and come back through signalOf,
 * which divides by LoopLength because the pair of transforms multiplies by it. A discrete Fourier
 * transform takes its input as periodic, so the results wrap round the loop. Levels are set by
 * dividing by levelOf, so a signal to be levelled must not be silent.
 */
#include "sounds/Signal.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <random>

namespace {

using Spectrum = std::vector<std::complex<double>>;

/// The fast Fourier transform, in place: forwards for a `sign` of -1, back (unscaled) for 1.
void transform(Spectrum &values, int sign)
{
    // Puts the values in bit-reversed order, which the passes below need; their number must be a
    // power of two. `reversed` counts up from its top bit: among 8 values, 1, 2, 3 and 4 map to 4,
    // 2, 6 and 1. The test swaps a pair once, not back again.
    for (size_t i = 1, reversed = 0; i < values.size(); ++i) {
        size_t bit = values.size() / 2;
        for (; reversed & bit; bit /= 2)
            reversed ^= bit;
        reversed |= bit;
        if (i < reversed)
            std::swap(values[i], values[reversed]);
    }
    for (size_t half = 1; half < values.size(); half *= 2) {
        const std::complex<double> step = std::polar(1.0, sign * std::numbers::pi / double(half));
        for (size_t first = 0; first < values.size(); first += 2 * half) {
            std::complex<double> turn = 1;
            for (size_t i = first; i < first + half; ++i, turn *= step) {
                const std::complex<double> odd = values[i + half] * turn;
                values[i + half] = values[i] - odd;
                values[i] += odd;
            }
        }
    }
}

Spectrum spectrumOf(const Signal &signal)
{
    Spectrum spectrum(signal.begin(), signal.end());
    transform(spectrum, -1);
    return spectrum;
}

Signal signalOf(Spectrum spectrum)
{
    transform(spectrum, 1);
    Signal signal(LoopLength);
    std::ranges::transform(spectrum, signal.begin(), [](auto value) { return value.real() / LoopLength; });
    return signal;
}

} // namespace

double fromDecibels(double decibels)
{
    return std::pow(10, decibels / 20);
}

Response band(double low, double high, int order)
{
    return [=](double hz) {
        // With the default order and `high` far off, an octave below `low` gives 1 / sqrt(1 +
        // 2^4), about 0.24 or -12 dB. At `low` itself it is -3 dB. `hz` must not be 0.
        return 1 / std::sqrt((1 + std::pow(low / hz, 2 * order)) * (1 + std::pow(hz / high, 2 * order)));
    };
}

Signal noise(unsigned seed, const Response &colour)
{
    std::mt19937 random(seed); // its numbers are standardised; those of the distributions are not
    Signal white(LoopLength);
    std::ranges::generate(white, [&] { return double(random()) / std::mt19937::max() - 0.5; });
    const Signal coloured = filtered(white, colour);
    return scaled(coloured, 1 / levelOf(coloured));
}

Signal filtered(const Signal &signal, const Response &response)
{
    Spectrum spectrum = spectrumOf(signal);
    // Bin 0 is the mean, and clearing it spares `response` a call at 0 Hz, where band would divide
    // by zero.
    spectrum[0] = spectrum[LoopLength / 2] = 0;
    for (size_t i = 1; i < LoopLength / 2; ++i) {
        spectrum[i] *= response(double(i) / LoopSeconds);
        // The upper half has to mirror the lower as conjugates, or the result would not be real
        // and signalOf would drop part of it.
        spectrum[LoopLength - i] = std::conj(spectrum[i]);
    }
    return signalOf(std::move(spectrum));
}

Signal convolved(const Signal &signal, const Signal &impulse)
{
    Spectrum spectrum = spectrumOf(signal);
    std::ranges::transform(spectrum, spectrumOf(impulse), spectrum.begin(), std::multiplies{});
    return signalOf(std::move(spectrum));
}

double levelOf(const Signal &signal)
{
    return std::sqrt(std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0) / LoopLength);
}

double peakOf(const Signal &signal)
{
    const auto [lowest, highest] = std::ranges::minmax(signal);
    return std::max(-lowest, highest);
}

Signal scaled(Signal signal, double factor)
{
    for (double &value : signal)
        value *= factor;
    return signal;
}

void mixInto(Signal &sum, const Signal &part, double level)
{
    std::ranges::transform(sum, scaled(part, level / levelOf(part)), sum.begin(), std::plus{});
}

size_t indexAt(double seconds)
{
    // A negative time works too: the cast wraps modulo a power of two that LoopLength divides, so
    // sample -1 becomes 524287.
    return size_t(std::llround(seconds * SampleRate)) % LoopLength;
}

double valueAt(const Signal &signal, double seconds)
{
    // Rounding down, not towards zero, keeps the weight between 0 and 1 before the start as well:
    // a quarter sample before 0 lies between samples 524287 and 0, with weight 0.75.
    const double before = std::floor(seconds * SampleRate);
    const size_t index = indexAt(before / SampleRate);
    return std::lerp(signal[index], signal[(index + 1) % LoopLength], seconds * SampleRate - before);
}
