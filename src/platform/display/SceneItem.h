#pragma once

#include <QImage>
#include <QQuickItem>

#include <array>
#include <functional>

/// The scene-graph side of a DisplayObject: a transform, an optional clip, and one picture or one
/// plain rectangle. Private to the display layer. Items that show the same pixels share a texture.
class SceneItem : public QQuickItem
{
public:
    /// The pieces of a sprite that is masked along an outline.
    enum Part { Core, AboveCore, BelowCore, PartCount };

    SceneItem();
    ~SceneItem() override;

    /// An item of this item's own, made on first use.
    SceneItem *part(Part which);

    const QTransform &matrix() const { return m_placement; }
    void setMatrix(const QTransform &matrix);
    void setClipArea(const std::optional<QRectF> &area);
    void showImage(const QImage &image, const QRectF &area);
    /// Leaves out the part of the picture that lies in `area`, known to be covered. Empty for none.
    void setHiddenArea(const QRectF &area);
    void showColor(const QColor &color, const QRectF &area);
    /// Runs `draw` once, just before the next frame, however often it is asked for until then.
    void drawBeforeNextFrame(std::function<void()> draw);

    QRectF boundingRect() const override { return m_area; }
    QRectF clipRect() const override { return m_clip; }

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    class Matrix;

    void waitForFrame();
    static void drawWaiting();

    std::array<SceneItem *, PartCount> m_parts{};
    QTransform m_placement;
    Matrix *m_matrix = nullptr;
    QImage m_image;
    QColor m_color;
    QRectF m_area;
    QRectF m_hidden;
    QRectF m_clip;
    std::function<void()> m_draw;
    bool m_waiting = false;
};
