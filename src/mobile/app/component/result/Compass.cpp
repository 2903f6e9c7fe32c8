/*
 * Draws the proposed glazing as a compass rose that turns with the heading. The rose has three
 * layers: a plain circle, the parts that depend on the proposals, and the dial on top. refresh()
 * rebuilds the middle layer only, so the dial is rasterized once. Product id 0 stands for no
 * glazing: such a façade gets no quarter and no label, and the circle shows through. The tap on a
 * quarter opens its product's page and halts the compass until the overlay is gone.
 */
#include "mobile/app/component/result/Compass.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/result/Proposals.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/view/popup/WebviewPopup.h"
#include "mobile/core/Globals.h"
#include "mobile/core/compass/CompassAndroid.h"
#include "mobile/core/text/MobileText.h"
#include "mobile/core/view/OverlayManager.h"
#include "platform/device/Device.h"
#include "platform/display/Raster.h"
#include "platform/display/Stage.h"

using namespace Facade;

namespace {

constexpr QRgb NoGlazingColor = 0x009EDF;
// The middle of an unturned quarter. Subtracting it centres a part on its bearing: east, at 90, is
// turned by 45 and covers 45 to 135.
constexpr int UnturnedBearing = 45;

// Relies on the façades being numbered clockwise from north: east is 1 and gives 90, west is 3 and
// gives 270.
int bearingOf(Index facade)
{
    return int(facade) * 90;
}

/// Reads outwards, its top `outerEdge` from the centre.
Sprite *directionLabel(const QString &text, int bearing, qreal size, qreal outerEdge)
{
    constexpr qreal Width = 160;
    auto *label = new MobileText(text, Typeface::GillSansBold, size, Palette::White, Width, TextAlign::Center);
    auto *turned = new Sprite;
    // Centres the text on the upward axis. Subtracting the top of its bounds puts the upper edge
    // of the text itself, and not its origin, at the given distance.
    turned->addChild(label, {-Width / 2, -outerEdge - label->bounds().top()});
    turned->setRotation(bearing);
    return turned;
}

/// The rim, the hub and the eight directions in one picture, which a heading only has to turn.
Bitmap *newDial()
{
    Sprite dial;
    dial.addChild(poolBmp("CompassCentralImage"))->centreOn();
    dial.addChild(poolBmp("CompassImage"))->centreOn();
    for (const Index facade : All)
        dial.addChild(directionLabel(facadeLetter(facade), bearingOf(facade), 30, 296));
    for (const auto &[bearing, first, second] :
         {std::tuple{45, North, East}, {135, South, East}, {225, South, West}, {315, North, West}})
        dial.addChild(directionLabel(facadeLetter(first) + facadeLetter(second), bearing, 20, 288));

    // Drawn at the display's scale, but not below 1, so that a small scale factor does not coarsen
    // the picture.
    const Raster raster = rasterize(dial, dial.bounds(), std::max(1.0, Globals::scaleFactor()));
    auto *picture = new Bitmap(raster.image);
    // The image begins at the top-left corner of the drawn area. Placing it there puts the dial's
    // centre back on the origin, about which the rose turns.
    picture->setPos(raster.area.topLeft());
    // The dial lies over the quarters and would otherwise take their taps.
    picture->setTouchEnabled(false);
    return picture;
}

// Android's heading follows the display; that of iOS is the upright device's.
qreal headingOffset()
{
    // This ability serves as the test for Android, where no correction is needed.
    if (Device::canListNetworkInterfaces())
        return 0;
    switch (Stage::instance()->turn()) {
    case Stage::Turn::RotatedRight:
        return -90;
    case Stage::Turn::RotatedLeft:
        return 90;
    case Stage::Turn::UpsideDown:
        return 180;
    case Stage::Turn::Default:
        break;
    }
    return 0;
}

} // namespace

QList<RoseLabel> roseLabels(const PerFacade<quint32> &productIds)
{
    const auto [n, e, s, w] = productIds;
    // The first rule that applies is taken, so those with more equal façades come first. For ids
    // 5, 5, 7, 9 only north and east match: they share a label at 45, while south and west keep
    // theirs at 180 and 270. Three equal neighbours are labelled at the middle one, and four equal
    // façades twice, on opposite sides. The last rule applies to everything, so the search cannot
    // come back empty.
    const struct
    {
        bool applies;
        QList<RoseLabel> labels;
    } rules[] = {
        {n == e && e == s && s == w, {{0, North}, {180, North}}},
        {n == e && e == s, {{90, East}, {270, West}}},
        {e == s && s == w, {{0, North}, {180, South}}},
        {s == w && w == n, {{90, East}, {270, West}}},
        {w == n && n == e, {{0, North}, {180, South}}},
        {n == e && s == w, {{45, North}, {225, South}}},
        {e == s && w == n, {{135, East}, {315, West}}},
        {n == e, {{45, North}, {180, South}, {270, West}}},
        {e == s, {{0, North}, {135, South}, {270, West}}},
        {s == w, {{0, North}, {90, East}, {225, West}}},
        {w == n, {{90, East}, {180, South}, {315, West}}},
        {true, {{0, North}, {90, East}, {180, South}, {270, West}}},
    };
    QList<RoseLabel> labels = std::ranges::find_if(rules, [](const auto &rule) { return rule.applies; })->labels;
    // Done after the choice, so façades without glazing still count as equal. Ids 0, 0, 7, 7 give
    // labels at 45 and 225, of which only the one at 225 stays.
    labels.removeIf([&](const RoseLabel &label) { return productIds[label.facade] == 0; });
    return labels;
}

