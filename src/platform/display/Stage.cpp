/*
 * Ties a Qt Quick window to the display tree: input goes in through a surface item that covers the
 * stage, the tree draws as that item's child, and native items lie beside it. Pointer events go
 * straight to the TouchDispatcher, while keys and resizes arrive through an event filter on the
 * window. m_size is the one size that counts. Windowed, fitWindow() forces it on the window; in
 * full screen the window's own size flows back into it through the filter.
 */
#include "platform/display/Stage.h"

#include "platform/base/Logging.h"
#include "platform/device/Device.h"
#include "platform/display/SceneItem.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

/// Lies under the native overlays and hands every finger, and the mouse, to the dispatcher.
class Stage::Surface : public QQuickItem
{
public:
    // Keeps the reference and no more: the stage builds its surface before m_touches, so the
    // dispatcher must not be used from here.
    Surface(Stage &stage, QQuickItem *parent)
        : QQuickItem(parent)
        , m_stage(stage)
    {
        setAcceptTouchEvents(true);
        setAcceptedMouseButtons(Qt::LeftButton);
    }

protected:
    void touchEvent(QTouchEvent *event) override
    {
        if (event->type() == QEvent::TouchCancel) {
            touches().cancel();
            return;
        }
        // A point that did not change is stationary, matches no branch and is not reported.
        for (const QEventPoint &point : event->points()) {
            if (point.state() == QEventPoint::Pressed)
                press(point.id(), point.position());
            else if (point.state() == QEventPoint::Updated)
                touches().move(point.id(), point.position());
            else if (point.state() == QEventPoint::Released)
                touches().end(point.id(), point.position());
        }
    }
    void mousePressEvent(QMouseEvent *event) override { press(MouseId, event->position()); }
    void mouseMoveEvent(QMouseEvent *event) override { touches().move(MouseId, event->position()); }
    void mouseReleaseEvent(QMouseEvent *event) override { touches().end(MouseId, event->position()); }
    void wheelEvent(QWheelEvent *event) override
    {
        // Divides as a real number, so half a notch on a fine wheel, 60 of 120 units, gives 0.5
        // and not 0.
        touches().wheel(event->position(), event->angleDelta().y() / qreal(QWheelEvent::DefaultDeltasPerStep));
    }

private:
    // The dispatcher keeps one finger per id, so the mouse needs an id that no touch point uses.
    static constexpr int MouseId = -1;

    TouchDispatcher &touches() { return m_stage.touches(); }
    void press(int touchId, QPointF pos)
    {
        // Focus leaves a native control before the touch is told, so a handler that gives focus to
        // one is not undone.
        m_stage.clearFocus();
        touches().begin(touchId, pos);
    }

    Stage &m_stage;
};

void Stage::prepareProcess()
{
    // The display tree gathers its changes until the events at hand have been handled, and asks for one frame.
    // Qt would wait another 5 ms for more before it draws, and would hold a move of a finger back until that
    // frame, and then draw what the move changed in a second frame.
    const auto preset = [](const char *variable, const char *value) {
        // A value that is already in the environment wins.
        if (!qEnvironmentVariableIsSet(variable))
            qputenv(variable, value);
    };
    preset("QT_QPA_UPDATE_IDLE_TIME", "0");
    preset("QML_NO_TOUCH_COMPRESSION", "1");
}

Stage::Stage(QSize size)
    : m_window(std::make_unique<QQuickWindow>())
    , m_surface(new Surface(*this, m_window->contentItem()))
    , m_size(size)
    , m_turn(size.width() > size.height() ? Turn::RotatedRight : Turn::Default)
{
    m_window->installEventFilter(this);
    m_surface->setSize(size);
    item()->setParentItem(m_surface);
    fitWindow();
    enterStage();
}

Stage::~Stage()
{
    // The order matters: objects that wait for deletion are deleted while the window still exists,
    // the filter goes before the window can send its last events, and the root item, which belongs
    // to the base class, is detached before the surface above it dies.
    removeChildren();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window->removeEventFilter(this);
    item()->setParentItem(nullptr);
}

void Stage::show(bool fullScreen)
{
    // Set first, because showing the window may deliver a resize, which the filter takes over only
    // in full screen. The limits that fitWindow() set would hold the window at its old size, so
    // they are lifted.
    m_fullScreen = fullScreen;
    if (fullScreen) {
        m_window->setMinimumSize({});
        m_window->setMaximumSize(m_window->screen()->virtualSize());
        m_window->showFullScreen();
    } else {
        m_window->show();
    }
}

QWindow *Stage::window() const
{
    return m_window.get();
}

QImage Stage::grab() const
{
    return m_window->grabWindow();
}

void Stage::setAspectRatio(AspectRatio ratio)
{
    m_aspectRatio = ratio;
    // A square counts as portrait. Locking a 768 x 1024 stage to landscape turns it to 1024 x 768;
    // a lock to Any turns nothing.
    const bool landscape = m_size.width() > m_size.height();
    if (ratio == (landscape ? AspectRatio::Portrait : AspectRatio::Landscape))
        quarterTurn();
}

void Stage::turnDevice()
{
    if (m_aspectRatio == AspectRatio::Any)
        quarterTurn();
}

void Stage::quarterTurn()
{
    if (m_fullScreen)
        return; // a real screen is turned by the system
    // RotatedLeft is the last value of the enum, so the turn after it wraps round to Default.
    m_turn = m_turn == Turn::RotatedLeft ? Turn::Default : Turn(int(m_turn) + 1);
    setSize(m_size.transposed());
    fitWindow();
}

void Stage::fitWindow()
{
    m_window->setMinimumSize(m_size);
    m_window->setMaximumSize(m_size);
    m_window->resize(m_size);
}

void Stage::setSize(QSize size)
{
    // Stores the size before the signal, so listeners read the new one, and stays silent when
    // nothing changed.
    if (std::exchange(m_size, size) == size)
        return;
    m_surface->setSize(size);
    emit resized();
}

void Stage::clearFocus()
{
    m_surface->forceActiveFocus();
}

QQuickItem *Stage::createNativeItem(const QByteArray &qml, const QVariantMap &properties)
{
    // Built with the first native item and kept, since the items need their engine for as long as
    // they live.
    if (!m_qml)
        m_qml = std::make_unique<QQmlEngine>();
    QQmlComponent component(m_qml.get());
    component.setData(qml, {});
    auto *native = qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties));
    if (native)
        native->setParentItem(m_window->contentItem());
    else
        qCWarning(lcApp).noquote() << "Cannot create a native control:" << component.errorString();
    return native;
}

bool Stage::eventFilter(QObject *, QEvent *event)
{
    // The event is not consumed: the window must still handle its own resize.
    if (event->type() == QEvent::Resize && m_fullScreen)
        setSize(m_window->size());
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;

    const auto *key = static_cast<QKeyEvent *>(event);
    const bool pressed = event->type() == QEvent::KeyPress;
    if (key->keyCombination() == (Qt::CTRL | Qt::Key_R)) {
        if (pressed && !key->isAutoRepeat())
            turnDevice();
        return true;
    }
    if (key->key() != Qt::Key_Back && key->key() != Qt::Key_Escape)
        return false;
    // Acts once, on the true release; a held key sends repeated releases, which are swallowed
    // along with the presses.
    if (!pressed && !key->isAutoRepeat()) {
        if (m_handlesBackKey)
            emit backKeyReleased();
        else
            Device::instance()->quit();
    }
    return true;
}
