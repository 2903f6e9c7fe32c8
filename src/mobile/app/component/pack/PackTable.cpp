/*
 * Builds the comparison of packs in two forms. PackTable keeps column heads, cells and row heads
 * in three separate sprites; only the cells are dragged, and the heads copy their position.
 * PackMatrix draws each pack as one narrow column beside fixed icons. Both take their rows from
 * activeBenefits and their checks from addChecks, so a pack's entries must stand in the same order
 * as those benefits.
 */
#include "mobile/app/component/pack/PackTable.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/pack/PackParts.h"
#include "mobile/app/component/result/ResultButtons.h"
#include "mobile/app/component/wizard/Road.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/Scroller.h"
#include "mobile/core/text/FittedText.h"

namespace {

constexpr qreal ColumnWidth = 340;
constexpr qreal CurrentColumnWidth = 580;
constexpr qreal RowHeight = 110;
constexpr qreal GridHeight = 769;
constexpr qreal FrameMargin = 106; // of the current column's pictures, for their shadow
constexpr int RowsInView = 7;
constexpr int PacksInView = 3;

constexpr qreal MatrixRowHeight = 80;
constexpr qreal MatrixFirstRow = 240;

// Clips whose content the table moves itself, if at all: the column heads go sideways with the grid, the row heads
// up and down.
constexpr ScrollerOptions ClipOnly{.noScroll = true};
constexpr ScrollerOptions ClipOnlySideways{.direction = Qt::Horizontal, .noScroll = true};

/// The k-th entry of a pack belongs to the k-th row.
void addChecks(Sprite *column, const Pack &pack, QPointF first, qreal pitch, qreal scale)
{
    for (int row = 0; row < pack.benefits.size(); ++row) {
        // A value of 0 draws nothing but still takes up its row: with a pitch of 110 and a start
        // at 25, entry 2 is drawn at 245 whatever came before it.
        if (const quint32 value = pack.benefits[row]->value) {
            Bitmap *check = poolBmp(value == HigherLevel ? "CompareCheckPlusNew" : "CompareCheckNew");
            column->addChild(check, first + QPointF(0, row * pitch))->setScale(scale);
        }
    }
}

Bitmap *columnCard(qreal width, qreal height)
{
    return scaledPoolBmp("NABG", {24, 24, 2, 2}, width, height);
}

qreal viewportWidth()
{
    return Globals::isLandscape() ? 1550 : 1100;
}

Sprite *matrixColumn(const Pack &pack, int rows)
{
    auto *column = new Sprite;
    column->setTouchChildren(false);
    // The card ends with the last row: for six rows it is 680 high from 40, thus down to 720,
    // which is also 240 + 6 * 80.
    column->addChild(columnCard(98, 200 + MatrixRowHeight * rows), {0, 40});

    const bool isShort = pack.name.size() < 12;
    const auto addUpwards = [=](const QString &text, qreal size, QRgb color, qreal x) {
        // Turned by -90 degrees, the text runs upwards from 230, just above the first row, and its
        // width limit of 180 becomes a height limit.
        column->addChild(boldLabel(text, size, color, 180, isShort ? 1 : 2), {x, 230})->setRotation(-90);
    };
    addUpwards(BrandLine, isShort ? 26 : 18, Palette::Body, 10);
    addUpwards(pack.name.toUpper(), isShort ? 32 : 24, Palette::Blue, isShort ? 38 : 30);

    for (int row = 0; row < rows; ++row)
        column->addChild(new Box({4, MatrixFirstRow + row * MatrixRowHeight, 92, 2}, rgb(Palette::Tint)));
    addChecks(column, pack, {20, MatrixFirstRow + 24}, MatrixRowHeight, 0.5);
    return column;
}

} // namespace

CombineBenefitButton::CombineBenefitButton(qreal width, qreal height, const Benefit &benefit)
    : BasicButton(width, height, {benefit.name()})
    , m_benefitId(benefit.id)
{
}

void CombineBenefitButton::buildAll(ButtonLooks &looks) const
{
    // A phone shows the icon alone; the plate and the name need the tablet's width.
    if (!Globals::isTablet())
        return looks.add(benefitIcon(m_benefitId, 72), {4, 0}, Opacity::FadesWhenPressed);

    looks.add(poolBmp("CompareBenefitBg"), {}, Opacity::FadesWhenPressed);
    looks.add(benefitIcon(m_benefitId, 72), {24, 16});
    MobileText *name = boldLabel(label(), 26, Palette::Blue, 170, 3);
    // Subtracting the centre of the text keeps a name of one, two or three lines centred on 53.
    looks.add(name, {120, 53 - name->bounds().center().y()});
}

