#pragma once

#include "platform/display/NativeOverlay.h"

#include <QColor>

/// The platform's single-line text field, with its default keyboard.
class NativeTextField : public NativeOverlay
{
    Q_OBJECT

public:
    explicit NativeTextField(qreal fontPixelSize);

    QString text() const;
    void setText(const QString &text);
    void setColor(const QColor &color);
    void setReadOnly() { set("readOnly", true); }

signals:
    /// By the user or by setText().
    void textChanged();
    void focusChanged(bool focused);
    void keyboardClosed();

private:
    void set(const char *property, const QVariant &value);
};
