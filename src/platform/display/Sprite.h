#pragma once

#include "platform/display/DisplayObject.h"

#include <QPainterPath>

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
    void descendantChanged();

    QList<DisplayObject *> m_children;
    QRectF m_hitArea;
    std::optional<QPainterPath> m_mask;
    std::optional<Perspective> m_perspective;
    bool m_flattened = false; // the children show as one picture, not through items of their own
    bool m_touchChildren = true;
};
