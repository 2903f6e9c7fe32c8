#pragma once

#include "mobile/core/component/BasicComponent.h"
#include "platform/time/Clock.h"

class InputText;

/// The base of the panels that slide up from below with an address field, Cancel and Send. While one is open the
/// screen is pushed up and takes no touches, and the display cannot turn. It outlives a change of screen.
/// A send that failed is said in a line above the buttons, until the user types or taps Send.
class MailPanel : public BasicComponent
{
public:
    /// Adds a new panel to the application view, above the view container. It slides in by itself.
    static void open(MailPanel *panel);

protected:
    static constexpr qreal ContentWidth = 626;
    static constexpr qreal BandHeight = 810;
    static constexpr qreal FieldBottom = 172; ///< of its frame
    static constexpr qreal FailureGap = 14;   ///< above the line that says a failure, and a little more below it

    /// The panel rises by `distance`; `title` stands above the field.
    MailPanel(qreal distance, Bitmap *background, const QString &title);

    virtual void accept() = 0;
    /// The panel has slid out and has been removed.
    virtual void onClosed() { }
    void close();

    void addHeading(const QString &text, qreal y);
    /// Says `text` in a line whose top is at `top` of the content, under the field by default. The panel rises as
    /// far as the line needs above the buttons, which stay where the finger left them.
    void showFailure(const QString &text, qreal top = FieldBottom + FailureGap);
    Sprite &content() { return *m_content; }
    InputText &field() { return *m_field; }

private:
    void onShow() override;
    void onDestroy() override;
    void addButton(const QString &label, qreal x, std::function<void()> action);
    void slideTo(qreal rise, Milliseconds duration, std::function<void()> then);
    void placeField(qreal y);
    void clearFailure();

    qreal m_distance;
    Sprite *m_content;
    InputText *m_field;
    Sprite *m_buttons;
    DisplayObject *m_failure = nullptr; ///< built again for each failure
    qreal m_failureRoom = 0;            ///< what the panel has risen beyond its distance to show the line
    bool m_closing = false;
};
