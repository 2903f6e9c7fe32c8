/*
 * Builds the parts around a screen's content from the Parts it was given, and builds them afresh
 * at each resize. Tablet places are offsets from the centre of the display, so
 * Globals::appCentre() is added wherever one is used; phones are laid out from the edges instead.
 * The free functions at the end supply the background, the wired buttons and the bottom button's
 * place to this frame and to screens that arrange these parts themselves.
 */
#include "mobile/app/component/ScreenFrame.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/view/popup/WebviewPopup.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/FittedText.h"
#include "platform/device/Device.h"

namespace {

/// From the centre of the display.
struct TabletLayout
{
    QPointF bar;
    QPointF title;
    QRectF sheet;
};

// Both sheets are centred sideways: in landscape one runs from -912 to 912, in portrait from -684
// to 684. In landscape its lower edge is at -418 + 1100 = 682 below the centre.
const TabletLayout &tabletLayout()
{
    static constexpr TabletLayout Landscape{{-852, -724}, {-852, -604}, {-912, -418, 1824, 1100}};
    static constexpr TabletLayout Portrait{{-590, -980}, {-624, -868}, {-684, -624, 1368, 1560}};
    return Globals::isLandscape() ? Landscape : Portrait;
}

constexpr qreal PhoneBarWidth = 542;
constexpr qreal PhoneCornerWidth = 104;

} // namespace

ScreenFrame::ScreenFrame(Parts parts)
    : m_parts(std::move(parts))
{
}

QRectF ScreenFrame::sheet()
{
    return tabletLayout().sheet.translated(Globals::appCentre());
}

void ScreenFrame::onShow()
{
    build();
    listen(Globals::e(), &Globals::resized, [this] { build(); });
}

ScreenFrame::Places ScreenFrame::places() const
{
    if (m_parts.places)
        return m_parts.places();
    const TabletLayout &usual = tabletLayout();
    // The guide button belongs 121 from the right edge and 16 from the top. The centre is
    // subtracted because buildCorners() adds it back, as for the other places.
    return {usual.bar, usual.title, usual.title + QPointF(0, 80),
            QPointF(Globals::appWidth() - 121, 16) - Globals::appCentre()};
}

void ScreenFrame::build()
{
    // Everything is thrown away first, so a pointer to a part must not be kept across a resize.
    // The order of the additions below is the stacking order, with the background at the bottom.
    removeChildren();
    if (Globals::isTablet() && !m_parts.background.isEmpty())
        addChild(newBackground(m_parts.background));
    if (!m_parts.title.isEmpty())
        buildTitles();
    if (m_parts.step)
        buildBar(*m_parts.step);
    buildCorners();
}

void ScreenFrame::buildBar(Step step)
{
    const QPointF pos = Globals::isTablet() ? Globals::appCentre() + places().bar
                                            : QPointF((Globals::appWidth() - PhoneBarWidth) / 2, 0);
    Breadcrumbs *bar = addChild(new Breadcrumbs(m_parts.subStep.has_value()), pos);
    bar->highlight(step);
    if (m_parts.subStep)
        bar->highlight(*m_parts.subStep);
}

void ScreenFrame::buildTitles()
{
    Sprite *titles = addChild(new Sprite);
    // The titles can reach over other parts of the screen and must not catch their taps.
    titles->setTouchEnabled(false);
    if (!Globals::isTablet()) {
        titles->setPos({Globals::appCentre().x() - 300, m_parts.subStep ? 170.0 : 110.0});
        titles->addChild(fittedText(m_parts.title, Typeface::GillSansBold, 34, Palette::Blue, 600, TextAlign::Center));
        return;
    }
    const qreal width = Globals::isLandscape() ? (m_parts.subStep ? 640 : 1700) : (m_parts.subStep ? 820 : 1140);
    titles->setPos(Globals::appCentre() + places().title);
    titles->addChild(fittedText(m_parts.title, Typeface::GillSansBold, 64, Palette::Blue, width));
    if (!m_parts.subtitle.isEmpty()) {
        // The subtitle is a child of the titles sprite, which already stands at the title's place,
        // so only the difference between the two is needed: (0, 80) by default.
        titles->addChild(new MobileText(m_parts.subtitle, Typeface::GillSansBold, 32, Palette::Body, width),
                         places().subtitle - places().title);
    }
}

void ScreenFrame::buildCorners()
{
    BasicButton *home = leadingHome(new HomeButton);
    if (Globals::isTablet()) {
        addChild(home);
        addChild(openingGuide(new GuideButton, m_parts.guideAction), Globals::appCentre() + places().guide);
        return;
    }

    // A phone's corner buttons reach in under the step bar's ends. Each keeps the corner in which its disc lies.
    const auto addCorner = [this](BasicButton *button, qreal x, qreal cornerX) {
        // The corner sprite stays at the frame's origin, so the mask is in the frame's
        // coordinates. For the guide button it begins 104 before the right edge and hides whatever
        // reaches further in.
        Sprite *corner = addChild(new Sprite);
        corner->addChild(button, {x, 0});
        corner->setMask(QRectF(cornerX, 0, PhoneCornerWidth, button->height()));
    };
    BasicButton *guide = openingGuide(new QuestionButton, m_parts.guideAction);
    addCorner(home, 0, 0);
    addCorner(guide, Globals::appWidth() - guide->width(), Globals::appWidth() - PhoneCornerWidth);
}

Bitmap *newBackground(const QString &stem)
{
    // The platform matters in landscape only: "Wizard" gives "WizardPortraitBG" on both, but
    // "WizardLandscapeBGAndroid" or "WizardLandscapeBG" when the display is wide.
    const char *variant = !Globals::isLandscape() ? "PortraitBG"
        : Device::canListNetworkInterfaces()      ? "LandscapeBGAndroid"
                                                  : "LandscapeBG";
    return poolBmp(stem + variant)->centreOn(Globals::appCentre());
}

BasicButton *leadingHome(BasicButton *button)
{
    button->onTap(button, showHome);
    return button;
}

BasicButton *openingGuide(BasicButton *button, const QString &action)
{
    // The action is captured by value, because the tap comes long after the caller's text may be
    // gone.
    button->onTap(button, [action] {
        if (!action.isEmpty())
            Globals::trackEvent(ButtonClick, action);
        showGuide();
    });
    return button;
}

QPointF bottomButtonPos(qreal width)
{
    // With the landscape sheet ending 682 below the centre, the button's top is at 631; in
    // portrait it is 936 - 51 = 885.
    return {(Globals::appWidth() - width) / 2,
            Globals::isTablet() ? ScreenFrame::sheet().bottom() - 51 : Globals::appHeight() - 116};
}
