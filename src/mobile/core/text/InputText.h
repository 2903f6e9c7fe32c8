#pragma once

#include "mobile/core/view/BasicSprite.h"

class NativeTextField;

/// A single-line native text field over a frame that the application draws.
/// The field lies above everything and follows no container: the owner places it once that has moved.
class InputText : public BasicSprite
{
public:
    explicit InputText(qreal fontSize = 40, qreal width = 600, QRgb color = 0, QString basicText = {},
                       QRgb basicTextColor = 0x999999);
    ~InputText() override;

    QString text() const;
    void setText(const QString &text);

    /// Places the field at the component's own coordinates, as if its parent stood at the origin.
    void updateViewPort() { placeField(pos()); }
    /// Places the field in design units of the whole application; fractions are cut.
    void manualViewPort(qreal x, qreal y);

    /// The error frame; typing hides it again.
    void error() { m_errorFrame->setVisible(true); }
    void noError() { m_errorFrame->setVisible(false); }
    bool showsError() const { return m_errorFrame->isVisible(); }

    /// Null once the component has left the display.
    NativeTextField *inputText() const { return m_field.get(); }
    QStringList shownTexts() const override { return {text()}; }

private:
    void onShow() override;
    void onRemove() override;
    void placeField(QPointF pos);
    void followFocus(bool focused);

    QSizeF m_fieldSize;
    QRgb m_color;
    QString m_basicText;
    QRgb m_basicTextColor;
    DisplayObject *m_errorFrame;
    std::unique_ptr<NativeTextField> m_field;
};
