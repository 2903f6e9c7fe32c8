#include "support/TextCheck.h"

#include "mobile/app/component/carousel/CoverFlow.h"
#include "mobile/app/component/carousel/CoverStrips.h"
#include "mobile/app/component/home/HomeButtons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/view/simulator/NoiseLabView.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/BasicButton.h"
#include "mobile/core/component/ScrollWindow.h"
#include "mobile/core/view/ViewContainer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/display/TextBlock.h"

#include <cxxabi.h>

namespace {

/// Ink that lies less than this far (stage pixels) over an edge or another label is antialiasing, not a fault.
constexpr qreal Tolerance = 0.5;

/// A window that clips what lies under it, in stage pixels.
struct Window
{
    QRectF area;
    QString owner; ///< the name of its class
    bool movingContent;
};

/// A label as it stands in the paint order, with what clips it.
struct Placed
{
    const TextBlock *label;
    const DisplayObject *layer;
    QList<Window> windows;
    bool moving;     ///< within a scroller or a carousel
    qsizetype order; ///< how many pictures were painted before it
    QTransform toStage;
    QList<QRectF> inks = {};           ///< what shows of each glyph, in stage pixels
    QList<QPainterPath> outlines = {}; ///< the glyphs themselves, in stage pixels
};

/// A picture or a box that hides what was painted before it where it is opaque.
struct Cover
{
    const DisplayObject *object;
    QTransform fromStage;
    QRectF shown; ///< in stage pixels, clipped by its windows
    qreal opacity;
};

/// The shares of opacity under which a picture still lets what lies below show through.
constexpr qreal SeeThrough = 0.5;

/// The first of the object and its ancestors that passes `test`. For a part of a button's picture, which stands off the
/// stage, the button and its ancestors follow.
const DisplayObject *firstOf(const DisplayObject *object, const DisplayObject *drawnBy,
                             const std::function<bool(const DisplayObject &)> &test)
{
    for (; object; object = object->parentSprite() ? object->parentSprite() : std::exchange(drawnBy, nullptr)) {
        if (test(*object))
            return object;
    }
    return nullptr;
}

/// Content that moves under the windows and the stage's edges that cut it: a scroller, a carousel, the simulator's
/// scene, and the screen while a mail panel pushes it up.
bool movesUnderItsWindow(const DisplayObject &object)
{
    return dynamic_cast<const ScrollWindow *>(&object) || dynamic_cast<const CoverFlow *>(&object)
        || dynamic_cast<const CoverStrip *>(&object) || dynamic_cast<const NoiseLabView *>(&object)
        || (&object == ViewContainer::instance() && !object.pos().isNull());
}

/// What is meant to stack over what lies below it: the screen and each popup over it, each card of a carousel.
bool isLayer(const DisplayObject &object)
{
    return (object.parentSprite() && object.parentSprite() == ViewContainer::instance())
        || dynamic_cast<const CoverBenefit *>(&object) || dynamic_cast<const CoverPack *>(&object);
}

/// A window that cuts its content on purpose: the tablet home's location names.
bool cutsOnPurpose(const Sprite &masked, const DisplayObject *drawnBy)
{
    return Globals::isTablet() && firstOf(&masked, drawnBy, [](const DisplayObject &object) {
               return dynamic_cast<const LocationButton *>(&object) != nullptr;
           });
}

/// The name of the class that owns the window: the nearest one that is more than a plain sprite.
QString ownerName(const DisplayObject *window, const DisplayObject *drawnBy)
{
    const DisplayObject *owner =
        firstOf(window, drawnBy, [](const DisplayObject &object) { return typeid(object) != typeid(Sprite); });
    if (!owner)
        return "Sprite";
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*owner).name(), nullptr, nullptr, &status), &std::free);
    return QString(status == 0 ? name.get() : typeid(*owner).name()).remove("(anonymous namespace)::");
}

bool overlaps(const QRectF &a, const QRectF &b)
{
    const QRectF common = a & b;
    return common.width() > Tolerance && common.height() > Tolerance;
}