CombinePack::CombinePack(const Ref<Pack> &pack, bool active)
    : m_active(active)
{
    // The card or picture has to be added first, since the texts and the badge lie on it.
    active ? buildActive(pack) : buildInactive(pack);

    // The larger size needs both a name under 16 characters and a country without long pack names.
    const bool large = pack->name.size() < 16 && !countryRules().hasLongPackNames();
    addChild(boldLabel(BrandLine, 24, Palette::Body, 280), {36, 36});
    addChild(boldLabel(pack->name.toUpper(), large ? 46 : 36, Palette::Blue, 280, 2), {34, 60});
    addChild(packBadge(packBadgeText(*pack)), active ? QPointF(126, -74) : QPointF(48, -10))
        ->setScale(active ? 1 : 0.75);
}

void CombinePack::buildActive(const Ref<Pack> &pack)
{
    // The picture reaches 106 beyond the column's left edge, so it must let taps through to the
    // neighbouring head.
    addChild(poolBmp("CombineBG"), {-FrameMargin, -160})->setTouchEnabled(false);
    onTap(addChild(new PacksCompassButton(324, 94), {110, 952}),
          [this, pack] { choosePackAndShow(this, pack, Screen::Results); });
    // Goes through afterChoosing directly, because the event is to be tracked together with the
    // change of screen.
    onTap(addChild(new InfoButton(102, 102), {440, 52}), [this, pack] {
        afterChoosing(this, pack, [] {
            Globals::trackEvent(ButtonClick, "CHOOSE PACK - PACK INFO");
            showScreen(Screen::PackInfo);
        });
    });
}

void CombinePack::buildInactive(const Ref<Pack> &pack)
{
    addChild(columnCard(ColumnWidth, 980));
    // The whole card acts as one target, whichever of its texts is hit.
    setTouchChildren(false);
    onTap(this, [this, pack] { choosePackAndShow(this, pack, Screen::PackChoice); });
}

BenefitRow::BenefitRow(const Ref<Pack> &pack, int rows, bool current)
{
    const qreal width = current ? CurrentColumnWidth : ColumnWidth;
    for (int row = 0; row < rows; ++row)
        addChild(
            new Box({1, row * RowHeight, width - 2, RowHeight}, rgb(row % 2 ? Palette::White : Palette::SkyBottom)));
    addChecks(this, *pack, {current ? 212.0 : 92.0, 25}, RowHeight, 1);
    if (current) {
        // Its shadow lies over the neighbours, which keep their taps.
        Bitmap *frame = addChild(poolBmp("CombineLine"), {-FrameMargin, 0});
        // Only the height is stretched, to the rows there are; the width keeps the margin for the
        // shadow.
        frame->setSize({frame->width(), rows * RowHeight});
        frame->setTouchEnabled(false);
    }
    setTouchChildren(false);
    onTap(this, [this, pack] { choosePackAndShow(this, pack, Screen::PackChoice); });
}

