#pragma once

#include "common/Table.h"

/// The sound reduction of a double glazing at every frequency. Its build-up gives the curve's shape: the mass law,
/// a dip where the panes bounce on the cavity, and one for each pane where its bending waves coincide with the
/// sound. The curve's height and the depth of the first dip are fitted to the glazing's `rw` and `ratr`.
class Insulation
{
public:
    /// Fails the row when no such curve has its two figures.
    explicit Insulation(const TableRow &glazing);

    double decibelsAt(double hz) const;

private:
    struct Pane
    {
        double millimetres = 0;
        double thickestSheet = 0;
        bool damped = false;
    };

    /// The two single figures of ISO 717-1, unrounded: Rw, and Rw + Ctr.
    double weighted() const;
    double againstTraffic() const;

    QList<Pane> m_panes;
    double m_resonanceHz = 0;
    double m_resonanceDepth = 0;
    double m_offset = 0;
};
