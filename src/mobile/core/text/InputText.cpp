/*
 * Draws a plain and an error frame behind a native text field and keeps the field's placeholder,
 * colour and place up to date. The field's signals drive this: an edit hides the error frame, a
 * focus change swaps the placeholder in or out, and a closed keyboard clears the stage's focus.
 * The field is made in the constructor, placed and then attached on show, and destroyed on
 * removal.
 */
#include "mobile/core/text/InputText.h"

#include "mobile/core/Globals.h"
#include "mobile/core/bitmap/PictureRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace {

constexpr qreal FieldHeightPerFontSize = 1.4;
constexpr QMarginsF FrameMargins(10, 10, 10, 6);
constexpr QRect FrameCell(14, 14, 2, 2); // the part of the frame's picture that stretches

// A field of 600 by 56 units, as font size 40 gives, gets a picture of 620 by 72.
Bitmap *newFrame(const QString &picture, QSizeF fieldSize)
{
    static PictureRegistry frames("field");
    auto *frame = new Bitmap(frames.stretched(picture, FrameCell, fieldSize.grownBy(FrameMargins).toSize()));
    frame->setPos({-FrameMargins.left(), -FrameMargins.top()});
    return frame;
}

} // namespace

InputText::InputText(qreal fontSize, qreal width, QRgb color, QString basicText, QRgb basicTextColor)
    : m_fieldSize(width, fontSize * FieldHeightPerFontSize)
    , m_color(color)
    , m_basicText(std::move(basicText))
    , m_basicTextColor(basicTextColor)
    , m_field(std::make_unique<NativeTextField>(fontSize * Globals::scaleFactor()))
{
    addChild(newFrame("FieldBG", m_fieldSize));
    m_errorFrame = addChild(newFrame("FieldBGError", m_fieldSize));
    noError();
    followFocus(false);

    listen(m_field.get(), &NativeTextField::textChanged, [this] { noError(); });
    listen(m_field.get(), &NativeTextField::focusChanged, [this](bool focused) { followFocus(focused); });
    listen(m_field.get(), &NativeTextField::keyboardClosed, [] { Stage::instance()->clearFocus(); });
}

InputText::~InputText() = default;

QString InputText::text() const
{
    // While the placeholder is shown this returns it, because it is the field's real content.
    return m_field ? m_field->text() : QString();
}

void InputText::setText(const QString &text)
{
    if (!m_field)
        return;
    m_field->setText(text);
    // The placeholder's colour may still be set from the last loss of focus.
    m_field->setColor(rgb(m_color));
}

void InputText::manualViewPort(qreal x, qreal y)
{
    // Cuts towards zero and keeps at least 0: (12.7, -3.2) becomes (12, 0).
    placeField({std::max(0.0, std::trunc(x)), std::max(0.0, std::trunc(y))});
}

void InputText::onShow()
{
    updateViewPort();
    m_field->setAttached(true);
}

void InputText::onRemove()
{
    // From here on text() is empty, and setText() and placeField() do nothing.
    m_field.reset();
}

void InputText::placeField(QPointF pos)
{
    if (m_field)
        m_field->setViewPort({pos * Globals::scaleFactor(), m_fieldSize * Globals::scaleFactor()});
}

void InputText::followFocus(bool focused)
{
    if (focused) {
        m_field->setColor(rgb(m_color));
        if (text() == m_basicText)
            m_field->setText({});
    } else if (text().isEmpty()) {
        m_field->setText(m_basicText);
        m_field->setColor(rgb(m_basicTextColor));
    }
}
