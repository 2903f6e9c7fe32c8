#pragma once

#include "common/Table.h"

/// One layer of a glazing.
struct Layer
{
    QString kind;
    double millimetres = 0; ///< 0 for a coating
};

/// The layers in a product's `build-up` cell, from outside to inside.
QList<Layer> layersOf(const TableRow &product);
double thicknessOf(const QList<Layer> &layers);

/// SVG elements for a box of 400 by 250: a section through the layers, each with its kind as its class, and
/// a beam of daylight that leaves them narrowed to the share `light`.
QString drawSection(const QList<Layer> &layers, double light);
