// Projects the outlines of content/maps into the SVG sources of the continent maps and the country shapes,
// and lists where each shape lies on its map.

#include "common/Table.h"
#include "maps/Projection.h"

#include <QCommandLineParser>
#include <QDir>
#include <QPolygonF>

namespace {

struct Outline
{
    QString code;
    QPolygonF points;
};
using Outlines = QList<Outline>;

/// The values that a template is filled with, in a fixed order.
using Values = QMap<QString, QString>;

/// A row of maps.tsv, in the coordinates of the picture that shows it.
struct View
{
    explicit View(const TableRow &row);

    QString key;
    bool isInset;
    QRectF area;
    Projection projection;
    int density;
    QStringList countries;
};

QPointF pointOf(const QString &text, QChar separator, const TableRow &row)
{
    bool hasX = false;
    bool hasY = false;
    const QPointF point(text.section(separator, 0, 0).toDouble(&hasX), text.section(separator, 1).toDouble(&hasY));
    if (!hasX || !hasY)
        row.fail("'" + text + "' is not a pair of numbers");
    return point;
}

View::View(const TableRow &row)
    : key(row.text("key"))
    , isInset(!row.text("inset").isEmpty())
    , area(isInset ? pointOf(row.text("inset"), ' ', row) : QPointF(),
           QSizeF(row.number("width"), row.number("height")))
    , projection{{row.number("lon"), row.number("lat")},
                 area.topLeft() + QPointF(row.number("x"), row.number("y")),
                 row.number("scale") / 1000}
    , density(row.integer("density"))
    , countries(row.text("countries").split(' ', Qt::SkipEmptyParts))
{
    if (density != 1 && density != 2)
        row.fail("density must be 1 or 2");
}

Outlines readOutlines(const QString &path)
{
    Outlines outlines;
    for (const TableRow &row : readTable(path)) {
        Outline &outline = outlines.emplace_back(Outline{row.text("code"), {}});
        for (const QString &pair : row.text("points").split(' '))
            outline.points << pointOf(pair, ',', row);
    }
    return outlines;
}

/// Meridians and parallels, in pieces that are short enough to be drawn or left out whole.
Outlines graticule()
{
    constexpr int Spacing = 10;
    Outlines lines;
    for (int lon = -180; lon < 180; lon += Spacing) {
        for (int lat = -80; lat <= 80; lat += Spacing) {
            QPolygonF parallel;
            QPolygonF meridian;
            for (int step = 0; step <= Spacing; step += 2) {
                parallel << QPointF(lon + step, lat);
                meridian << QPointF(lon, std::min(lat + step, 80));
            }
            lines << Outline{{}, parallel} << Outline{{}, meridian};
        }
    }
    return lines;
}

/// Those of the outlines that show in the view, projected.
Outlines project(const Outlines &outlines, const View &view)
{
    Outlines shown;
    for (Outline outline : outlines) {
        for (QPointF &point : outline.points)
            point = view.projection.map(point);
        if (std::ranges::any_of(outline.points, [&](QPointF point) { return view.area.contains(point); }))
            shown << outline;
    }
    return shown;
}

Outlines takeCountry(Outlines &outlines, const QString &code)
{
    Outlines taken;
    const auto isWanted = [&](const Outline &outline) { return outline.code == code; };
    std::ranges::copy_if(outlines, std::back_inserter(taken), isWanted);
    outlines.removeIf(isWanted);
    return taken;
}

QString pathData(const Outlines &outlines, const char *ending = "z")
{
    QString data;
    for (const Outline &outline : outlines) {
        data += 'M';
        for (const QPointF point : outline.points)
            data += QString::asprintf("%.1f %.1f ", point.x(), point.y());
        data += ending;
    }
    return data;
}

/// The rectangle around the outlines, on even units, which are whole pixels also on a display that halves them.
QRectF boxAround(const Outlines &outlines)
{
    QRectF box;
    for (const Outline &outline : outlines)
        box |= outline.points.boundingRect();
    const QRect halved = QRectF(box.topLeft() / 2, box.size() / 2).toAlignedRect();
    return {halved.topLeft() * 2, halved.size() * 2};
}

/// Those of the outlines that reach into the area.
Outlines within(const Outlines &outlines, const QRectF &area)
{
    Outlines inside;
    // Grown, for a straight line's rectangle has no width, and Qt lets nothing meet that.
    const auto reaches = [&](const Outline &outline) {
        return outline.points.boundingRect().adjusted(-1, -1, 1, 1).intersects(area);
    };
    std::ranges::copy_if(outlines, std::back_inserter(inside), reaches);
    return inside;
}

/// An inset with its frame, whose line is centred on the inset's edge.
QRectF framed(const QRectF &inset)
{
    constexpr qreal Margin = 2;
    return inset.adjusted(-Margin, -Margin, Margin, Margin);
}

Values valuesOf(const QRectF &box, const QString &prefix = {})
{
    return {{prefix + "x", QString::number(box.x())},
            {prefix + "y", QString::number(box.y())},
            {prefix + "width", QString::number(box.width())},
            {prefix + "height", QString::number(box.height())}};
}

Values pictureOf(const QString &key, const QRectF &box, int density)
{
    Values values = valuesOf(box);
    values.insert({{"key", density == 2 ? key + "@2x" : key},
                   {"pixel-width", QString::number(box.width() * density)},
                   {"pixel-height", QString::number(box.height() * density)}});
    return values;
}

/// An art source that declares these pictures of a template.
QByteArray sourceOf(const QList<Values> &pictures, const QString &templateFile)
{
    QString declarations;
    for (const Values &values : pictures) {
        declarations += "<?picture";
        for (const auto &[name, value] : values.asKeyValueRange())
            declarations += ' ' + name + "=\"" + value + '"';
        declarations += "?>\n";
    }
    return declarations.toUtf8() + readFile(templateFile);
}

void drawMaps(const QDir &content, const QDir &art, const QString &positionsFile)
{
    const Outlines world = readOutlines(content.filePath("outlines.tsv"));
    QList<Values> maps;
    QList<Values> shapes;
    QList<Values> seas;
    QString positions = "code\tx\ty\n";
    Outlines mapLand;
    Outlines mapOurs;
    Outlines mapGraticule;

    for (const TableRow &row : readTable(content.filePath("maps.tsv"))) {
        const View view(row);
        if (view.isInset && maps.isEmpty())
            row.fail("an inset needs a map above it");
        Outlines land = project(world, view);
        Outlines ours;
        for (const QString &code : view.countries) {
            const Outlines country = takeCountry(land, code);
            if (country.isEmpty())
                row.fail("the map shows no outline with the code " + code);
            // The countries of an inset span its frame, so that the inset's sea lies where they do.
            const QRectF box = view.isInset ? framed(view.area) : boxAround(country);
            shapes.emplace_back(pictureOf("Ct_" + code, box, view.density)).insert("outline", pathData(country));
            positions += QString("%1\t%2\t%3\n").arg(code).arg(box.x()).arg(box.y());
            ours << country;
        }

        if (!view.isInset) {
            mapLand = land;
            mapOurs = ours;
            mapGraticule = project(graticule(), view);
            maps << pictureOf(view.key, view.area, view.density);
            maps.last().insert({{"land", pathData(land)},
                                {"ours", pathData(ours)},
                                {"graticule", pathData(mapGraticule, "")},
                                {"inset-ours", {}}});
            continue;
        }
        maps.last().insert(valuesOf(view.area, "inset-"));
        maps.last().insert({{"inset-land", pathData(land)}, {"inset-ours", pathData(ours)}});

        // What the inset hides of its map, for a screen that shows the map without the inset's countries.
        const QRectF frame = framed(view.area);
        if (!within(mapOurs, frame).isEmpty())
            row.fail("the inset covers a country of the map");
        seas << pictureOf(view.key, frame, view.density);
        seas.last().insert(
            {{"land", pathData(within(mapLand, frame))}, {"graticule", pathData(within(mapGraticule, frame), "")}});
    }
    writeFile(art.filePath("Maps.svg"), sourceOf(maps, content.filePath("Map.svg")));
    writeFile(art.filePath("Shapes.svg"), sourceOf(shapes, content.filePath("Shape.svg")));
    writeFile(art.filePath("Seas.svg"), sourceOf(seas, content.filePath("Sea.svg")));
    writeFile(positionsFile, positions.toUtf8());
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"art", "Where the SVG sources go.", "DIR"},
                       {"positions", "The table of the shapes' top-left corners to write.", "FILE"}});
    parser.addPositionalArgument("content", "The folder of the outlines, maps.tsv and the two templates.");
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    return runTool([&] {
        drawMaps(QDir(parser.positionalArguments().first()), QDir(parser.value("art")), parser.value("positions"));
    });
}
