#pragma once

#include "mobile/core/component/BasicComponent.h"

class InputText;

/// The base of the panels that slide up from below with an address field, Cancel and Send. While one is open the
/// screen is pushed up and takes no touches, and the display cannot turn. It outlives a change of screen.
class MailPanel : public BasicComponent
{
public:
    /// Adds a new panel to the application view, above the view container. It slides in by itself.
    static void open(MailPanel *panel);

protected:
    static constexpr qreal ContentWidth = 626;
    static constexpr qreal BandHeight = 810;

    /// The panel rises by `distance`; `title` stands above the field.
    MailPanel(qreal distance, Bitmap *background, const QString &title);

    virtual void accept() = 0;
    /// The panel has slid out and has been removed.
    virtual void onClosed() { }
    void close();

    void addHeading(const QString &text, qreal y);
    Sprite &content() { return *m_content; }
    InputText &field() { return *m_field; }

private:
    void onShow() override;
    void onDestroy() override;
    void addButton(const QString &label, qreal x, std::function<void()> action);
    void slideTo(qreal rise, std::function<void()> then);
    void placeField(qreal y);

    qreal m_distance;
    Sprite *m_content;
    InputText *m_field;
    bool m_closing = false;
};