PackTable::PackTable()
{
    const RefList<Pack> packs = PacksModel::packs();
    const RefList<Benefit> benefits = activeBenefits();
    const int rows = int(benefits.size());

    auto *heads = new Sprite;
    auto *cells = new Sprite;
    qreal right = 0;
    std::optional<qreal> currentLeft;
    for (const Ref<Pack> &pack : packs) {
        // The current column lies above both its neighbours.
        const qsizetype depth = currentLeft ? 0 : packs.size();
        const bool current = pack->id == ApplicationModel::currentPack();
        const auto add = [&](Sprite *owner, Sprite *part, qreal y) {
            part->setPos({right, y});
            // Columns go on top up to and including the current one, and to the bottom after it.
            // With packs A, B, C, D and B current, the order from the bottom is D, C, A, B.
            owner->addChildAt(part, depth);
        };
        // The 160 leaves room above the card for the current head's picture, which starts 160
        // higher.
        add(heads, new CombinePack(pack, current), 160);
        add(cells, new BenefitRow(pack, rows, current), 0);
        if (current)
            currentLeft = right;
        right += current ? CurrentColumnWidth : ColumnWidth;
    }
    const QRectF extent(0, 0, right, rows * RowHeight);
    cells->setHitArea(extent);
    // Cuts off the frame's margin where the current column is the first or last and the margin
    // would pass the table's edge.
    cells->setMask(extent);

    Sprite *rowHeads = addRowHeads(benefits);
    addChild(new Scroller(heads, viewportWidth(), 1226, ClipOnlySideways), {0, -340});
    // Up to three packs in landscape take 580 + 2 * 340 = 1260, so the grid is no wider than its
    // columns.
    const qreal gridWidth = Globals::isLandscape() && packs.size() <= PacksInView ? 1260 : viewportWidth();
    auto *grid = addChild(new MultiScroller(cells, gridWidth, GridHeight));
    addShadows();

    const auto followGrid = [=] {
        heads->setX(cells->x());
        rowHeads->setY(cells->y());
    };
    // Landscape, five packs, the third current: its left edge is 680, so the centring asks for 485
    // - 680 = -195. The table is 1940 wide, which allows -390 to 0, so -195 stands. The first pack
    // would ask for 485 and gets 0; the last would ask for -875 and gets -390. Taking the minimum
    // with 0 last keeps a table narrower than the view at the left edge.
    const qreal centring = (viewportWidth() - CurrentColumnWidth) / 2 - currentLeft.value_or(0);
    cells->setX(std::min(std::max(centring, viewportWidth() - right), 0.0));
    // The heads must be placed once by hand, as the listener below acts only when the grid
    // scrolls.
    followGrid();
    listen(grid, &MultiScroller::scrolled, followGrid);
}

Sprite *PackTable::addRowHeads(const RefList<Benefit> &benefits)
{
    auto *heads = new Sprite;
    for (int row = 0; row < benefits.size(); ++row) {
        auto *head = heads->addChild(new CombineBenefitButton(340, RowHeight, *benefits[row]), {0, row * RowHeight});
        onTap(head, [benefit = benefits[row]] {
            PacksModel::setCurrentBenefit(benefit);
            showScreen(Screen::BenefitInfo);
        });
    }
    // Six rows give a clip of 660; nine would give 990 and are cut to the grid's 769, so the row
    // heads end where the cells do.
    addChild(new Scroller(heads, 340, std::min(heads->height(), GridHeight), ClipOnly), {-320, 0});
    return heads;
}

// Shadows at the edges beyond which the table goes on.
void PackTable::addShadows()
{
    const RefList<Pack> packs = PacksModel::packs();
    QString key = "CombineNoShadows";
    // The first pack is looked at only when there are more than three, so the list cannot be empty
    // there. Four packs with seven benefits in portrait give "CombineShadowsPortraitHor".
    if (packs.size() > PacksInView) {
        key = QString("CombineShadows") + (Globals::isLandscape() ? "" : "Portrait")
            + (packs.first()->benefits.size() > RowsInView ? "" : "Hor");
    }
    Bitmap *shadows = addChild(poolBmp(key), {-324, -186});
    shadows->setSize({viewportWidth() + 325, 1053});
    // The picture covers the whole table, so without this it would take the taps and drags meant
    // for the grid.
    shadows->setTouchEnabled(false);
}

PackMatrix::PackMatrix(const std::function<void(const Ref<Pack> &)> &columnTapped)
{
    const RefList<Pack> packs = PacksModel::packs();
    const RefList<Benefit> benefits = activeBenefits();
    const int rows = int(benefits.size());
    // Columns are 100 apart in a clip of 500: three fill 300, which leaves 100 on each side, and
    // four leave 50.
    const qreal centring = packs.size() == 3 ? 100 : packs.size() == 4 ? 50 : 0;
    // The rows are centred on 100 below the origin: six of them run from -140 to 340.
    const QPointF firstHead(centring - 310, 100 - rows * MatrixRowHeight / 2);

    for (int row = 0; row < rows; ++row)
        addChild(new CombineBenefitButton(80, 80, *benefits[row]), firstHead + QPointF(0, row * MatrixRowHeight));

    auto *columns = new Sprite;
    for (int i = 0; i < packs.size(); ++i) {
        Sprite *column = columns->addChild(matrixColumn(*packs[i], rows), {100.0 * i, 0});
        onTap(column, [columnTapped, pack = packs[i]] { columnTapped(pack); });
    }
    // The columns' first row line, at 240 in their own space, comes to lie 4 above the first icon.
    // A change to MatrixFirstRow therefore moves both together.
    addChild(new Scroller(columns, 500, 960, ClipOnly), firstHead + QPointF(90, -4 - MatrixFirstRow));
}
