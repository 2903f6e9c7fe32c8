#include "platform/display/Sprite.h"

#include "platform/display/Raster.h"
#include "platform/display/SceneItem.h"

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

    child->item()->setParentItem(m_flattened ? item()->part(SceneItem::Core) : item());
    if (index > 0)
        child->item()->stackAfter(m_children[index - 1]->item());
    else if (m_children.size() > 1)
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

void Sprite::setMask(const QRectF &window)
{
    Q_ASSERT(!m_flattened);
    m_mask.emplace().addRect(window);
    item()->setClipArea(window);
    changed();
}

void Sprite::setMask(const QPainterPath &outline)
{
    m_mask = outline;
    m_flattened = true;
    item()->setClipArea({});
    for (DisplayObject *child : std::as_const(m_children))
        child->item()->setParentItem(item()->part(SceneItem::Core));
    descendantChanged();
    changed();
}

// The scene graph clips to rectangles only. It shows the outline's core; the strips above and below are painted.
void Sprite::descendantChanged()
{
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