CompassPart::CompassPart(qreal radius, const QColor &color, QString url)
    : m_url(std::move(url))
{
    // The path starts at the centre and the arc runs from the right counterclockwise to the top,
    // which is the sector between the bearings 0 and 90.
    QPainterPath sector;
    sector.arcTo({-radius, -radius, 2 * radius, 2 * radius}, 0, 90);
    sector.closeSubpath();
    // The outline closes the seam between two quarters of one colour.
    addChild(new Shape)->drawPath(sector, color, QPen(color, 4));
}

CompassTextPart::CompassTextPart(QString url, quint32 windowType)
    : m_url(std::move(url))
{
    addChild(optionalPicture(m_url))->centreOn();
    addChild(optionalPicture('W' + QString::number(windowType) + ApplicationModel::language()))->centreOn();
    setTouchEnabled(false);
}

Compass::Compass(qreal radius)
    : m_radius(radius)
{
    addChild(new Shape)->drawCircle({}, radius, rgb(NoGlazingColor));
    m_parts = addChild(new Sprite);
    addChild(newDial());
    // Needs m_parts, which has to exist by now.
    refresh();
    listen(CompassAndroid::e(), &CompassAndroid::compassChanged, [this] { followHeading(); });
}

void Compass::refresh()
{
    // As long as there are no proposals the rose keeps what it shows.
    const auto proposals = currentProposals();
    if (!proposals)
        return;
    PerFacade<quint32> ids{};
    std::ranges::transform(*proposals, ids.begin(), &Result::id);

    m_parts->removeChildren();
    // Later children cover earlier ones: the partitions have to hide the outlines of the quarters,
    // and the labels come last, on top of both.
    for (const Index facade : All) {
        if (ids[facade] != 0)
            addQuarter(facade, (*proposals)[facade]);
    }
    addPartitions(ids);
    for (const auto &[bearing, facade] : roseLabels(ids)) {
        const Result &result = (*proposals)[facade];
        m_parts->addChild(new CompassTextPart(result.url, result.window_type_id))
            ->setRotation(bearing - UnturnedBearing);
    }
}

void Compass::addQuarter(Index facade, const Result &result)
{
    auto *quarter = m_parts->addChild(new CompassPart(m_radius, colorOf(result), result.url));
    quarter->setRotation(bearingOf(facade) - UnturnedBearing);
    // The url is copied, as the proposals are a local of refresh().
    onTap(quarter, [this, url = result.url] { openSheet(url); });
}

// Only where the product changes: a shared label lies across the other borders.
void Compass::addPartitions(const PerFacade<quint32> &productIds)
{
    constexpr qreal Thickness = 6;
    for (const Index facade : All) {
        // The remainder closes the circle: west, 3, is compared with north, 0.
        if (productIds[facade] == productIds[(facade + 1) % All.size()])
            continue;
        QPainterPath line;
        line.lineTo(0, -m_radius);
        Shape *partition = m_parts->addChild(new Shape);
        // The border with the next façade lies 45 past this one's bearing, so the line between
        // north and east stands at 45.
        partition->drawPath(QTransform().rotate(bearingOf(facade) + 45).map(line), Qt::NoBrush,
                            QPen(rgb(Palette::White), Thickness));
        partition->setTouchEnabled(false);
    }
}

// Exactly 0 is what a sensor without a fix reports.
void Compass::followHeading()
{
    // Values that are not finite are passed over as well; the rose then stays as it was last
    // turned.
    if (const double azimuth = CompassAndroid::azimuth(); azimuth != 0 && std::isfinite(azimuth))
        setRotation(azimuth + headingOffset());
}

void Compass::openSheet(const QString &url)
{
    // Has to return before the recording is stopped: without a page there would be no overlay
    // whose closing starts it again.
    if (url.isEmpty())
        return;
    CompassAndroid::setRecordCompass(false);
    // Set up before the page opens, so that its closing cannot be missed.
    waitFor(OverlayManager::overlay(), &OverlayManager::hidden, [] { CompassAndroid::setRecordCompass(true); });
    showPage(url);
}
