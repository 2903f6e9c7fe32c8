/*
 * Keeps the wanted view port and attachment apart from the native item, and copies both onto it
 * whenever one changes or the item is created.
 */
#include "platform/display/NativeOverlay.h"

#include "platform/display/Stage.h"

#include <QQuickItem>

NativeOverlay::~NativeOverlay()
{
    if (!m_item)
        return;
    // The control may be the very thing that is reporting to us right now.
    m_item->setProperty("owner", QVariant::fromValue<QObject *>(nullptr));
    // Hidden now, because deleteLater() waits for the event loop.
    m_item->setVisible(false);
    m_item->deleteLater();
}

void NativeOverlay::setViewPort(const QRectF &viewPort)
{
    m_viewPort = viewPort;
    applyPlacement();
}

void NativeOverlay::setAttached(bool attached)
{
    m_attached = attached;
    applyPlacement();
}

void NativeOverlay::create(const QByteArray &qml, QVariantMap properties)
{
    // Replaces any owner the caller passed.
    properties.insert("owner", QVariant::fromValue<QObject *>(this));
    m_item = Stage::instance()->createNativeItem(qml, properties);
    applyPlacement();
}

QObject *NativeOverlay::control() const
{
    return m_item;
}

void NativeOverlay::applyPlacement()
{
    // Values set before create() are kept and applied once the item exists.
    if (!m_item)
        return;
    const QRect pixels = m_viewPort.toRect();
    m_item->setPosition(pixels.topLeft());
    m_item->setSize(pixels.size());
    m_item->setVisible(m_attached);
}
