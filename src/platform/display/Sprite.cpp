#include "platform/display/Sprite.h"

#include "platform/display/Raster.h"
#include "platform/display/SceneItem.h"
#include "platform/time/Clock.h"

#include <QPainter>
#include <QtMath>

#include <ranges>
#include <set>

namespace {

/// The tallest band that `outline` fills from side to side, on whole pixels. It has no height where there is none.
QRectF coreOf(const QPainterPath &outline, qreal pixelsPerUnit)
{
    constexpr qreal Hair = 0.01;
    const QRectF all = outline.boundingRect();
    std::set<qreal> levels;
    for (int i = 0; i < outline.elementCount(); ++i)
        levels.insert(outline.elementAt(i).y);

    QRectF core(all.left(), std::floor(all.top() * pixelsPerUnit) / pixelsPerUnit, all.width(), 0);
    qreal top = all.top();
    for (const qreal bottom : levels) {
        const QRectF band(QPointF(all.left(), std::ceil(top * pixelsPerUnit) / pixelsPerUnit),
                          QPointF(all.right(), std::floor(bottom * pixelsPerUnit) / pixelsPerUnit));
        if (band.height() > core.height() && outline.contains(band.adjusted(Hair, Hair, -Hair, -Hair)))
            core = band;
        top = bottom;
    }
    return core;
}

qreal areaOf(const QRectF &rect)
{
    return rect.width() * rect.height();
}

/// The upright rectangle, in the coordinates of `item`'s picture, that a convex `cover` in its parent's coordinates
/// hides of it, less a margin of `margin`; empty where there is none. It is found for covers whose sides lie near
/// the upright and the level in the picture's coordinates, and holds for any, as it is checked.
QRectF coveredPart(const SceneItem &item, const QPolygonF &cover, qreal margin)
{
    bool invertible = false;
    const QTransform &toParent = item.matrix();
    QPolygonF own = toParent.inverted(&invertible).map(cover);
    if (!invertible || own.size() < 4)
        return {};
    // Between the inner of the two leftmost and of the two rightmost corners, and likewise from top to bottom.
    std::ranges::sort(own, {}, &QPointF::x);
    const qreal left = own[1].x();
    const qreal right = own[2].x();
    std::ranges::sort(own, {}, &QPointF::y);
    const qreal top = own[1].y();
    const qreal bottom = own[2].y();
    const QRectF hidden = QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(margin, margin, -margin, -margin)
        & item.boundingRect();
    if (hidden.width() <= 0 || hidden.height() <= 0)
        return {};
    for (const QPointF corner : {hidden.topLeft(), hidden.topRight(), hidden.bottomLeft(), hidden.bottomRight()}) {
        if (!cover.containsPoint(toParent.map(corner), Qt::OddEvenFill))
            return {};
    }
    return hidden;
}

/// The upright map that takes what `from` shows of `area` to where `to` shows it, within `tolerance`, when there is
/// one. There is one where the two differ in a slide, a lift or a scale alone, but not in the turn: seen through
/// one vanishing point, a turned plane that slides sideways is stretched along the level, evenly.
std::optional<QTransform> uprightBetween(const QTransform &from, const QTransform &to, const QRectF &area,
                                         qreal tolerance)
{
    bool invertible = false;
    const QTransform between = from.inverted(&invertible) * to;
    if (!invertible || qFuzzyIsNull(between.m33()))
        return {};
    const qreal w = between.m33();
    const QTransform upright(between.m11() / w, between.m12() / w, 0, between.m21() / w, between.m22() / w, 0,
                             between.dx() / w, between.dy() / w, 1);
    const QRectF shown = from.mapRect(area);
    for (const QPointF corner : {shown.topLeft(), shown.topRight(), shown.bottomLeft(), shown.bottomRight()}) {
        if (QLineF(between.map(corner), upright.map(corner)).length() > tolerance)
            return {};
    }
    return upright.type() == QTransform::TxNone ? QTransform() : upright;
}

} // namespace

Sprite::Perspective Sprite::Perspective::fromFieldOfView(qreal degrees, qreal viewWidth, QPointF centre)
{
    return {centre, viewWidth / 2 / std::tan(qDegreesToRadians(degrees) / 2)};
}

Sprite::~Sprite()
{
    qDeleteAll(m_children);
}

void Sprite::addChildAt(DisplayObject *child, qsizetype index)
{
    Q_ASSERT_X(!child->m_retired && (!child->m_parent || child->m_parent == this), "Sprite::addChildAt",
               "a display object is used once");
    m_children.removeOne(child);
    index = std::min(index, m_children.size());
    m_children.insert(index, child);
    child->m_parent = this;

    child->item()->setParentItem(childItems());
    if (childItems() && index > 0)
        child->item()->stackAfter(m_children[index - 1]->item());
    else if (childItems() && m_children.size() > 1)
        child->item()->stackBefore(m_children[1]->item());
    child->changed();

    if (m_retired)
        child->retire();
    else if (isOnStage())
        child->enterStage();
}