bool contains(const QRectF &outer, const QRectF &inner)
{
    return outer.adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance).contains(inner);
}

bool isWordCharacter(QChar character)
{
    return character.isLetterOrNumber() && character.script() != QChar::Script_Hangul;
}

/// A break between two lines that falls inside a word. Korean may break after any syllable; a hyphen, a soft
/// hyphen or a space ends the line before the break.
bool breaksWord(const QString &line, const QString &next)
{
    return !line.isEmpty() && !next.isEmpty() && isWordCharacter(line.back()) && next.front().isLetterOrNumber();
}

/// Whether `cover` hides what lies below it at `point` (stage pixels).
bool hides(const Cover &cover, QPointF point)
{
    if (!cover.shown.contains(point))
        return false;
    const auto *bitmap = dynamic_cast<const Bitmap *>(cover.object);
    if (!bitmap)
        return true; // a box, opaque enough
    const QImage &image = bitmap->image();
    const QPointF pixel = cover.fromStage.map(point) * image.devicePixelRatio();
    return image.valid(pixel.toPoint()) && qAlpha(image.pixel(pixel.toPoint())) * cover.opacity > 255 * SeeThrough;
}

QString text(const TextBlock &label)
{
    return label.shownTexts().value(0);
}

class Checker
{
public:
    explicit Checker(const Stage &stage)
        : m_stage({}, stage.size())
    {
        const Lang &texts = lang();
        for (const QString &key : Lang::keys()) {
            if (const QString text = texts.text(key); !text.isEmpty())
                m_keys.insert(text, key);
        }
        walk(&stage, {}, nullptr, {}, false, 1);
        for (Placed &placed : m_placed)
            check(placed);
        findOverlaps();
    }

    QList<TextFault> faults() const { return m_faults; }

private:
    void walk(const DisplayObject *object, const QTransform &parentToStage, const DisplayObject *layer,
              QList<Window> windows, bool moving, qreal opacity)
    {
        opacity *= object->alpha();
        if (!object->isVisible() || opacity <= 0)
            return;
        const QTransform toStage = object->transform() * parentToStage;
        if (isLayer(*object))
            layer = object;
        if (const auto *label = dynamic_cast<const TextBlock *>(object)) {
            m_placed.append({label, layer, windows, moving, m_covers.size(), toStage});
            return;
        }
        if (dynamic_cast<const Bitmap *>(object) || dynamic_cast<const Box *>(object)) {
            QRectF shown = toStage.mapRect(object->bounds());
            for (const Window &window : std::as_const(windows))
                shown &= window.area;
            if (const auto *box = dynamic_cast<const Box *>(object))
                opacity *= box->color().alphaF();
            if (!shown.isEmpty() && opacity > SeeThrough)
                m_covers.append({object, toStage.inverted(), shown, opacity});
            return;
        }
        const auto *sprite = dynamic_cast<const Sprite *>(object);
        if (!sprite)
            return;
        if (movesUnderItsWindow(*sprite)) {
            for (Window &window : windows)
                window.movingContent = true;
            moving = true;
        }
        if (sprite->mask()) {
            const bool scrolled = sprite->parentSprite() && movesUnderItsWindow(*sprite->parentSprite());
            windows.append({toStage.mapRect(sprite->mask()->boundingRect()), ownerName(sprite, m_drawnBy),
                            scrolled || cutsOnPurpose(*sprite, m_drawnBy)});
        }
        for (const DisplayObject *child : sprite->displayChildren())
            walk(child, toStage, layer ? layer : object, windows, moving, opacity);

        // A button shows its labels in a picture, cut to its rectangle.
        if (const auto *button = dynamic_cast<const BasicButton *>(object); button && button->parts()) {
            windows.append({toStage.mapRect(button->bounds()), ownerName(button, nullptr), false});
            m_drawnBy = button;
            walk(button->parts(), toStage, layer, windows, moving, opacity);
            m_drawnBy = nullptr;
        }
    }

