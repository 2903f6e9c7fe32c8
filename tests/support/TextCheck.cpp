#include "support/TextCheck.h"

#include "mobile/app/component/carousel/CoverFlow.h"
#include "mobile/app/component/carousel/CoverStrips.h"
#include "mobile/app/component/home/HomeButtons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/view/simulator/NoiseLabView.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/BasicButton.h"
#include "mobile/core/component/ScrollWindow.h"
#include "mobile/core/text/FittedText.h"
#include "mobile/core/view/ViewContainer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/display/TextBlock.h"

#include <cxxabi.h>

namespace {

/// Ink that lies less than this far (stage pixels) over an edge or another label is antialiasing, not a fault.
constexpr qreal Tolerance = 0.5;

/// A box that is at least this many times longer than it is thick, and no thicker than `DividerThickness` design
/// units, is a divider.
constexpr qreal DividerLength = 10;
constexpr qreal DividerThickness = 4;

/// A window that clips what lies under it, in stage pixels.
struct Window
{
    QRectF area;
    QString edge; ///< how a fault names it
    /// The offsets, from the left and top to the right and bottom, by which the content under the window can still
    /// be moved: what is cut is shown whole at one of them, or never.
    QRectF reach = {};
    bool anywhere = false; ///< the content moves freely under it
};

/// The card that the art under a button paints for its labels, in stage pixels.
struct Card
{
    QRectF area;
    QPainterPath pictures;
    QString owner;
};

/// A label as it stands in the paint order, with what clips it.
struct Placed
{
    const TextBlock *label;
    const DisplayObject *layer;
    const Sprite *row;          ///< what it belongs to: the parts of its button, or else its parent
    const DisplayObject *mover; ///< the innermost scroller or carousel that it lies in
    QList<Window> windows;
    std::optional<Card> card;
    qsizetype order; ///< how many pictures were painted before it
    QTransform toStage;
    QList<QRectF> inks = {};           ///< what shows of each glyph, in stage pixels
    QList<QPainterPath> outlines = {}; ///< the glyphs themselves, in stage pixels
};

/// A picture or a box that hides what was painted before it where it is opaque.
struct Cover
{
    const DisplayObject *object;
    const BasicButton *drawnBy;
    QTransform fromStage;
    QRectF shown; ///< in stage pixels, clipped by its windows
    qreal opacity;
};

/// A thin box that rules off a row, in stage pixels and clipped by its windows.
struct Divider
{
    QRectF shown;
    const DisplayObject *layer;
    const DisplayObject *mover;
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

/// Content that moves freely under the windows and the stage's edges that cut it: a carousel, the simulator's scene,
/// and the screen while a mail panel pushes it up. A scroller moves its content only as far as its limits.
bool movesUnderItsWindow(const DisplayObject &object)
{
    return dynamic_cast<const CoverFlow *>(&object) || dynamic_cast<const CoverStrip *>(&object)
        || dynamic_cast<const NoiseLabView *>(&object)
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

/// How far the scroller can still move its content, as offsets in stage pixels.
QRectF reachOf(const ScrollWindow &scroller, const QTransform &toStage)
{
    const QTransform linear(toStage.m11(), toStage.m12(), toStage.m21(), toStage.m22(), 0, 0);
    return linear.mapRect(scroller.limits().translated(-scroller.content()->pos()));
}

/// The offsets that `a` or `b` can each take, added.
QRectF sum(const QRectF &a, const QRectF &b)
{
    return {a.topLeft() + b.topLeft(), a.size() + b.size()};
}

/// Whether moving the content under `window` as far as it can go shows `ink` whole.
bool canBeShown(const Window &window, const QRectF &ink)
{
    if (window.anywhere)
        return true;
    const auto along = [](qreal reachFrom, qreal reachTo, qreal areaFrom, qreal areaTo, qreal inkFrom, qreal inkTo) {
        return std::max(reachFrom, areaFrom - inkFrom - Tolerance) <= std::min(reachTo, areaTo - inkTo + Tolerance);
    };
    const QRectF &reach = window.reach;
    const QRectF &area = window.area;
    return along(reach.left(), reach.right(), area.left(), area.right(), ink.left(), ink.right())
        && along(reach.top(), reach.bottom(), area.top(), area.bottom(), ink.top(), ink.bottom());
}

bool isDivider(const Box &box)
{
    const QSizeF size = box.bounds().size();
    const qreal thickness = std::min(size.width(), size.height());
    return thickness <= DividerThickness && std::max(size.width(), size.height()) >= DividerLength * thickness;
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

/// A break at the blank between two groups of digits of one number.
bool breaksNumber(const QString &line, const QString &next)
{
    const QString end = line.trimmed();
    return end.size() < line.size() && !end.isEmpty() && end.back().isDigit() && !next.isEmpty()
        && next.front().isDigit();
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

/// Whether the ink of `glyph` (stage pixels) lies on what `picture` shows, tried at every stage pixel.
bool liesOn(const QPainterPath &glyph, const Cover &picture)
{
    const QRectF common = glyph.boundingRect() & picture.shown;
    for (qreal y = std::floor(common.top()) + 0.5; y < common.bottom(); ++y) {
        for (qreal x = std::floor(common.left()) + 0.5; x < common.right(); ++x) {
            if (glyph.contains(QPointF(x, y)) && hides(picture, {x, y}))
                return true;
        }
    }
    return false;
}

/// Whether two outlines share more ink than antialiasing does.
bool touch(const QPainterPath &a, const QPainterPath &b)
{
    const QRectF common = a.boundingRect() & b.boundingRect();
    return overlaps(common, common) && overlaps(a.intersected(b).boundingRect(), common);
}

QString text(const TextBlock &label)
{
    return label.shownTexts().value(0);
}

class Checker
{
public:
    explicit Checker(const Stage &stage)
    {
        const Lang &texts = lang();
        for (const QString &key : Lang::keys()) {
            if (const QString text = texts.text(key); !text.isEmpty())
                m_keys.insert(text, key);
        }
        walk(&stage, {}, nullptr, {{.area = QRectF({}, stage.size()), .edge = "the edge of the stage"}}, 1);
        for (Placed &placed : m_placed)
            check(placed);
        findOverlaps();
    }

    QList<TextFault> faults() const { return m_faults; }

private:
    /// The row of a label: the parts of the button whose picture the walk is in, or else its parent.
    const Sprite *rowOf(const DisplayObject &label) const
    {
        return m_drawnBy ? m_drawnBy->parts() : label.parentSprite();
    }

    static bool liesWithin(const DisplayObject &object, const Sprite *row)
    {
        for (const Sprite *parent = object.parentSprite(); parent; parent = parent->parentSprite()) {
            if (parent == row)
                return true;
        }
        return false;
    }

    void walk(const DisplayObject *object, const QTransform &parentToStage, const DisplayObject *layer,
              QList<Window> windows, qreal opacity)
    {
        opacity *= object->alpha();
        if (!object->isVisible() || opacity <= 0)
            return;
        const QTransform toStage = object->transform() * parentToStage;
        if (isLayer(*object))
            layer = object;
        if (const auto *label = dynamic_cast<const TextBlock *>(object)) {
            m_placed.append({label, layer, rowOf(*label), m_mover, windows, m_card, m_covers.size(), toStage});
            return;
        }
        if (dynamic_cast<const Bitmap *>(object) || dynamic_cast<const Box *>(object)) {
            QRectF shown = toStage.mapRect(object->bounds());
            for (const Window &window : std::as_const(windows))
                shown &= window.area;
            const auto *box = dynamic_cast<const Box *>(object);
            if (box)
                opacity *= box->color().alphaF();
            if (!shown.isEmpty() && opacity > SeeThrough) {
                m_covers.append({object, m_drawnBy, toStage.inverted(), shown, opacity});
                if (box && isDivider(*box))
                    m_dividers.append({shown, layer, m_mover});
            }
            return;
        }
        const auto *sprite = dynamic_cast<const Sprite *>(object);
        if (!sprite)
            return;
        const DisplayObject *outerMover = m_mover;
        if (const auto *scroller = dynamic_cast<const ScrollWindow *>(sprite)) {
            for (Window &window : windows)
                window.reach = sum(window.reach, reachOf(*scroller, toStage));
            m_mover = scroller;
        }
        if (movesUnderItsWindow(*sprite)) {
            for (Window &window : windows)
                window.anywhere = true;
            m_mover = sprite;
        }
        if (sprite->mask()) {
            const DisplayObject *parent = sprite->parentSprite();
            const auto *scroller = dynamic_cast<const ScrollWindow *>(parent);
            windows.append({.area = toStage.mapRect(sprite->mask()->boundingRect()),
                            .edge = "the window of " + ownerName(sprite, m_drawnBy),
                            .reach = scroller ? reachOf(*scroller, parentToStage) : QRectF(),
                            .anywhere = (parent && movesUnderItsWindow(*parent)) || cutsOnPurpose(*sprite, m_drawnBy)});
        }
        for (const DisplayObject *child : sprite->displayChildren())
            walk(child, toStage, layer ? layer : object, windows, opacity);

        // A button shows its labels in a picture, cut to its rectangle.
        if (const auto *button = dynamic_cast<const BasicButton *>(object); button && button->parts()) {
            windows.append(
                {.area = toStage.mapRect(button->bounds()), .edge = "the window of " + ownerName(button, nullptr)});
            const std::optional<Card> outer = std::exchange(m_card, std::nullopt);
            if (const BasicButton::Backdrop backdrop = button->backdrop(); !backdrop.card.isEmpty())
                m_card =
                    Card{toStage.mapRect(backdrop.card), toStage.map(backdrop.pictures), ownerName(button, nullptr)};
            m_drawnBy = button;
            walk(button->parts(), toStage, layer, windows, opacity);
            m_drawnBy = nullptr;
            m_card = outer;
        }
        m_mover = outerMover;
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
            if (breaksNumber(lines[i], lines[i + 1])) {
                add(label, QString("the line \"%1\" ends inside a number").arg(lines[i].trimmed()));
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
        if (placed.inks.isEmpty())
            return;
        if (const auto *text = dynamic_cast<const MobileText *>(&label);
            text && text->fontSize() < LegibleShare * text->askedSize())
            add(label, QString("shrunk to %1 %").arg(int(100 * text->fontSize() / text->askedSize())));

        // What each edge leaves of the label: all of it, some, or nothing. What it cuts is a fault unless the
        // content under it can still move far enough to show it.
        const QList<QRectF> &inks = placed.inks;
        QRectF shown;
        bool visible = true;
        for (const Window &window : std::as_const(placed.windows)) {
            if (std::none_of(inks.begin(), inks.end(), [&](const QRectF &ink) { return overlaps(window.area, ink); })) {
                visible = false;
                break;
            }
            if (std::any_of(inks.begin(), inks.end(),
                            [&](const QRectF &ink) { return !contains(window.area, ink) && !canBeShown(window, ink); }))
                add(label, "cut by " + window.edge);
            shown = shown.isNull() ? window.area : shown & window.area;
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
        checkGround(placed);
    }

    /// Text stays on the card that holds it and off the pictures and dividers of its own button or row.
    void checkGround(const Placed &placed)
    {
        const TextBlock &label = *placed.label;
        const QList<QPainterPath> &outlines = placed.outlines;
        const auto anyGlyph = [&](const auto &test) { return std::any_of(outlines.begin(), outlines.end(), test); };
        if (const std::optional<Card> &card = placed.card) {
            if (anyGlyph([&](const QPainterPath &glyph) { return !contains(card->area, glyph.boundingRect()); }))
                add(label, "runs past the card of " + card->owner);
            if (anyGlyph([&](const QPainterPath &glyph) { return touch(glyph, card->pictures); }))
                add(label, "lies over a picture on the card of " + card->owner);
        }

        // Of the pictures in the label's row, one that holds the whole label is its ground, and so are pictures that
        // each hold a part of it. A label that lies in part on a picture and in part on none stands over its edge.
        QRectF ink;
        for (const QRectF &part : placed.inks)
            ink |= part;
        QList<const Cover *> pictures;
        for (const Cover &cover : std::span(m_covers).first(placed.order)) {
            if (overlaps(cover.shown, ink) && dynamic_cast<const Bitmap *>(cover.object) && !contains(cover.shown, ink)
                && liesWithin(*cover.object, placed.row))
                pictures << &cover;
        }
        const Cover *under = nullptr;
        qsizetype onPictures = 0;
        for (const QPainterPath &glyph : outlines) {
            const auto found =
                std::ranges::find_if(pictures, [&](const Cover *cover) { return liesOn(glyph, *cover); });
            if (found != pictures.end()) {
                under = *found;
                ++onPictures;
            }
        }
        if (under && onPictures < outlines.size())
            add(label, "lies over a picture of " + ownerName(under->object->parentSprite(), under->drawnBy));
        for (const Divider &divider : std::as_const(m_dividers)) {
            QPainterPath rule;
            rule.addRect(divider.shown);
            if (divider.layer == placed.layer && divider.mover == placed.mover
                && anyGlyph([&](const QPainterPath &glyph) { return touch(glyph, rule); })) {
                add(label, "lies over a divider");
                break;
            }
        }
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

    const BasicButton *m_drawnBy = nullptr; // whose picture the walk is in
    std::optional<Card> m_card;             // what the art under that button paints
    const DisplayObject *m_mover = nullptr; // what moves what the walk is in
    QHash<QString, QString> m_keys;
    QList<Placed> m_placed;
    QList<Cover> m_covers;
    QList<Divider> m_dividers;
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