void Sprite::removeChild(DisplayObject *child)
{
    if (!m_children.removeOne(child))
        return;
    child->changed();
    child->item()->setParentItem(nullptr);
    child->m_parent = nullptr;
    child->deleteLater();
    child->retire();
}

void Sprite::removeChildren()
{
    while (!m_children.isEmpty())
        removeChild(m_children.first());
}

QQuickItem *Sprite::childItems()
{
    if (m_onePicture)
        return nullptr;
    return m_flattened ? item()->part(SceneItem::Core) : item();
}

void Sprite::setMask(const QRectF &window)
{
    Q_ASSERT(!m_flattened && !m_onePicture);
    m_mask.emplace().addRect(window);
    item()->setClipArea(window);
    changed();
}

void Sprite::setMask(const QPainterPath &outline)
{
    Q_ASSERT(!m_onePicture);
    m_mask = outline;
    m_flattened = true;
    item()->setClipArea({});
    for (DisplayObject *child : std::as_const(m_children))
        child->item()->setParentItem(item()->part(SceneItem::Core));
    descendantChanged();
    changed();
}

void Sprite::drawAsOnePicture()
{
    Q_ASSERT(!m_mask);
    m_onePicture = true;
    for (DisplayObject *child : std::as_const(m_children))
        child->item()->setParentItem(nullptr);
    descendantChanged();
}

void Sprite::hideCoveredChildren()
{
    Q_ASSERT(!m_flattened && !m_onePicture);
    m_hidesCovered = true;
    descendantChanged();
}

// Of each child, the largest part that one opaque child above it covers.
void Sprite::hideCovered()
{
    constexpr qreal MarginPixels = 2; // so that no smoothed edge of a cover shows what lies beneath
    for (qsizetype below = 0; below < m_children.size(); ++below) {
        auto *child = dynamic_cast<Sprite *>(m_children[below]);
        if (!child || !child->m_onePicture)
            continue;
        child->showPicture();
        const qreal pixels = child->m_turned.image.isNull() ? child->pixelScale() : pixelScale();
        QRectF hidden;
        for (qsizetype above = below + 1; above < m_children.size(); ++above) {
            const auto *cover = dynamic_cast<const Sprite *>(m_children[above]);
            if (!cover || cover->m_opaqueArea.isEmpty() || !cover->isVisible() || cover->alpha() < 1)
                continue;
            const QRectF &opaque = cover->m_opaqueArea;
            const QPolygonF outline = cover->transform().map(
                QPolygonF({opaque.topLeft(), opaque.topRight(), opaque.bottomRight(), opaque.bottomLeft()}));
            const QRectF part = coveredPart(*child->item(), outline, MarginPixels / pixels);
            if (areaOf(part) > areaOf(hidden))
                hidden = part;
        }
        child->item()->setHiddenArea(hidden);
    }
}

void Sprite::placeItem()
{
    if (m_turned.image.isNull())
        DisplayObject::placeItem();
    if (m_onePicture)
        item()->drawBeforeNextFrame([this] { showPicture(); });
}

