/*
 * Each setter stores one property, and those that move or shape the object go on through place(),
 * which hands a fresh matrix to the scene item and then alerts the ancestors. Touch lookup and
 * painting build on the same transform(): objectAt() runs a point backwards through it, and
 * paintInParent() applies it to a painter. enterStage() and retire() bracket the object's time on
 * the stage, and a retired object can't enter again.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/SceneItem.h"
#include "platform/display/Stage.h"

#include <QPainter>
#include <QtMath>

DisplayObject::DisplayObject()
    : m_item(std::make_unique<SceneItem>())
{
}

// Defined here because the unique_ptr can delete a SceneItem only where that type is complete.
DisplayObject::~DisplayObject() = default;

void DisplayObject::remove()
{
    if (m_parent)
        m_parent->removeChild(this);
}

void DisplayObject::setPos(QPointF pos)
{
    if (std::exchange(m_pos, pos) != pos)
        place();
}

void DisplayObject::setScale(qreal scaleX, qreal scaleY)
{
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    place();
}

void DisplayObject::setRotation(qreal degrees)
{
    m_rotation = degrees;
    place();
}

void DisplayObject::setZ(qreal depth)
{
    m_z = depth;
    place();
}

void DisplayObject::setRotationY(qreal degrees)
{
    m_rotationY = degrees;
    place();
}

void DisplayObject::setAlpha(qreal alpha)
{
    m_alpha = std::clamp(alpha, 0.0, 1.0);
    // The item gets the clamped value, so 1.5 shows as 1.
    m_item->setOpacity(m_alpha);
    changed();
}

void DisplayObject::setVisible(bool visible)
{
    // An unchanged value stops here and alerts no ancestor.
    if (std::exchange(m_visible, visible) == visible)
        return;
    m_item->setVisible(visible);
    changed();
}

QTransform DisplayObject::transform() const
{
    // The scale reaches a point first and the rotation second. With scale (2, 1) and 90 degrees,
    // (1, 0) goes to (2, 0) and then to (0, 2).
    const QTransform inPlane = QTransform().rotate(m_rotation).scale(m_scaleX, m_scaleY);
    const bool flat = m_z == 0 && m_rotationY == 0;
    return inPlane * (flat ? QTransform::fromTranslate(x(), y()) : projection());
}

// A plane seen in perspective is a projective map of the plane, which QTransform holds exactly.
QTransform DisplayObject::projection() const
{
    QPointF offset;
    for (const Sprite *viewer = m_parent; viewer; viewer = viewer->parentSprite()) {
        // The nearest ancestor with a perspective wins. Its centre is brought into the parent's
        // coordinates by subtracting the positions passed on the way, without their scales or
        // rotations. With the centre at x 160 in a grandparent and the parent at x 100, the centre
        // used is 60.
        if (const std::optional<Sprite::Perspective> &perspective = viewer->perspective()) {
            const QPointF centre = perspective->centre - offset;
            const qreal focalLength = perspective->focalLength;
            const qreal turn = qDegreesToRadians(m_rotationY);
            // The third column makes the divisor 1 + (z - px * sin(turn)) / focalLength for a
            // point at px. With no turn and z equal to the focal length it is 2, so the object
            // shows at half size and half as far from the centre.
            const QTransform aboutCentre(std::cos(turn), 0, -std::sin(turn) / focalLength, //
                                         0, 1, 0,                                          //
                                         x() - centre.x(), y() - centre.y(), 1 + m_z / focalLength);
            return aboutCentre * QTransform::fromTranslate(centre.x(), centre.y());
        }
        offset += viewer->pos();
    }
    return QTransform::fromTranslate(x(), y());
}

QTransform DisplayObject::stageTransform() const
{
    return m_parent ? transform() * m_parent->stageTransform() : transform();
}

qreal DisplayObject::pixelScale() const
{
    // The larger factor counts and a mirrored axis counts as positive: scales of -2 and 1 under a
    // parent of 1.5 give 3. Rotation and depth have no part in it.
    const qreal own = std::max(std::abs(m_scaleX), std::abs(m_scaleY));
    return m_parent ? own * m_parent->pixelScale() : own;
}

void DisplayObject::place()
{
    placeItem();
    changed();
}

QTransform DisplayObject::placement() const
{
    QTransform matrix = transform();
    // Standing on whole pixels keeps text and outlines sharp.
    const qreal pixels = m_onStage && m_parent ? m_parent->pixelScale() : 0;
    // The position is in the parent's units, hence the parent's pixel scale. At 2 pixels per unit,
    // x 10.3 is 20.6 pixels, rounds to 21 and shows at 10.5. m_pos itself keeps 10.3. Off the
    // stage, or at a scale of zero, nothing is snapped or divided.
    if (pixels > 0 && matrix.isAffine()) {
        const QPointF snapped = QPointF((m_pos * pixels).toPoint()) / pixels;
        matrix *= QTransform::fromTranslate(snapped.x() - x(), snapped.y() - y());
    }
    return matrix;
}

void DisplayObject::placeItem()
{
    m_item->setMatrix(placement());
}

void DisplayObject::changed()
{
    for (Sprite *ancestor = m_parent; ancestor; ancestor = ancestor->parentSprite())
        ancestor->descendantChanged();
}

DisplayObject *DisplayObject::objectAt(QPointF point)
{
    if (!m_visible || !m_touchEnabled)
        return nullptr;
    // An object scaled to zero has no inverse matrix, so it takes no touch.
    bool invertible = false;
    const QTransform fromParent = transform().inverted(&invertible);
    return invertible ? hitTest(fromParent.map(point)) : nullptr;
}

DisplayObject *DisplayObject::hitTest(QPointF point)
{
    return bounds().contains(point) ? this : nullptr;
}

void DisplayObject::startDrag(const TouchEvent &touch, const QRectF &limits)
{
    if (m_onStage)
        Stage::instance()->touches().startDrag(this, touch, limits);
}

void DisplayObject::stopDrag()
{
    Stage::instance()->touches().stopDrag(this);
}

bool DisplayObject::isDragged() const
{
    return Stage::instance()->touches().isDragged(this);
}

void DisplayObject::paintInParent(QPainter &painter) const
{
    if (!m_visible || m_alpha == 0)
        return;
    painter.save();
    painter.setTransform(m_onStage ? placement() : transform(), true); // on the very pixels where it shows
    // Multiplied, so that nested fades add up: 0.5 inside 0.5 paints at 0.25.
    painter.setOpacity(painter.opacity() * m_alpha);
    paint(painter);
    painter.restore();
}

QImage DisplayObject::render(const QRectF &area, qreal pixelsPerUnit) const
{
    // Less a hair, so that rounding noise in a whole number of pixels does not add another.
    const auto pixels = [pixelsPerUnit](qreal units) { return qCeil(units * pixelsPerUnit - 1e-6); };
    QImage image(pixels(area.width()), pixels(area.height()), QImage::Format_ARGB32_Premultiplied);
    // An empty area gives a null image, which no painter can draw on.
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(pixelsPerUnit, pixelsPerUnit);
        painter.translate(-area.topLeft());
        // Calls paint() directly, so the object's own position, scale, alpha and visibility don't
        // affect the picture.
        paint(painter);
    }
    // Set only after painting. A painter on an image that already had this ratio would scale by it
    // a second time.
    image.setDevicePixelRatio(pixelsPerUnit);
    return image;
}

void DisplayObject::onTap(const DisplayObject *target, std::function<void()> action) const
{
    // The connection hangs on this object's lifetime, not on that of the target.
    listen(target, &DisplayObject::tap, std::move(action));
}

QObject *DisplayObject::renewWait(const QObject *sender, const QMetaMethod &signal)
{
    if (!lifetime())
        return nullptr;
    // Sender address and signal index identify a wait, so waits for different signals stand side
    // by side.
    const QString name = QString::asprintf("%p:%d", static_cast<const void *>(sender), signal.methodIndex());
    // Deleting the old context cuts its connection at once, before the new wait is made.
    delete lifetime()->findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
    auto *wait = new QObject(lifetime());
    wait->setObjectName(name);
    return wait;
}

void DisplayObject::enterStage()
{
    if (m_onStage || m_retired)
        return;
    // Set before place(), since placement() snaps to pixels only on the stage. addedToStage() then
    // finds the object in its final place.
    m_onStage = true;
    place();
    addedToStage();
}

void DisplayObject::retire()
{
    // Marked first, so that nothing run by the following steps can bring the object back. The
    // lifetime ends before removedFromStage(), which is skipped for an object that never reached
    // the stage.
    m_retired = true;
    m_lifetime.end();
    if (std::exchange(m_onStage, false))
        removedFromStage();
}
