/*
 * Turns a cell such as "glass:4 argon:16 glass:4" into layers and adds up their thickness, here 24
 * mm.
 */
#include "common/BuildUp.h"

#include <numeric>

QList<Layer> layersOf(const TableRow &product)
{
    QList<Layer> layers;
    for (const QString &word : product.text("build-up").split(' ', Qt::SkipEmptyParts)) {
        // A word without a colon keeps 0; after a colon, text that is no number also gives 0 and
        // is refused.
        layers << Layer{word.section(':', 0, 0), word.section(':', 1).toDouble()};
        if (word.contains(':') && layers.last().millimetres <= 0)
            product.fail(word + " has no thickness in millimetres");
    }
    if (thicknessOf(layers) == 0)
        product.fail("the build-up has no glass");
    return layers;
}

double thicknessOf(const QList<Layer> &layers)
{
    return std::transform_reduce(layers.begin(), layers.end(), 0.0, std::plus{}, std::mem_fn(&Layer::millimetres));
}
