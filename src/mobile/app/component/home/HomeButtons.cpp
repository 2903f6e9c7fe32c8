/*
 * Sets the texts of the home entries and describes the shapes that lie beneath some of them. The
 * main button finds its arrangement by its width in a table, which buildAll() and backdrop() both
 * read, so text and shapes agree. The smaller entries use fixed measures or their own size. The
 * texts fade when pressed, while the boxes around them belong to the art and are not drawn here.
 */
#include "mobile/app/component/home/HomeButtons.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/FittedText.h"

namespace {

// One row of the table below, measured from the button's top left corner. A card may begin above
// the button: -14 with a height of 424 ends at 410. Rows that stop after the subtitle's position
// take the defaults, so the buttons 680 and 460 wide have a subtitle of size 56 in a width of 310
// and no third line.
struct MainEntryLayout
{
    qreal buttonWidth;
    QRectF card;   ///< the white card in the background art
    QRectF visual; ///< the tinted panel with the house on that card
    QPointF title;
    QPointF subtitle;
    qreal subtitleSize = 56;
    qreal subtitleWidth = 310;
    QPointF thirdLine = {};
    qreal thirdLineWidth = 0; ///< 0: no third line
};

// The last one serves any other width.
constexpr MainEntryLayout MainEntryLayouts[] = {
    {1200, {0, 0, 1200, 350}, {20, 20, 410, 310}, {680, 58}, {460, 134}, 62, 686, {460, 198}, 700},
    {1040, {0, -14, 1040, 424}, {20, 6, 440, 384}, {548, 17}, {500, 104}, 56, 310, {500, 248}, 460},
    {680, {0, 0, 680, 350}, {20, 20, 280, 310}, {320, 48}, {350, 114}},
    {460, {0, -14, 460, 560}, {20, 86, 420, 270}, {82, 17}, {86, 360}},
};

const MainEntryLayout &layoutFor(qreal width)
{
    // The search ends one row early, so a failed search returns the position of the last row,
    // which can be read: a width of 500 gets the row for 460. Widths are compared exactly, and
    // 1039 does not find the row for 1040.
    return *std::ranges::find(MainEntryLayouts, std::end(MainEntryLayouts) - 1, width, &MainEntryLayout::buttonWidth);
}

/// An entry's name takes what lines it needs, in type no smaller than keeps its words whole: where a no-break space
/// binds a short word to a long one, the pair must fit a line.
MobileText *entryLabel(const QString &text, qreal size, qreal width)
{
    constexpr int AnyLines = 6; // more than any entry's card holds
    return fittedText(text, Typeface::GillSans, size, Palette::Blue, width, TextAlign::Left, AnyLines);
}

// A small entry's card and the disc of its icon in the background art.
constexpr QRectF SubEntryCard(48, 12, 372, 190);
// The disc reaches from 66 to 158 across and from 61 to 153 down, which is inside the card.
constexpr QPointF SubEntryIconCentre(112, 107);
constexpr qreal SubEntryIconRadius = 46;

// Sets the middle of the label's height at pos.y(), so that names of one line and of three share a
// middle. With bounds from 0 to 80 and a middle at 60, the label starts at 20. pos.x() stays its
// left edge.
void addWithMiddleAt(ButtonLooks &looks, MobileText *label, QPointF pos)
{
    looks.add(label, {pos.x(), pos.y() - label->bounds().center().y()}, Opacity::FadesWhenPressed);
}

} // namespace

HomeMainButton::HomeMainButton(QSizeF size, const QString &title, const QString &subtitle)
    : BasicButton(size.width(), size.height(), {title, subtitle})
{
}

