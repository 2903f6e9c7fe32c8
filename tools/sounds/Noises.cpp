#include "sounds/Noises.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

using std::numbers::pi;

constexpr double SpeedOfSound = 343; // m/s
constexpr double Tick = 1.0 / SampleRate;

/// Rises smoothly from 0 to 1 as `share` does, and stays there.
double ease(double share)
{
    return share <= 0 ? 0 : share >= 1 ? 1 : 0.5 - 0.5 * std::cos(pi * share);
}

/// A slow, random wavering of level 1.
Signal wander(unsigned seed, double hz)
{
    return noise(seed, band(hz / 10, hz, 3));
}

/// A machine that turns: a slightly unsteady note and its overtones, the n-th weakened by n to the power `slope`.
Signal drone(unsigned seed, double hz, int overtones, double slope)
{
    const Signal drift = wander(seed, 6);
    const double turnsInLoop = std::round(hz * LoopSeconds);
    Signal tone(LoopLength);
    for (int n = 1; n <= overtones; ++n) {
        const double strength = std::pow(n, -slope);
        for (size_t i = 0; i < LoopLength; ++i)
            tone[i] += strength * std::sin(n * (2 * pi * turnsInLoop * double(i) / LoopLength + drift[i] + n));
    }
    return tone;
}

/// Something that goes by in a straight line.
struct Pass
{
    double nearestAt; ///< s
    double speed;     ///< m/s
    double distance;  ///< m, when nearest
    double heardFor;  ///< s, before and after
    double loudness = 1;
    double aim = 0;      ///< up to 1 for a source that sounds forwards, down to -1 for backwards
    double overhead = 0; ///< the share of the distance that is height
};

/// Adds `source` as a bystander hears it: its pitch falls as it passes, distance weakens and dulls it, and the
/// echo from the ground sweeps through it.
void addPass(Signal &sum, const Signal &source, const Pass &pass)
{
    constexpr double EarHeight = 1.6;
    constexpr double GroundEcho = 0.65;
    constexpr double BrightestHz = 7000;
    const double mach = pass.speed / SpeedOfSound;
    const double leastDelay = pass.distance / SpeedOfSound;

    double dulled = 0;
    for (auto i = std::lround(-pass.heardFor * SampleRate); double(i) * Tick < pass.heardFor; ++i) {
        const double now = double(i) * Tick;
        const double sentAt =
            (now - std::hypot(mach * now, leastDelay * std::sqrt(1 - mach * mach))) / (1 - mach * mach);
        const double nearness = leastDelay / (now - sentAt);
        const double approach = -mach * sentAt / (now - sentAt);
        const double echoDelay = 2 * EarHeight * pass.overhead * nearness / SpeedOfSound;

        const double heard = valueAt(source, pass.nearestAt + sentAt)
            + GroundEcho * valueAt(source, pass.nearestAt + sentAt - echoDelay);
        dulled += (heard - dulled) * (1 - std::exp(-2 * pi * BrightestHz * nearness * Tick));
        const double fade = ease(3 * (1 - std::abs(now) / pass.heardFor));
        sum[(indexAt(pass.nearestAt) + i) % LoopLength] +=
            dulled * pass.loudness * nearness * (1 + pass.aim * approach) * fade;
    }
}

/// The hiss of tyres over the note of an engine.
Signal vehicle(unsigned seed, double engineHz, double engineShare)
{
    Signal sound = noise(seed, band(550, 1300));
    mixInto(sound, drone(seed + 1, engineHz, 16, 0.9), engineShare);
    mixInto(sound, noise(seed + 2, band(60, 260)), 0.45);
    return sound;
}

void addHorn(Signal &sum, double start, double seconds)
{
    constexpr double Edge = 0.015;
    for (double t = 0; t < seconds; t += Tick) {
        const auto reed = [t](double hz) { return std::tanh(4 * std::sin(2 * pi * hz * t) + 1.5); };
        sum[indexAt(start + t)] += (reed(415) + reed(523)) * ease(t / Edge) * ease((seconds - t) / Edge);
    }
}

/// A resonance of a throat, whose pitch may change from one sample to the next.
class Formant
{
public:
    double next(double input, double hz, double widthHz)
    {
        const double radius = std::exp(-pi * widthHz * Tick);
        const double angle = 2 * pi * hz * Tick;
        const double output =
            (1 - radius) * std::sin(angle) * input + 2 * radius * std::cos(angle) * m_last - radius * radius * m_before;
        m_before = std::exchange(m_last, output);
        return output;
    }

private:
    double m_last = 0;
    double m_before = 0;
};

struct Bark
{
    double start;   ///< s
    double seconds; ///< how long the jaws are open
    double hz;      ///< the pitch when they are widest
    double loudness;
};

/// The jaws snap open and close slowly; pitch and resonances follow them, and the voice is hoarse.
void addBark(Signal &sum, const Bark &bark, const Signal &breath, const Signal &jitter)
{
    constexpr struct
    {
        double closedHz, openHz, widthHz, strength;
    } Throat[] = {{330, 720, 130, 1}, {850, 1350, 200, 0.9}, {2000, 2400, 320, 0.35}, {3200, 3400, 500, 0.15}};

    std::array<Formant, std::size(Throat)> formants;
    double cycles = 0;
    for (double t = 0; t < bark.seconds; t += Tick) {
        const size_t i = indexAt(bark.start + t);
        const double share = t / bark.seconds;
        const double open = std::sin(pi * std::pow(share, 0.5));
        cycles += bark.hz * (0.5 + 0.5 * open) * (1 + 0.05 * jitter[i]) * Tick;

        const double pulse = 1 - 2 * (cycles - std::floor(cycles));
        const double growl = 1 + 0.4 * std::sin(pi * cycles); // every other pulse is weaker
        const double voice = pulse * growl + breath[i] * (0.9 - 0.5 * open + 0.3 * pulse);

        double mouth = 0;
        for (size_t n = 0; n < formants.size(); ++n) {
            const double hz = std::lerp(Throat[n].closedHz, Throat[n].openHz, open);
            mouth += Throat[n].strength * formants[n].next(voice, hz, Throat[n].widthHz);
        }
        sum[i] += bark.loudness * std::tanh(5 * mouth) * ease(t / 0.014) * ease((1 - share) / 0.72);
    }
}