    bool isHidden(const Placed &placed, const QRectF &ink) const
    {
        return std::any_of(m_covers.begin() + placed.order, m_covers.end(),
                           [&](const Cover &cover) { return hides(cover, ink.center()); });
    }

    void check(Placed &placed)
    {
        const TextBlock &label = *placed.label;
        const QStringList lines = label.lineTexts();
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            if (breaksWord(lines[i], lines[i + 1])) {
                add(label, QString("the line \"%1\" ends inside a word").arg(lines[i].trimmed()));
                break;
            }
        }

        // Only what is not hidden under a later picture shows.
        for (const QPainterPath &glyph : label.glyphOutlines()) {
            if (QPainterPath outline = placed.toStage.map(glyph); !isHidden(placed, outline.boundingRect())) {
                placed.inks << outline.boundingRect();
                placed.outlines << std::move(outline);
            }
        }
        const QList<Window> &windows = placed.windows;
        const bool moving = placed.moving;

        // What each edge leaves of the label: all of it, some, or nothing.
        const QList<QRectF> &inks = placed.inks;
        const auto shows = [&](const QRectF &area, const QString &edge, bool allowed) {
            const auto inside =
                std::count_if(inks.begin(), inks.end(), [&](const QRectF &ink) { return contains(area, ink); });
            const auto touching =
                std::count_if(inks.begin(), inks.end(), [&](const QRectF &ink) { return overlaps(area, ink); });
            if (touching > 0 && inside < inks.size() && !allowed)
                add(label, "cut by " + edge);
            return touching > 0;
        };
        QRectF shown = m_stage;
        bool visible = !inks.isEmpty() && shows(m_stage, "the edge of the stage", moving);
        for (const Window &window : windows) {
            visible = visible && shows(window.area, "the window of " + window.owner, window.movingContent);
            shown &= window.area;
        }
        QList<QRectF> parts;
        QList<QPainterPath> outlines;
        for (qsizetype i = 0; i < inks.size(); ++i) {
            if (const QRectF part = inks[i] & shown; visible && !part.isEmpty()) {
                parts << part;
                outlines << placed.outlines[i];
            }
        }
        placed.inks = parts;
        placed.outlines = outlines;
    }

    void findOverlaps()
    {
        for (qsizetype i = 0; i < m_placed.size(); ++i) {
            for (qsizetype j = i + 1; j < m_placed.size(); ++j) {
                const Placed &a = m_placed[i];
                const Placed &b = m_placed[j];
                if (a.layer != b.layer || !inksOverlap(a, b))
                    continue;
                const QString other = text(*b.label);
                const QString key = m_keys.value(other);
                add(*a.label, QString("overlaps %1\"%2\"").arg(key.isEmpty() ? QString() : key + ' ', other));
            }
        }
    }

    /// Whether a glyph of one touches a glyph of the other, where both show.
    static bool inksOverlap(const Placed &a, const Placed &b)
    {
        for (qsizetype i = 0; i < a.inks.size(); ++i) {
            for (qsizetype j = 0; j < b.inks.size(); ++j) {
                if (!overlaps(a.inks[i], b.inks[j]))
                    continue;
                const QRectF common = a.inks[i] & b.inks[j];
                if (overlaps(a.outlines[i].intersected(b.outlines[j]).boundingRect(), common))
                    return true;
            }
        }
        return false;
    }

    void add(const TextBlock &label, const QString &fault)
    {
        const QString shown = text(label);
        m_faults.append({shown, m_keys.value(shown), fault});
    }

    QRectF m_stage;
    const BasicButton *m_drawnBy = nullptr; // whose picture the walk is in
    QHash<QString, QString> m_keys;
    QList<Placed> m_placed;
    QList<Cover> m_covers;
    QList<TextFault> m_faults;
};

} // namespace

QList<TextFault> textFaults(const Stage &stage)
{
    return Checker(stage).faults();
}

QString describe(const TextFault &fault)
{
    const QString text = '"' + QString(fault.text).replace('\n', ' ') + '"';
    return (fault.key.isEmpty() ? text : fault.key + ' ' + text) + ": " + fault.fault;
}
