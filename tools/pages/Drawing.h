#pragma once

#include "common/BuildUp.h"

/// SVG elements for a box of 400 by 250: a section through the layers, each with its kind as its class, and
/// a beam of daylight that leaves them narrowed to the share `light`.
QString drawSection(const QList<Layer> &layers, double light);
