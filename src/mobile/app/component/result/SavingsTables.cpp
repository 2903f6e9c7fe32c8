/*
 * Lays out the savings figures and the summer-comfort sentence, on the tablet as one table and on
 * the phone as two separate tabs. The same two row builders serve both devices; a TableMetrics
 * value gives them pictures, columns and widths. Figures arrive from CalculatorModel as finished
 * texts, so the work here is to find type sizes that fit them. Every refresh() removes all
 * children and builds anew from the current country and figures.
 */
#include "mobile/app/component/result/SavingsTables.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CalculatorModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/core/text/FittedText.h"

using namespace Typeface;

namespace {

// The measures in which the two devices differ. Row heights are not among them: RowY holds for
// both backgrounds.
struct TableMetrics
{
    PictureSet pictures;
    qreal iconX; ///< of the icons' centres
    qreal columnsX;
    qreal columnWidth;
    qreal linesX;
    qreal lineWidth;
    qreal comfortWidth;
};

constexpr TableMetrics OnTablet{PictureSet::Tablet, 76, 146, 280, 140, 470, 470};
constexpr TableMetrics OnPhone{PictureSet::Phone, 62, 100, 240, 120, 390, 430};

/// The middles of the rows that "SavingsTableBG" draws.
namespace RowY {
enum { Heads = 44, Money = 120, Energy = 200, Co2 = 268, Car = 342, Trees = 414 };
}

QString energyIcon()
{
    // A heating type other than gas or oil gets the electricity icon.
    const quint32 heating = ApplicationModel::currentHeatingType();
    return heating == HeatingType::Gas ? "IconGas" : heating == HeatingType::Oil ? "IconOil" : "IconElectricity";
}

Sprite *savingsRows(const TableMetrics &metrics)
{
    auto *rows = new Sprite;
    rows->addChild(poolBmp("SavingsTableBG", metrics.pictures));
    rows->addChild(poolBmp(energyIcon()))->centreOn({metrics.iconX, RowY::Energy});

    // A figure keeps this much room free in its column.
    constexpr qreal ColumnMargin = 12;
    // 268 on the tablet and 228 on the phone. It only limits the type size; the label itself is as
    // wide as the column, which keeps it centred there.
    const qreal figureWidth = metrics.columnWidth - ColumnMargin;

    // Both columns take the type that the longer text needs: amounts in won or rupees run long.
    const auto addColumns = [&](qreal y, const QStringList &texts, const char *face, qreal size, QRgb color,
                                int lines = 1) {
        // Each text starts from the size the one before it needed, so the smallest wins. If the
        // first amount fits at 40 and the second at 34, both are set in 34.
        qreal fitted = size;
        for (const QString &text : texts)
            fitted = sizeToFit(text, face, fitted, figureWidth, lines);
        qreal x = metrics.columnsX;
        for (const QString &text : texts) {
            auto *label = new MobileText(text, face, fitted, color, metrics.columnWidth, TextAlign::Center);
            rows->addChild(withMiddleAt(label->fittedFrom(size), {x, y}));
            x += metrics.columnWidth;
        }
    };
    const auto addLine = [&](qreal y, const QString &text) {
        constexpr qreal LineSize = 30, SmallestLineSize = 24;
        // Never goes below 24: a longer text keeps that size and may wrap within the line width.
        const qreal size = std::max(SmallestLineSize, sizeToFit(text, GillSans, LineSize, metrics.lineWidth));
        auto *label = new MobileText(text, GillSans, size, Palette::Body, metrics.lineWidth);
        rows->addChild(withMiddleAt(label->fittedFrom(LineSize), {metrics.linesX, y}));
    };

    const Figures &figures = CalculatorModel::figures();
    addColumns(RowY::Heads, {lang().peryear, lang().duringtheproductlife}, GillSansBold, 22, Palette::Body, 2);
    // Amounts take a second line for the currency where one line would need type too small to lead the table.
    constexpr qreal MoneySize = 46;
    const QStringList amounts{figures.money_1, figures.money_30};
    // One amount that would shrink too far is enough to give both columns two lines.
    const bool oneLine = std::ranges::all_of(amounts, [&](const QString &amount) {
        return sizeToFit(amount, GillSansBold, MoneySize, figureWidth) >= LegibleShare * MoneySize;
    });
    addColumns(RowY::Money, amounts, GillSansBold, MoneySize, Palette::Blue, oneLine ? 1 : 2);
    addColumns(RowY::Energy, {figures.saving_1, figures.saving_30}, GillSans, 32, Palette::Body);
    addColumns(RowY::Co2, {figures.co2_1, figures.co2_30}, GillSans, 32, Palette::Body);
    addLine(RowY::Car, lang().equivalentTo + ' ' + figures.car);
    addLine(RowY::Trees, lang().counted(lang().treeCount, figures.trees, figures.tree));
    return rows;
}

Sprite *comfortRow(const TableMetrics &metrics)
{
    auto *row = new Sprite;
    row->setMask(QRectF(0, 0, 722, 254));
    row->setTouchEnabled(false); // its empty top lies over what stands above it
    row->addChild(poolBmp("ComfortTableBG", metrics.pictures), {0, Comfort_Tab::RowTop});

    // One line where that stays legible, else as much as the band holds.
    const QString sentence = comfortSentence(CalculatorModel::figures().comfort_summer);
    // The larger of two fits: one line from 30 down, or two lines from 24 down. If one line would
    // need 20 and two fit at 24, the text takes 24; if one line fits at 27, it takes 27.
    const qreal size = std::max(sizeToFit(sentence, GillSans, 30, metrics.comfortWidth),
                                sizeToFit(sentence, GillSans, 24, metrics.comfortWidth, 2));
    auto *text = (new MobileText(sentence, GillSans, size, Palette::Body, metrics.comfortWidth, TextAlign::Left, 2))
                     ->fittedFrom(30);
    // The phone centres the text at 206, while the tablet starts it at 194, however many lines it
    // has.
    if (metrics.pictures == PictureSet::Phone)
        row->addChild(withMiddleAt(text, {metrics.linesX, 206}));
    else
        row->addChild(text, {metrics.linesX, 194});
    return row;
}

Bitmap *tableFrame(const QString &key, qreal height)
{
    return scaledPoolBmp(key, {0, 220, 747, 300}, 747, height);
}

} // namespace

