#pragma once

#include "platform/base/Lifetime.h"
#include "platform/display/TouchEvent.h"

#include <QImage>
#include <QMetaMethod>
#include <QTransform>

#include <optional>

class QPainter;
class SceneItem;
class Sprite;

/// Anything that can stand in the display tree: it has a place, can be painted and takes touches.
/// An object is used once. When it leaves its parent, or the stage with an ancestor, its lifetime()
/// ends at once and for good; its memory is freed later, so a handler may remove its own screen.
class DisplayObject : public QObject
{
    Q_OBJECT

public:
    ~DisplayObject() override;

    Sprite *parentSprite() const { return m_parent; }
    bool isOnStage() const { return m_onStage; }
    /// Takes the object out of its parent and disposes of it.
    void remove();

    QPointF pos() const { return m_pos; }
    qreal x() const { return m_pos.x(); }
    qreal y() const { return m_pos.y(); }
    void setPos(QPointF pos);
    void setX(qreal x) { setPos({x, y()}); }
    void setY(qreal y) { setPos({x(), y}); }

    qreal scaleX() const { return m_scaleX; }
    qreal scaleY() const { return m_scaleY; }
    void setScale(qreal scale) { setScale(scale, scale); }
    void setScale(qreal scaleX, qreal scaleY);
    /// Degrees, clockwise about the origin.
    qreal rotation() const { return m_rotation; }
    void setRotation(qreal degrees);

    /// Depth and the turn about the vertical axis show under an ancestor with a Sprite::Perspective.
    qreal z() const { return m_z; }
    void setZ(qreal depth);
    /// Degrees; a positive turn brings the right edge towards the viewer.
    qreal rotationY() const { return m_rotationY; }
    void setRotationY(qreal degrees);

    /// A transparent object still takes touches; a hidden one takes none.
    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    /// What the object covers, in its own coordinates.
    virtual QRectF bounds() const = 0;
    /// The extent of bounds() in the parent's coordinates.
    qreal width() const { return transform().mapRect(bounds()).width(); }
    qreal height() const { return transform().mapRect(bounds()).height(); }

    /// From the object's coordinates to its parent's.
    QTransform transform() const;
    QTransform stageTransform() const;
    QPointF mapToStage(QPointF point) const { return stageTransform().map(point); }
    QPointF mapFromStage(QPointF point) const { return stageTransform().inverted().map(point); }
    /// Stage pixels per unit of this object.
    qreal pixelScale() const;

    /// When off, touches fall through the object and its children to what lies below.
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    /// The top-most object of this branch that takes a touch at `point`, given in the parent's coordinates.
    DisplayObject *objectAt(QPointF point);

    /// Makes the object follow the finger of `touch`, its position kept inside `limits` (parent's
    /// coordinates), until the finger lifts. A finger drags one object: the last that asked.
    void startDrag(const TouchEvent &touch, const QRectF &limits);
    void stopDrag();
    bool isDragged() const;

    /// Paints the object as it would show in its parent.
    void paintInParent(QPainter &painter) const;
    /// A picture of `area` (own coordinates), at `pixelsPerUnit`, which becomes its pixel ratio.
    QImage render(const QRectF &area, qreal pixelsPerUnit = 1) const;

    /// The words that this object itself shows.
    virtual QStringList shownTexts() const { return {}; }

    /// The context for everything that must end with this object. Null afterwards.
    QObject *lifetime() const { return m_lifetime.context(); }

    /// Connects for as long as this object lives. Use it in place of connect().
    template<class Sender, class Signal, class Slot>
    void listen(const Sender *sender, Signal signal, Slot slot) const
    {
        if (QObject *context = lifetime())
            connect(sender, signal, context, std::move(slot));
    }

    /// Waits once for `signal`, unless this object is removed first. Asking again for the same
    /// signal replaces the pending wait, so a second tap never moves the user twice.
    template<class Sender, class Signal>
    void waitFor(const Sender *sender, Signal signal, std::function<void()> then)
    {
        once(sender, signal, renewWait(sender, QMetaMethod::fromSignal(signal)), std::move(then));
    }

    /// Runs `action` on every tap on `target`, for as long as this object lives.
    void onTap(const DisplayObject *target, std::function<void()> action) const;

signals:
    /// Every touch event, on its way down from the stage to its target, before any of the others.
    void captured(const TouchEvent &touch);
    // These bubble from the target up to the stage.
    void touchBegin(const TouchEvent &touch);
    void touchMove(const TouchEvent &touch);
    void touchEnd(const TouchEvent &touch);
    void tap(const TouchEvent &touch);
    void wheel(const TouchEvent &touch);

protected:
    DisplayObject();

    /// Each runs at most once. Parents hear before their children.
    virtual void addedToStage() { }
    virtual void removedFromStage() { }

    virtual void paint(QPainter &painter) const = 0;
    /// As objectAt(), in own coordinates. A leaf counts over its whole rectangle.
    virtual DisplayObject *hitTest(QPointF point);

    /// Tells the ancestors that this object looks different.
    void changed();
    SceneItem *item() const { return m_item.get(); }

private:
    friend class Sprite;
    friend class Stage;

    virtual void enterStage();
    virtual void retire();
    void place();
    /// The transform to the parent with which the object shows: on whole pixels where it is not turned.
    QTransform placement() const;
    /// Hands the placement to the scene item.
    virtual void placeItem();
    QTransform projection() const;
    QObject *renewWait(const QObject *sender, const QMetaMethod &signal);

    std::unique_ptr<SceneItem> m_item;
    Sprite *m_parent = nullptr;
    Lifetime m_lifetime;
    QPointF m_pos;
    qreal m_scaleX = 1;
    qreal m_scaleY = 1;
    qreal m_rotation = 0;
    qreal m_z = 0;
    qreal m_rotationY = 0;
    qreal m_alpha = 1;
    bool m_visible = true;
    bool m_touchEnabled = true;
    bool m_onStage = false;
    bool m_retired = false;
};