/// What the house fronts send back of a sound.
Signal streetEcho(const Signal &sound)
{
    constexpr double FirstEcho = 0.03;
    constexpr double DecaySeconds = 0.13;
    Signal impulse = noise(30, band(150, 2200, 1));
    for (size_t i = 0; i < LoopLength; ++i)
        impulse[i] *= ease(double(i) * Tick / FirstEcho) * std::exp(-double(i) * Tick / DecaySeconds);
    return convolved(sound, impulse);
}

} // namespace

Signal passingPlane()
{
    Signal jets = noise(1, band(90, 700, 1));
    mixInto(jets, noise(2, band(45, 200)), 0.5);
    const Signal gusts = wander(3, 5);
    for (size_t i = 0; i < LoopLength; ++i)
        jets[i] *= 1 + 0.16 * gusts[i];

    Signal fans = noise(4, band(900, 3600));
    mixInto(fans, drone(5, 1850, 3, 1.1), 0.55);
    mixInto(fans, drone(6, 620, 4, 1), 0.2);

    Signal sum(LoopLength);
    Pass pass{.nearestAt = 7, .speed = 80, .distance = 190, .heardFor = 13, .aim = -0.45, .overhead = 0.8};
    addPass(sum, jets, pass);
    pass.loudness = 0.55;
    pass.aim = 0.8;
    addPass(sum, fans, pass);
    return sum;
}

Signal barkingDog()
{
    constexpr Bark Barks[] = {
        {0.25, 0.24, 450, 1},    {0.68, 0.22, 430, 0.9},  {1.62, 0.23, 470, 1},     {2.01, 0.20, 455, 0.85},
        {2.40, 0.26, 420, 0.95}, {3.55, 0.29, 400, 1},    {4.50, 0.22, 480, 0.95},  {4.88, 0.24, 450, 1},
        {5.95, 0.21, 465, 0.9},  {6.31, 0.20, 475, 0.95}, {6.68, 0.21, 450, 0.85},  {7.10, 0.28, 410, 1},
        {8.35, 0.25, 440, 1},    {9.20, 0.22, 485, 0.9},  {9.60, 0.25, 445, 1},     {10.70, 0.30, 390, 0.95},
        {11.60, 0.21, 470, 1},   {11.97, 0.21, 460, 0.9}, {12.38, 0.25, 425, 1},    {13.50, 0.23, 455, 0.95},
        {13.92, 0.24, 435, 0.9}, {14.90, 0.22, 475, 1},   {15.31, 0.27, 415, 0.95},
    };
    const Signal breath = noise(20, band(200, 6000));
    const Signal jitter = wander(21, 180);
    Signal barks(LoopLength);
    for (const Bark &bark : Barks)
        addBark(barks, bark, breath, jitter);

    Signal sum(LoopLength);
    mixInto(sum, filtered(barks, band(180, 4500)), 1);
    mixInto(sum, streetEcho(sum), 0.3);
    mixInto(sum, noise(22, band(100, 700, 1)), 0.04);
    return sum;
}

Signal roadTraffic()
{
    const Signal car = vehicle(40, 88, 0.45);
    const Signal van = vehicle(43, 66, 0.7);
    const Signal lorry = vehicle(46, 47, 1.3);
    const Signal motorbike = vehicle(49, 142, 2.2);

    Signal passes(LoopLength);
    addPass(passes, car, {.nearestAt = 0.9, .speed = 15, .distance = 6, .heardFor = 4});
    addPass(passes, van, {.nearestAt = 3.0, .speed = 13, .distance = 9, .heardFor = 4, .loudness = 0.75});
    addPass(passes, lorry, {.nearestAt = 5.6, .speed = 11, .distance = 9, .heardFor = 5, .loudness = 0.9});
    addPass(passes, car, {.nearestAt = 8.4, .speed = 17, .distance = 6, .heardFor = 4});
    addPass(passes, motorbike, {.nearestAt = 11.0, .speed = 23, .distance = 9, .heardFor = 4, .loudness = 0.6});
    addPass(passes, car, {.nearestAt = 13.1, .speed = 14, .distance = 9, .heardFor = 4, .loudness = 0.7});
    addPass(passes, van, {.nearestAt = 15.0, .speed = 16, .distance = 6, .heardFor = 4, .loudness = 0.9});

    Signal horn(LoopLength);
    addHorn(horn, 1.9, 0.16);
    addHorn(horn, 2.16, 0.42);
    addHorn(horn, 12.2, 0.3);
    horn = filtered(horn, band(450, 2800));

    Signal sum(LoopLength);
    mixInto(sum, passes, 1);
    mixInto(sum, horn, 0.22);
    mixInto(sum, streetEcho(horn), 0.1);
    mixInto(sum, noise(52, band(70, 600, 1)), 0.2);
    return filtered(sum, band(35, 9000));
}
