/*
 * Wraps a QML TextInput whose handlers call this object's signals through owner, while text and
 * colour go the other way as named properties.
 */
#include "platform/display/NativeTextField.h"

#include "platform/display/Typefaces.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace {

// The handlers use ?. because the overlay's destructor sets owner to null while the item lives on
// for a moment.
constexpr char Qml[] = R"(
import QtQuick
TextInput {
    property QtObject owner
    clip: true
    selectByMouse: true
    activeFocusOnTab: true
    verticalAlignment: TextInput.AlignVCenter
    onTextChanged: owner?.textChanged()
    onActiveFocusChanged: owner?.focusChanged(activeFocus)
    onAccepted: Qt.inputMethod.hide()
})";

} // namespace

NativeTextField::NativeTextField(qreal fontPixelSize)
{
    create(Qml, {{"font", Typeface::font(Typeface::GillSans, fontPixelSize)}});
    const QInputMethod *keyboard = QGuiApplication::inputMethod();
    // The input method is shared by the application, so this reports its closing whichever field
    // had the focus.
    connect(keyboard, &QInputMethod::visibleChanged, this, [this, keyboard] {
        if (!keyboard->isVisible())
            emit keyboardClosed();
    });
}

QString NativeTextField::text() const
{
    // Without a control the text reads as empty, and set() does nothing.
    return control() ? control()->property("text").toString() : QString();
}

void NativeTextField::setText(const QString &text)
{
    set("text", text);
}

void NativeTextField::setColor(const QColor &color)
{
    set("color", color);
}

void NativeTextField::set(const char *property, const QVariant &value)
{
    if (control())
        control()->setProperty(property, value);
}
