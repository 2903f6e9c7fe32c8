/*
 * Slides a panel up from below the screen and pushes the view container up by the same amount.
 * open() adds the panel, onShow() turns touches off and starts the slide, and the native text
 * field is placed when the slide has ended. close() runs the same way back, then restores touches,
 * removes the panel and calls onClosed() last. Subclasses supply accept() and can make the panel
 * rise further through showFailure().
 */
#include "mobile/app/component/dealer/MailPanel.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/Sky.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/InputText.h"
#include "mobile/core/text/MobileText.h"
#include "mobile/core/view/ViewContainer.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

#include <QRegularExpression>

namespace {

constexpr Milliseconds SlideDuration = 500ms;
constexpr Milliseconds RiseForFailure = 250ms;
constexpr QPointF FieldPos(33, 110);
constexpr qreal FieldWidth = 560;
constexpr QSizeF ButtonSize(290, 80);
constexpr qreal FailureSize = 24;
constexpr qreal FailureGapBelow = 18;

/// A text that needs two lines breaks between its sentences where each then fits a line, so that no word is left
/// alone on the second.
QString brokenAtSentences(const QString &text)
{
    // A limit of three lines is enough to tell one line, two lines and too many apart.
    const auto lineCount = [](const QString &shown) {
        return MobileText::firstLines(shown, Typeface::GillSansBold, FailureSize, FieldWidth, 3).size();
    };
    if (lineCount(text) < 2)
        return text;
    // The lookahead wants a character after the spaces, so blanks at the end of the text make no
    // break.
    static const QRegularExpression sentenceEnd(R"(([.!?]) +(?=\S))");
    const QString broken = QString(text).replace(sentenceEnd, "\\1\n");
    // Three sentences give two breaks, and a sentence too long for its line gives a third line. In
    // both cases the text keeps its ordinary wrapping.
    return broken.count('\n') == 1 && lineCount(broken) == 2 ? broken : text;
}

} // namespace

void MailPanel::open(MailPanel *panel)
{
    ViewContainer::instance()->parentSprite()->addChild(panel);
    panel->placeField(Globals::appHeight()); // the native field cannot follow the slide, so it waits out of sight
}

MailPanel::MailPanel(qreal distance, Bitmap *background, const QString &title)
    : m_distance(distance)
{
    Globals::disableRotation();
    const qreal width = Globals::appWidth();
    const qreal height = Globals::appHeight();
    setY(height);

    // The shade stands one screen height above the panel's top and moves with it. It covers the
    // whole screen at first, and later the part above the panel.
    onTap(addChild(new Box({0, -height, width, height}, rgb(Palette::White, 0.4))), [this] { close(); });
    addChild(new Box({0, 0, width, BandHeight}, rgb(Palette::MutedBlue)));
    m_content = addChild(new Sprite, {std::floor((width - ContentWidth) / 2), 0});
    m_content->addChild(background);
    addHeading(title, 42);
    m_field = m_content->addChild(new InputText(40, FieldWidth, 0x5C5C5C), FieldPos);
    m_buttons = m_content->addChild(new Sprite);
    addButton(lang().cancel, 19, [this] { close(); });
    addButton(lang().send, 317, [this] {
        // The old line goes before accept(), which may show a new one at once. While the panel
        // slides out, Send does nothing more.
        clearFailure();
        if (!m_closing)
            accept();
    });
    listen(m_field->inputText(), &NativeTextField::textChanged, [this] { clearFailure(); });
}

void MailPanel::addHeading(const QString &text, qreal y)
{
    auto *heading = new MobileText(text, Typeface::GillSansBold, 30, Palette::Blue, FieldWidth);
    m_content->addChild(heading, {FieldPos.x(), y - heading->extraHeight() / 2});
}

void MailPanel::addButton(const QString &label, qreal x, std::function<void()> action)
{
    // The buttons end 30 above the bottom of the first rise: with a distance of 310 they start at
    // 310 - 80 - 30 = 200.
    const QPointF pos(x, m_distance - ButtonSize.height() - 30);
    m_buttons->addChild(buttonFrame(ButtonSize.width() - 8, ButtonSize.height()), pos + QPointF(4, 0));
    onTap(m_buttons->addChild(new BlankButton(ButtonSize.width(), ButtonSize.height(), label), pos), std::move(action));
}

void MailPanel::showFailure(const QString &text, qreal top)
{
    // An answer may arrive during the slide out, and a rise would then work against it.
    if (m_closing)
        return;
    clearFailure();
    auto *line =
        new MobileText(brokenAtSentences(text), Typeface::GillSansBold, FailureSize, Palette::Warning, FieldWidth);
    m_failure = m_content->addChild(line, {FieldPos.x(), top});
    // The gap above the buttons grows to take the line; it never shrinks again while the panel is open.
    const qreal buttonsTop = m_distance - ButtonSize.height() - 30;
    const qreal room = std::max(0.0, top + line->bounds().height() + FailureGapBelow - buttonsTop);
    if (room > m_failureRoom) {
        m_failureRoom = room;
        // The buttons go down inside the panel by as much as the panel goes up, with the same
        // duration and easing, so they stand still on the screen.
        Tween::to(m_buttons, RiseForFailure, {{Tween::Y, m_failureRoom}}, QEasingCurve::OutCubic);
        slideTo(m_distance + m_failureRoom, RiseForFailure, [this] { placeField(y() + FieldPos.y()); });
    }
}

void MailPanel::clearFailure()
{
    // The panel keeps its height: the buttons do not move under a finger that is about to tap them.
    if (m_failure)
        std::exchange(m_failure, nullptr)->remove();
}

void MailPanel::onShow()
{
    ViewContainer::instance()->setTouchEnabled(false);
    slideTo(m_distance, SlideDuration, [this] { placeField(y() + FieldPos.y()); });
}

void MailPanel::close()
{
    // The first call sets the flag and goes on. Later ones, such as a second tap on the shade,
    // return here, so the slide out and onClosed() are not started twice.
    if (std::exchange(m_closing, true))
        return;
    Stage::instance()->clearFocus();
    // The native field is taken out of sight before anything moves, as in open().
    placeField(Globals::appHeight());
    slideTo(0, SlideDuration, [this] {
        ViewContainer::instance()->setTouchEnabled(true);
        remove();
        onClosed();
    });
}

void MailPanel::onDestroy()
{
    // Pairs with disableRotation() in the constructor. close() leaves rotation alone.
    Globals::enableRotation();
}

void MailPanel::slideTo(qreal rise, Milliseconds duration, std::function<void()> then)
{
    // `rise` counts from the closed position, not from the present one: 310 puts the container at
    // -310, and 0 puts it back.
    Tween::to(ViewContainer::instance(), duration, {{Tween::Y, -rise}}, QEasingCurve::OutCubic);
    // A tablet's screen brings its own background, which the sky continues where it does not reach.
    if (Sky *sky = Sky::instance(); sky && Globals::isTablet())
        Tween::to(sky, duration, {{Tween::Y, -rise}}, QEasingCurve::OutCubic);
    // This tween alone carries `then`, so the callback runs once for each slide.
    Tween::to(this, duration, {{Tween::Y, Globals::appHeight() - rise}}, QEasingCurve::OutCubic, std::move(then));
}

void MailPanel::placeField(qreal y)
{
    // `y` is a position on the screen, so callers add the panel's own: a panel at 1000 has its
    // field at 1110.
    m_field->manualViewPort(m_content->x() + FieldPos.x(), y);
}