// A turned picture costs the renderer a projection for every pixel that it shows, an upright one far less. So a
// turn that holds from one frame to the next is drawn once, and the upright picture then follows the slide.
void Sprite::showPicture()
{
    const bool renewed = std::exchange(m_pictureChanged, false);
    if (renewed) {
        QRectF ink;
        for (const DisplayObject *child : std::as_const(m_children))
            ink |= child->transform().mapRect(child->bounds());
        m_picture = rasterize(*this, ink, pixelScale());
        m_turned = {};
    }
    const QTransform placed = placement();
    if (!renewed && !m_turnHeld && m_shownAt == placed)
        return;
    const qreal pixels = m_parent ? m_parent->pixelScale() : 0;
    constexpr qreal TolerancePixels = 0.01;
    const auto upright = [&](const QTransform &from) {
        return uprightBetween(from, placed, m_picture.area, TolerancePixels / pixels);
    };
    // A sprite that slides between the steps of a turn would be drawn upright for one frame and thrown away at the
    // next step, so a slide counts as a held turn only after a second one in a row, or where nothing moved.
    const bool slid = !m_shownAt || upright(*m_shownAt).has_value();
    const bool held = std::exchange(m_turnHeld, false) || (m_shownAt && slid && (m_slid || *m_shownAt == placed));
    const bool moved = m_shownAt && *m_shownAt != placed;
    m_slid = slid;
    m_shownAt = placed;

    // A turn in motion is drawn again wherever it moves: a picture of it that slid would be resampled a second time,
    // and a drag would flicker between sharp frames and soft ones.
    if (!m_turned.image.isNull() && (!upright(m_turnedAt) || (m_turnedQuickly && (held || m_turnedAt != placed))))
        m_turned = {};
    if (m_turned.image.isNull() && !placed.isAffine() && pixels > 0) {
        // A turn in motion is drawn along its columns, where it can be, and a held one as the scene graph would.
        std::optional<Raster> quick = moved && !held ? projectedAlongColumns(m_picture, placed, pixels) : std::nullopt;
        m_turnedQuickly = quick.has_value();
        m_turned = quick ? *std::move(quick) : held ? projected(m_picture, placed, pixels) : Raster{};
        m_turnedAt = placed;
    }
    if (m_turned.image.isNull()) {
        item()->showImage(m_picture.image, m_picture.area);
        item()->setMatrix(placed);
        return;
    }
    const QTransform slide = *upright(m_turnedAt);
    item()->showImage(m_turned.image, m_turned.area);
    item()->setMatrix(slide);
    // A slid picture is a little softer than one drawn where it stands, and one drawn along its columns may differ
    // by a level or two. Once the sprite stands still, it is drawn as if it had come to its place in one move: by the
    // scene graph after a turn, and projected where it stands after a slide.
    constexpr Milliseconds StillTime = 100ms;
    if (QObject *context = lifetime(); context && (!slide.isIdentity() || m_turnedQuickly)) {
        Clock::after(StillTime, context, [this, placed, quick = m_turnedQuickly, turned = !m_slid] {
            // A turn in motion that has moved on, even with no frame yet, is drawn where it comes to rest.
            if (m_shownAt != placed || (quick && placement() != placed))
                return;
            m_turned = {};
            if (turned) {
                item()->showImage(m_picture.image, m_picture.area);
                item()->setMatrix(placed);
            } else {
                m_turnHeld = true;
                item()->drawBeforeNextFrame([this] { showPicture(); });
            }
            changed();
        });
    }
}

// The scene graph clips to rectangles only. It shows the outline's core; the strips above and below are painted.
void Sprite::descendantChanged()
{
    if (m_hidesCovered)
        item()->drawBeforeNextFrame([this] { hideCovered(); });
    if (m_onePicture) {
        m_pictureChanged = true;
        item()->drawBeforeNextFrame([this] { showPicture(); });
    }
    if (!m_flattened)
        return;
    item()->drawBeforeNextFrame([this] {
        const qreal pixels = pixelScale();
        const QRectF core = coreOf(*m_mask, pixels);
        item()->part(SceneItem::Core)->setClipArea(core);
        item()->part(SceneItem::Core)->setVisible(!core.isEmpty());

        const auto paintStrip = [&](SceneItem::Part part, qreal top, qreal bottom) {
            const Raster raster = rasterize(*this, {core.left(), top, core.width(), bottom - top}, pixels);
            item()->part(part)->showImage(raster.image, raster.area);
        };
        paintStrip(SceneItem::AboveCore, m_mask->boundingRect().top(), core.top());
        paintStrip(SceneItem::BelowCore, core.bottom(), m_mask->boundingRect().bottom());
    });
}

QRectF Sprite::bounds() const
{
    QRectF all = m_hitArea;
    for (const DisplayObject *child : m_children)
        all |= child->transform().mapRect(child->bounds());
    return m_mask ? all & m_mask->boundingRect() : all;
}

void Sprite::paint(QPainter &painter) const
{
    if (m_mask)
        painter.setClipPath(*m_mask, Qt::IntersectClip);
    for (const DisplayObject *child : m_children)
        child->paintInParent(painter);
}

DisplayObject *Sprite::hitTest(QPointF point)
{
    if (m_mask && !m_mask->contains(point))
        return nullptr;
    for (DisplayObject *child : std::as_const(m_children) | std::views::reverse) {
        if (DisplayObject *hit = child->objectAt(point))
            return m_touchChildren ? hit : this;
    }
    return m_hitArea.contains(point) ? this : nullptr;
}

// The hooks may add and remove children, so both walks go over a copy of the list.
void Sprite::enterStage()
{
    DisplayObject::enterStage();
    for (DisplayObject *child : QList(m_children)) {
        if (isOnStage())
            child->enterStage();
    }
}

void Sprite::retire()
{
    DisplayObject::retire();
    for (DisplayObject *child : QList(m_children))
        child->retire();
}
