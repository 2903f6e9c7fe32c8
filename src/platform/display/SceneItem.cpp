#include "platform/display/SceneItem.h"

#include "platform/base/Background.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

namespace {

std::shared_ptr<QSGTexture> sharedTexture(QQuickWindow *window, const QImage &image)
{
    // Textures belong to the thread that renders.
    thread_local QHash<qint64, std::weak_ptr<QSGTexture>> textures;

    const qint64 key = image.cacheKey();
    std::shared_ptr<QSGTexture> texture = textures.value(key).lock();
    if (!texture) {
        texture.reset(window->createTextureFromImage(image), [key](QSGTexture *unused) {
            textures.remove(key);
            delete unused;
        });
        textures.insert(key, texture);
    }
    return texture;
}

/// From `area` to the pixels of a picture of `size` that covers it.
QTransform pixelsOf(const QRectF &area, QSize size)
{
    return QTransform::fromTranslate(-area.left(), -area.top())
        * QTransform::fromScale(size.width() / area.width(), size.height() / area.height());
}

/// `area` less `hole`, which is first narrowed to whole pixels of the picture: the columns left and right of the
/// hole at full height, and the pieces above and below it.
QList<QRectF> piecesAround(const QRectF &area, QSize size, const QRectF &hole)
{
    if ((hole & area).isEmpty())
        return {area};
    const QTransform toPixels = pixelsOf(area, size);
    const QRectF inPixels = toPixels.mapRect(hole & area);
    const QRectF cut =
        toPixels.inverted().mapRect(QRectF(QPointF(std::ceil(inPixels.left()), std::ceil(inPixels.top())),
                                           QPointF(std::floor(inPixels.right()), std::floor(inPixels.bottom()))));
    if (cut.width() <= 0 || cut.height() <= 0)
        return {area};
    QList<QRectF> pieces{
        {area.left(), area.top(), cut.left() - area.left(), area.height()},
        {cut.right(), area.top(), area.right() - cut.right(), area.height()},
        {cut.left(), area.top(), cut.width(), cut.top() - area.top()},
        {cut.left(), cut.bottom(), cut.width(), area.bottom() - cut.bottom()},
    };
    pieces.removeIf([](const QRectF &piece) { return piece.isEmpty(); });
    return pieces;
}

/// The items whose drawing waits for the next frame, in the order in which they asked.
QList<QPointer<SceneItem>> &waitingForFrame()
{
    static QList<QPointer<SceneItem>> items;
    return items;
}

class PictureNode : public QSGNode
{
public:
    PictureNode(QQuickWindow *window, const QImage &image, const QRectF &area, const QRectF &hidden)
        : m_texture(sharedTexture(window, image))
    {
        const QTransform toPixels = pixelsOf(area, image.size());
        for (const QRectF &piece : piecesAround(area, image.size(), hidden)) {
            QSGImageNode *node = window->createImageNode();
            node->setTexture(m_texture.get());
            node->setSourceRect(toPixels.mapRect(piece));
            node->setRect(piece);
            node->setFiltering(image.width() > 1 ? QSGTexture::Linear : QSGTexture::Nearest);
            appendChildNode(node);
        }
    }

private:
    std::shared_ptr<QSGTexture> m_texture;
};

} // namespace

class SceneItem::Matrix : public QQuickTransform
{
public:
    using QQuickTransform::QQuickTransform;

    void set(const QTransform &matrix)
    {
        if (std::exchange(m_value, matrix) != matrix)
            update();
    }
    void applyTo(QMatrix4x4 *matrix) const override { *matrix *= QMatrix4x4(m_value); }

private:
    QTransform m_value;
};

SceneItem::SceneItem()
{
    setTransformOrigin(TopLeft);
}

SceneItem::~SceneItem()
{
    releaseInBackground(std::move(m_image));
}

SceneItem *SceneItem::part(Part which)
{
    SceneItem *&part = m_parts[which];
    if (!part) {
        part = new SceneItem;
        part->setParent(this);
        part->setParentItem(this);
    }
    return part;
}

void SceneItem::setMatrix(const QTransform &matrix)
{
    m_placement = matrix;
    if (!m_matrix && matrix.type() <= QTransform::TxTranslate) {
        setPosition({matrix.dx(), matrix.dy()});
        return;
    }
    if (!m_matrix) {
        setPosition({});
        m_matrix = new Matrix(this);
        m_matrix->appendToItem(this);
    }
    m_matrix->set(matrix);
}

void SceneItem::setClipArea(const std::optional<QRectF> &area)
{
    m_clip = area.value_or(QRectF());
    // Qt Quick reads clipRect() anew only when the size changes, also when just the corner has moved.
    setSize({});
    setSize(m_clip.size());
    setClip(area.has_value());
}

void SceneItem::showImage(const QImage &image, const QRectF &area)
{
    if (image.cacheKey() == m_image.cacheKey() && area == m_area)
        return;
    m_image = image;
    m_area = area;
    setFlag(ItemHasContents);
    update();
}

void SceneItem::setHiddenArea(const QRectF &area)
{
    if (std::exchange(m_hidden, area) != area)
        update();
}

void SceneItem::showColor(const QColor &color, const QRectF &area)
{
    m_color = color;
    m_area = area;
    setFlag(ItemHasContents);
    update();
}

// Qt draws a frame a few milliseconds after the first change asks for one, and takes every later change into that
// frame until it begins. A change made once it has begun, in the frame's own preparation, asks for another frame.
// So what waits for the frame is drawn as soon as the events at hand have been handled. The polish that is asked
// for too draws only what a frame finds still waiting, as a grab does.
void SceneItem::drawBeforeNextFrame(std::function<void()> draw)
{
    m_draw = std::move(draw);
    polish();
    waitForFrame();
}

void SceneItem::waitForFrame()
{
    if (!window() || std::exchange(m_waiting, true))
        return;
    if (waitingForFrame().isEmpty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &SceneItem::drawWaiting, Qt::QueuedConnection);
    waitingForFrame() << this;
}

void SceneItem::drawWaiting()
{
    // Drawing may ask for more, which the same frame shows.
    while (!waitingForFrame().isEmpty()) {
        const QPointer<SceneItem> item = waitingForFrame().takeFirst();
        if (!item)
            continue;
        item->m_waiting = false;
        if (item->m_draw && item->window())
            std::exchange(item->m_draw, {})();
    }
}

void SceneItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemSceneChange && data.window && m_draw)
        waitForFrame();
    QQuickItem::itemChange(change, data);
}

void SceneItem::updatePolish()
{
    if (m_draw)
        std::exchange(m_draw, {})();
}

QSGNode *SceneItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    QSGNode *node = nullptr;
    if (!m_image.isNull()) {
        node = new PictureNode(window(), m_image, m_area, m_hidden);
    } else if (m_color.isValid()) {
        QSGRectangleNode *rectangle = window()->createRectangleNode();
        rectangle->setRect(m_area);
        rectangle->setColor(m_color);
        node = rectangle;
    }
    delete oldNode;
    return node;
}
