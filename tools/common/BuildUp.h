#pragma once

#include "common/Table.h"

/// One layer of a glazing.
struct Layer
{
    QString kind;
    double millimetres = 0; ///< 0 for a coating

    bool isGlass() const { return kind == "glass" || kind == "tinted"; }
    bool isCavity() const { return kind == "air" || kind == "argon"; }
};

/// The layers in a row's `build-up` cell, from outside to inside.
QList<Layer> layersOf(const TableRow &product);
double thicknessOf(const QList<Layer> &layers);
