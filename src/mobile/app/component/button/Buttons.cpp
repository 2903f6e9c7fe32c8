/*
 * Defines the looks of the shared buttons. The constructors hand size and label to BasicButton,
 * and buildAll() later lists the pictures and texts that make up the button, with a position and,
 * where it matters, a rule for how opacity follows the button's state. Looks added later are meant
 * to lie over earlier ones, so backgrounds come first. A change of state is thus expressed by
 * opacities and not by building the button anew.
 */
#include "mobile/app/component/button/Buttons.h"

#include "mobile/app/component/Palette.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/MobileText.h"

namespace {

constexpr qreal ArrowFrameSide = 180; // wider than its button, so that the outer corners are cut off

PictureSet ownSet()
{
    return Globals::isTablet() ? PictureSet::Tablet : PictureSet::Phone;
}

} // namespace

Bitmap *buttonFrame(qreal width, qreal height)
{
    return scaledPoolBmp("CompareBtnBg", {18, 18, 2, 2}, width, height);
}

BlankButton::BlankButton(qreal width, qreal height, const QString &label)
    : BasicButton(width, height, {label})
{
}

void BlankButton::buildAll(ButtonLooks &looks) const
{
    // The text starts 16 above the middle of the button: at y = 27 for the default height of 86.
    looks.add(new MobileText(label(), Typeface::GillSans, 26, Palette::Black, size().width(), TextAlign::Center),
              {0, size().height() / 2 - 16}, Opacity::FadesWhenPressed);
}

OverflowBottomButton::OverflowBottomButton(qreal width, qreal height, const QString &label)
    : BasicButton(width, height, {label})
{
}

void OverflowBottomButton::buildAll(ButtonLooks &looks) const
{
    const qreal width = size().width();
    // Only the width stretches. The picture's height of 90 and the label's y of 28 are fixed, so
    // another button height moves neither.
    looks.add(scaledPoolBmp("OverflowBottom", {116, 0, 6, 90}, width, 90), {}, Opacity::FadesWithState);
    looks.add(new MobileText(label().toUpper(), Typeface::GillSansBold, 30, Palette::White, width, TextAlign::Center),
              {0, 28}, Opacity::FadesWithState);
}

DropdownButton::DropdownButton(qreal width, qreal height, const QString &label)
    : BasicButton(width, height, {label})
{
}

void DropdownButton::buildAll(ButtonLooks &looks) const
{
    const qreal width = size().width();
    looks.add(scaledPoolBmp("DropDownBG", {6, 0, 6, 82}, width, 82), {}, Opacity::FadesWithState);
    // The text is 130 narrower than the button and starts at 34, so 96 stay free on its right. At
    // the default width of 280 it spans 34 to 184.
    auto *text = new MobileText(label(), Typeface::GillSans, 32, Palette::LabelBlue, width - 130);
    // Raising the text by half its extra height shares the growth evenly above and below: an extra
    // height of 40 gives y = 18 - 20 = -2.
    looks.add(text, {34, 18 - text->extraHeight() / 2}, Opacity::FadesWithState);
}

PictureButton::PictureButton(qreal width, qreal height, QString picture, PictureSet set)
    : BasicButton(width, height)
    , m_picture(std::move(picture))
    , m_set(set)
{
}

void PictureButton::buildAll(ButtonLooks &looks) const
{
    // The picture is not scaled to the button: width and height go to BasicButton alone, so they
    // should suit the picture.
    looks.add(poolBmp(m_picture, m_set), {}, Opacity::FadesWhenPressed);
}

// Name and set hang on the same device test and have to change together, since the name is looked
// up in that set.
GuideButton::GuideButton(qreal width, qreal height)
    : PictureButton(width, height, Globals::isTablet() ? "QuestionButton" : "SplashQuestion", ownSet())
{
}

QuestionButton::QuestionButton(qreal width, qreal height)
    : PictureButton(width, height, "QuestionBG", PictureSet::Phone)
{
}

HomeButton::HomeButton(qreal width, qreal height)
    : PictureButton(Globals::isTablet() ? width : 200, Globals::isTablet() ? height : 106,
                    Globals::isTablet() ? "HomeBtn" : "HomeBG", ownSet())
{
}

ArrowNextButton::ArrowNextButton(qreal width, qreal height)
    : BasicButton(width, height)
{
}

void ArrowNextButton::buildAll(ButtonLooks &looks) const
{
    looks.add(buttonFrame(ArrowFrameSide, ArrowFrameSide));
    looks.add(poolBmp("ArrowNext"), {20, 42}, Opacity::FadesWithState);
}

ArrowPreviousButton::ArrowPreviousButton(qreal width, qreal height)
    : BasicButton(width, height)
{
}

void ArrowPreviousButton::buildAll(ButtonLooks &looks) const
{
    // Shifted by 20, the frame spans -20 to 160, so its excess lies on the left. The next button's
    // frame starts at 0 and has its excess on the right.
    looks.add(buttonFrame(ArrowFrameSide, ArrowFrameSide), {-20, 0});
    looks.add(poolBmp("ArrowPrevious"), {90, 42}, Opacity::FadesWithState);
}

ToggleButton::ToggleButton(qreal width, qreal height, const QString &label)
    : BasicButton(width, height, {label})
{
}

DisplayObject *ToggleButton::plate(const QString &picture, qreal width)
{
    // The height is PlateHeight whatever the button's own height is.
    return scaledPoolBmp(picture, {0, 0, 1, 82}, width, PlateHeight);
}

void ToggleButton::buildAll(ButtonLooks &looks) const
{
    const qreal width = size().width();
    // The active and inactive plates share one place, and opacity decides which is seen. A
    // subclass changes the active one through activePicture().
    looks.add(plate(activePicture(), width), {}, Opacity::ActiveOnly);
    looks.add(plate("ToggleNotActive", width), {}, {0, 1, 0.3});
    // The label is built twice, once per colour, with the same font, width and position, so it
    // does not shift when the state changes.
    for (const auto &[color, opacity] :
         {std::pair{Palette::White, Opacity::ActiveOnly}, {Palette::PaleBlue, Opacity::UnlessActive}}) {
        auto *text = new MobileText(label(), Typeface::GillSansBold, 24, color, width, TextAlign::Center);
        looks.add(text, {0, 24 - text->extraHeight() / 2}, opacity);
    }
}
