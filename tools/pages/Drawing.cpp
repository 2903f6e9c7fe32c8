/*
 * Draws a glazing as SVG text, its layers side by side and a beam of daylight through them.
 * drawSection first fits the layers into Room, then collects cavities and solids apart so that it
 * can choose what covers what.
 */
#include "pages/Drawing.h"

#include <QRectF>

#include <numeric>

namespace {

constexpr QRectF Room(85, 26, 230, 216);
constexpr double LargestScale = 5.5; // units a millimetre
constexpr double ThinnestLayer = 3.5;
constexpr double SpacerHeight = 20;

QString rect(const QString &style, const QRectF &box)
{
    return QString::asprintf(R"(<rect class="%s" x="%.1f" y="%.1f" width="%.1f" height="%.1f"/>)", qPrintable(style),
                             box.x(), box.y(), box.width(), box.height());
}

/// A stretch of the beam, whose middle falls along one straight line from the sun.
QString beam(double from, double fromWidth, double to, double toWidth)
{
    // Neighbouring stretches share this line, so their ends meet where one starts and the other
    // stops.
    const auto middle = [](double x) { return 58 + x * 0.36; };
    return QString::asprintf(R"(<path class="beam" d="M%.1f %.1fv%.1fL%.1f %.1fv%.1fz"/>)", from,
                             middle(from) - fromWidth / 2, fromWidth, to, middle(to) + toWidth / 2, -toWidth);
}

} // namespace

QString drawSection(const QList<Layer> &layers, double light)
{
    const double scale = std::min(LargestScale, Room.width() / thicknessOf(layers));
    // Up to about 41.8 mm the largest scale holds: 24 mm takes 132 units. A build-up of 50 mm
    // shrinks to 4.6 units a millimetre. Very thin layers are widened afterwards, so the sum may
    // slightly exceed Room.
    const auto widthOf = [&](const Layer &layer) { return std::max(ThinnestLayer, layer.millimetres * scale); };
    const double width = std::transform_reduce(layers.begin(), layers.end(), 0.0, std::plus{}, widthOf);
    const double left = Room.center().x() - width / 2;

    QString cavities, solids;
    double x = left;
    for (const Layer &layer : layers) {
        const QRectF box(x, Room.top(), widthOf(layer), Room.height());
        if (layer.isCavity())
            cavities += rect(layer.kind, box) + rect("spacer", box.adjusted(0, Room.height() - SpacerHeight, 0, 0));
        else
            solids += rect(layer.kind, box);
        x = box.right();
    }

    constexpr double FullBeam = 40;
    const double passed = FullBeam * light;
    // SVG paints later elements over earlier ones: the beam covers the cavities, and the solids
    // cover the beam.
    return cavities + beam(60, FullBeam, left, FullBeam) + beam(left, FullBeam, x, passed)
        + beam(x, passed, 390, passed) + solids;
}
