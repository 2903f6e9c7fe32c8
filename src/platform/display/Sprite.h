#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Raster.h"

#include <QPainterPath>

class QQuickItem;

/// A container of display objects, drawn from the first to the last. It owns its children.
class Sprite : public DisplayObject
{
public:
    /// How descendants with a depth or a turn about the vertical axis are projected.
    struct Perspective
    {
        QPointF centre; ///< the vanishing point, in the sprite's coordinates
        qreal focalLength = 1;

        static Perspective fromFieldOfView(qreal degrees, qreal viewWidth, QPointF centre);
    };

    Sprite() = default;
    ~Sprite() override;

    /// Takes over a new object and puts it on top; a child of this sprite is just moved there.
    template<class T>
    T *addChild(T *child)
    {
        addChildAt(child, m_children.size());
        return child;
    }
    template<class T>
    T *addChild(T *child, QPointF pos)
    {
        child->setPos(pos);
        return addChild(child);
    }
    void addChildAt(DisplayObject *child, qsizetype index);
    /// Ends the child's life at once and frees it later. Null is ignored.
    void removeChild(DisplayObject *child);
    /// From the bottom up.
    void removeChildren();
    const QList<DisplayObject *> &displayChildren() const { return m_children; }

    /// When off, the sprite itself is the target of every touch on its children.
    void setTouchChildren(bool enabled) { m_touchChildren = enabled; }
    /// An invisible rectangle under the children that takes touches and counts in bounds().
    void setHitArea(const QRectF &area) { m_hitArea = area; }

    /// Shows and takes touches only inside a window given in the sprite's own coordinates.
    /// To move content under a window that stands still, mask its parent.
    void setMask(const QRectF &window);
    /// The same along any outline. The content is then painted anew on every change, so a rectangle is faster.
    void setMask(const QPainterPath &outline);
    const std::optional<QPainterPath> &mask() const { return m_mask; }

    /// Shows the children as one picture, drawn at the scale at which the sprite shows and again only when
    /// something in it changes. A branch that moves, turns or tilts as a whole then costs one picture a
    /// frame instead of one for each of its parts. Not with a mask.
    /// A turn that holds while the sprite slides is drawn once, into an upright picture that then slides.
    void drawAsOnePicture();
    /// Where the sprite is wholly opaque, in its own coordinates.
    void setOpaqueArea(const QRectF &area) { m_opaqueArea = area; }
    /// Leaves out what the opaque areas of later children cover of the earlier ones that show as one picture.
    void hideCoveredChildren();

    const std::optional<Perspective> &perspective() const { return m_perspective; }
    void setPerspective(const Perspective &perspective) { m_perspective = perspective; }

    QRectF bounds() const override;

protected:
    void paint(QPainter &painter) const override;
    DisplayObject *hitTest(QPointF point) override;

private:
    friend class DisplayObject;
    friend class Stage;

    void enterStage() override;
    void retire() override;
    void placeItem() override;
    void descendantChanged();
    void hideCovered();
    /// Brings the one picture up to date, and shows it as it stands now.
    void showPicture();
    /// Where the children's items hang; none when the sprite shows them as one picture.
    QQuickItem *childItems();

    QList<DisplayObject *> m_children;
    QRectF m_hitArea;
    std::optional<QPainterPath> m_mask;
    std::optional<Perspective> m_perspective;
    QRectF m_opaqueArea;
    Raster m_picture; // the children, in own coordinates
    Raster m_turned;  // the picture as placed at m_turnedAt, in the parent's coordinates
    QTransform m_turnedAt;
    std::optional<QTransform> m_shownAt;
    bool m_pictureChanged = false;
    bool m_turnHeld = false;      // the sprite has stood still at m_shownAt, so its turn is drawn anew there
    bool m_slid = false;          // the last move to m_shownAt kept the turn
    bool m_turnedQuickly = false; // m_turned was drawn along its columns, for a turn in motion
    bool m_flattened = false;     // the children are painted in part, around their items
    bool m_onePicture = false;    // the children are painted alone, and have no items on show
    bool m_hidesCovered = false;
    bool m_touchChildren = true;
};