QString comfortSentence(const QString &comfortSummer)
{
    // Text that is not a number reads as 0 and so gets the sentence for no comfort, as do values
    // above 100. "35" is shown as it came, with a percent sign.
    const double gain = comfortSummer.toDouble();
    return gain > 0 && gain <= 100 ? lang().summercomfort1 + ' ' + comfortSummer + '%' : lang().nosummercomfort;
}

void Table::refresh()
{
    constexpr qreal FirstTitleY = 26;
    constexpr qreal SecondTitleY = 580;
    constexpr qreal TitleToRows = 64;

    const Ref<Country> country = ApplicationModel::currentCountry();
    const bool onePart = country->type == CountryType::Candidates;
    const bool hasSavings = !onePart || ApplicationModel::currentAirco();
    // A Candidates country shows one part at most: savings with air conditioning, else comfort if
    // its rules show it. Other countries always have savings, with comfort below where the rules
    // allow.
    const bool hasComfort = !(onePart && hasSavings) && CountryRules(*country).showsComfortTable();

    removeChildren();
    Bitmap *frame = addChild(tableFrame("ResultSimple", 766));
    Bitmap *comfortFrame = addChild(tableFrame("ResultComfort", 800));
    // Starts hidden over the plain frame and is shown by a tap on the comfort title. Another
    // refresh() hides it again.
    comfortFrame->setVisible(false);
    // A drawing takes the room of the part that is left out.
    if (!hasComfort)
        addChild(poolBmp("ResultSavings"), {0, 560});
    if (!hasSavings)
        addChild(poolBmp("ResultSummer"), {0, 200});

    if (hasSavings) {
        addChild(savingsRows(OnTablet), {0, FirstTitleY + TitleToRows});
        addTitle(lang().savings, FirstTitleY);
    }
    if (hasComfort) {
        const qreal y = hasSavings ? SecondTitleY : FirstTitleY;
        // Subtracting RowTop cancels the offset inside the row, so the band itself starts 64 below
        // its title: at 580 + 64 = 644 when savings stand above.
        addChild(comfortRow(OnTablet), {0, y + TitleToRows - Comfort_Tab::RowTop});
        const DisplayObject *title = addTitle(lang().comfort, y);
        if (onePart) {
            // The captured frames are children of the same table as the title, and are removed
            // along with it.
            onTap(title, [frame, comfortFrame] {
                frame->setVisible(false);
                comfortFrame->setVisible(true);
            });
        }
    }
}

DisplayObject *Table::addTitle(const QString &text, qreal y)
{
    Sprite *title = addChild(new Sprite, {44, y});
    title->addChild(fittedText(text, GillSansBold, 40, Palette::Blue, 660));
    // Reaches 40 above the title's origin and 80 below it, so a tap need not hit the letters.
    title->setHitArea({0, -40, 500, 120});
    return title;
}

void Savings::refresh()
{
    removeChildren();
    addChild(savingsRows(OnPhone));
}

void Comfort_Tab::refresh()
{
    removeChildren();
    // Placed without the table's correction, so the band begins RowTop below the tab's origin.
    addChild(comfortRow(OnPhone));
}
