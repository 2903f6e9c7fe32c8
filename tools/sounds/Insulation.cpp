#include "sounds/Insulation.h"

#include "common/BuildUp.h"

#include <cmath>

namespace {

constexpr double GlassDensity = 2.5;      // kg/m² a millimetre
constexpr double CoincidenceHzMm = 12500; // a sheet's critical frequency times its thickness
constexpr double CoincidenceDepth = 9;    // dB
constexpr double DampedCoincidenceDepth = 3;
constexpr double DeepestResonance = 20;

/// The third-octave bands of ISO 717-1, with its reference curve and its spectrum of town traffic, in dB.
constexpr struct
{
    double hz, reference, traffic;
} Bands[] = {
    {100, -19, -20}, {125, -16, -20}, {160, -13, -18}, {200, -10, -16}, {250, -7, -15}, {315, -4, -14},
    {400, -1, -13},  {500, 0, -12},   {630, 1, -11},   {800, 2, -9},    {1000, 3, -8},  {1250, 4, -9},
    {1600, 4, -10},  {2000, 4, -11},  {2500, 4, -13},  {3150, 4, -15},
};
constexpr double AllowedShortfall = 32;

/// 1 at `centre`, and a good third of that `octaves` away.
double bell(double hz, double centre, double octaves)
{
    return std::exp(-std::pow(std::log2(hz / centre) / octaves, 2));
}

/// The point between `low` and `high` from which on `isPast` holds.
double turningPoint(double low, double high, const std::function<bool(double)> &isPast)
{
    while (high - low > 0.001) {
        const double middle = (low + high) / 2;
        (isPast(middle) ? high : low) = middle;
    }
    return low;
}

} // namespace

Insulation::Insulation(const TableRow &glazing)
    : m_panes(1)
{
    double cavityMetres = 0;
    for (const Layer &layer : layersOf(glazing)) {
        if (layer.isCavity()) {
            cavityMetres = layer.millimetres / 1000;
            m_panes.emplace_back();
        } else if (Pane &pane = m_panes.last(); layer.isGlass()) {
            pane.millimetres += layer.millimetres;
            pane.thickestSheet = std::max(pane.thickestSheet, layer.millimetres);
        } else if (layer.kind == "acoustic") {
            pane.damped = true;
        }
    }
    if (m_panes.size() != 2 || m_panes[0].millimetres == 0 || m_panes[1].millimetres == 0)
        glazing.fail("the simulator takes double glazing only");
    m_resonanceHz =
        60 * std::sqrt((1 / m_panes[0].millimetres + 1 / m_panes[1].millimetres) / (GlassDensity * cavityMetres));

    const double rw = glazing.number("rw");
    const double ratr = glazing.number("ratr");
    m_resonanceDepth = turningPoint(0, DeepestResonance, [&](double depth) {
        m_resonanceDepth = depth;
        return weighted() - againstTraffic() > rw - ratr;
    });
    m_offset = rw - weighted();
    if (std::abs(againstTraffic() - ratr) > 0.5)
        glazing.fail(QString("with this build-up and rw, ratr comes to %1").arg(qRound(againstTraffic())));
}

double Insulation::decibelsAt(double hz) const
{
    constexpr double MassLawFromHz = 100; // lower down, the stiffness of a window-sized pane holds the curve level
    const double mass = GlassDensity * (m_panes[0].millimetres + m_panes[1].millimetres);
    double decibels = 20 * std::log10(mass * std::max(hz, MassLawFromHz)) - 47 + m_offset;

    decibels -= m_resonanceDepth * bell(hz, m_resonanceHz, 0.8);
    for (const Pane &pane : m_panes) {
        // Above its dip a pane wins back only half of what it lost.
        const double criticalHz = CoincidenceHzMm / pane.thickestSheet;
        const double dip = bell(hz, criticalHz, 0.6);
        decibels -= (pane.damped ? DampedCoincidenceDepth : CoincidenceDepth) * (hz < criticalHz ? dip : (1 + dip) / 2);
    }
    return decibels;
}

double Insulation::weighted() const
{
    return turningPoint(0, 100, [this](double rating) {
        double shortfall = 0;
        for (const auto &band : Bands)
            shortfall += std::max(0.0, rating + band.reference - decibelsAt(band.hz));
        return shortfall > AllowedShortfall;
    });
}

double Insulation::againstTraffic() const
{
    double passed = 0;
    for (const auto &band : Bands)
        passed += std::pow(10, (band.traffic - decibelsAt(band.hz)) / 10);
    return -10 * std::log10(passed);
}
