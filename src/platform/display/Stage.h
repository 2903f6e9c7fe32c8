#pragma once

#include "platform/base/SoleInstance.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchDispatcher.h"

class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QWindow;

/// The root of the display tree and the window that shows it, in pixels, top-left aligned, unscaled.
/// Every touch bubbles up to it. It draws a frame only when something has changed.
class Stage : public Sprite, public SoleInstance<Stage>
{
    Q_OBJECT

public:
    enum class AspectRatio { Any, Portrait, Landscape };
    /// How the device is turned from upright, clockwise.
    enum class Turn { Default, RotatedRight, UpsideDown, RotatedLeft };

    /// Before the application object: a frame follows each change at once.
    static void prepareProcess();

    explicit Stage(QSize size);
    ~Stage() override;

    void show(bool fullScreen = false);
    QWindow *window() const;
    /// The frame as the user sees it, native overlays included.
    QImage grab() const;

    QSize size() const { return m_size; }
    Turn turn() const { return m_turn; }
    /// Turns the device if it stands the wrong way for the lock.
    void setAspectRatio(AspectRatio ratio);
    /// A quarter turn, if the aspect lock allows it.
    void turnDevice();
    void clearFocus();

    /// Until this is set, the Back key does what the platform does: it leaves the application.
    void setHandlesBackKey(bool handles) { m_handlesBackKey = handles; }

    TouchDispatcher &touches() { return m_touches; }

    /// For NativeOverlay: builds `qml` above everything that the display tree draws. Null on failure.
    QQuickItem *createNativeItem(const QByteArray &qml, const QVariantMap &properties);

signals:
    void resized();
    void backKeyReleased();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Surface;

    void quarterTurn();
    void fitWindow();
    void setSize(QSize size);

    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQmlEngine> m_qml;
    Surface *m_surface;
    TouchDispatcher m_touches{*this};
    QSize m_size;
    Turn m_turn;
    AspectRatio m_aspectRatio = AspectRatio::Any;
    bool m_fullScreen = false;
    bool m_handlesBackKey = false;
};