void HomeMainButton::buildAll(ButtonLooks &looks) const
{
    const MainEntryLayout &layout = layoutFor(size().width());
    // The title is centred in a width of 294, so its middle is 147 right of the table's position:
    // at 827 on the widest button.
    looks.add(new MobileText(label(0), Typeface::GillSansBold, 26, Palette::White, 294, TextAlign::Center),
              layout.title, Opacity::FadesWhenPressed);
    looks.add(entryLabel(label(1), layout.subtitleSize, layout.subtitleWidth), layout.subtitle,
              Opacity::FadesWhenPressed);
    // Only the two widest rows have this line. Its text comes from the language, not from the
    // button's labels.
    if (layout.thirdLineWidth > 0) {
        looks.add(new MobileText(lang().definemostsuitableglazing, Typeface::GillSansBold, 30, Palette::Blue,
                                 layout.thirdLineWidth),
                  layout.thirdLine, Opacity::FadesWhenPressed);
    }
}

BasicButton::Backdrop HomeMainButton::backdrop() const
{
    // Uses the same row as buildAll(), so a new button width needs just one new row, put before
    // the last.
    const MainEntryLayout &layout = layoutFor(size().width());
    Backdrop backdrop{layout.card, {}};
    backdrop.pictures.addRoundedRect(layout.visual, 16, 16);
    return backdrop;
}

HomeSubButton::HomeSubButton(qreal width, qreal height, const QString &label)
    : BasicButton(width, height, {label})
{
}

// These shapes are constants. A button of another size keeps the same card and disc, while its
// label moves with the size.
BasicButton::Backdrop HomeSubButton::backdrop() const
{
    Backdrop backdrop{SubEntryCard, {}};
    backdrop.pictures.addEllipse(SubEntryIconCentre, SubEntryIconRadius, SubEntryIconRadius);
    return backdrop;
}

void HomeSubButton::buildAll(ButtonLooks &looks) const
{
    // On a button of 460 by 210 the label starts at (194, 38). That is right of the icon's disc,
    // which ends at 158, and its 200 end at 394, before the card's edge at 420.
    looks.add(entryLabel(label(), 34, 200), {size().width() / 2 - 36, (size().height() - 50) / 2 - 42},
              Opacity::FadesWhenPressed);
}

Smart_HomeMainButton::Smart_HomeMainButton(qreal width, qreal height, const QString &label)
    : BasicButton(width, height, {label})
{
}

void Smart_HomeMainButton::buildAll(ButtonLooks &looks) const
{
    addWithMiddleAt(looks, entryLabel(label(), 36, 236), {180, 60});
}

Smart_HomeSubButton::Smart_HomeSubButton(qreal width, qreal height, const QString &label)
    : BasicButton(width, height, {label})
{
}

void Smart_HomeSubButton::buildAll(ButtonLooks &looks) const
{
    addWithMiddleAt(looks, entryLabel(label(), 28, 170), {68, 62});
}

void HomeTUVButton::buildAll(ButtonLooks &looks) const
{
    // Leaves the looks empty, so the mark is not drawn over the one in the art.
    if (Globals::isTablet())
        return;
    Bitmap *mark = poolBmp("TUV");
    mark->setScale(0.74);
    looks.add(mark);
}

void LocationButton::buildAll(ButtonLooks &looks) const
{
    constexpr QRectF Window(180, 0, 300, 128);
    constexpr qreal LinePitch = 28;
    // Wider than the window on purpose of the mask: a long name stays on one line up to 640 and is
    // cut at 180 + 300 = 480, where wrapping would run it into the line below.
    constexpr qreal LineWidth = 640;

    auto *lines = new Sprite;
    lines->setMask(Window);
    // On a button 128 high the lines start at 14, 42 and 70. The last one, the city, is white.
    for (const int line : {0, 1, 2}) {
        const QRgb color = line == 2 ? Palette::White : Palette::MutedBlue;
        // A long name is cut at the window's right edge.
        lines->addChild(new MobileText(label(line).toUpper(), Typeface::GillSans, 26, color, LineWidth),
                        {Window.x(), size().height() / 2 - 50 + line * LinePitch});
    }
    // The three lines go in as one look, so they share the mask and fade together.
    looks.add(lines, {}, Opacity::FadesWhenPressed);
}

GuideHomeButton::GuideHomeButton()
    : PictureButton(156, 106, "GuideHomeButton")
{
}

SettingsHomeButton::SettingsHomeButton()
    : PictureButton(96, 86, "SettingsHomeButton")
{
}
