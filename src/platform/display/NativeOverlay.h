#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QVariantMap>

class QQuickItem;

/// A control that the platform draws above the whole display tree, placed in stage pixels.
/// It follows neither the position nor the visibility of any display object.
class NativeOverlay : public QObject
{
    Q_OBJECT

public:
    ~NativeOverlay() override;

    QRectF viewPort() const { return m_viewPort; }
    void setViewPort(const QRectF &viewPort);
    /// A detached control is hidden and keeps its content.
    bool isAttached() const { return m_attached; }
    void setAttached(bool attached);

protected:
    NativeOverlay() = default;

    /// Builds the control from QML whose root has a property `owner`, which is set to this object.
    void create(const QByteArray &qml, QVariantMap properties = {});
    /// Null before create(), and where the platform lacks the control.
    QObject *control() const;

private:
    void applyPlacement();

    QPointer<QQuickItem> m_item;
    QRectF m_viewPort;
    bool m_attached = false;
};
