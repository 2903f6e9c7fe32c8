/*
 * Shows a titled list of options in a scroller and reports the id of the tapped row. The
 * constructor sizes the panel to the number of rows, wires each row and hands the column to the
 * scroller. Rows and scroller share the pressed state: a touch dims the row and registers it as
 * pushedMC, and the end of the touch undoes both.
 */
#include "mobile/app/view/popup/DDPopup.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/Scroller.h"
#include "mobile/core/text/MobileText.h"
#include "platform/display/Stage.h"

namespace {

constexpr QSizeF RowSize(520, 80);
constexpr qreal ListTop = 102;
constexpr qreal PanelSurround = 145; // what the panel is higher than its list
constexpr qreal PressedAlpha = 0.5;

// With rows of 80 the list is at most 880 high on a tablet and 560 on a phone, and the panel 1025
// or 705. Longer lists scroll.
qsizetype mostRowsShown()
{
    return Globals::isTablet() ? 11 : 7;
}

} // namespace

ListItem::ListItem(QString label, quint32 id, QSizeF size, bool selected, bool fixFont)
    : m_label(std::move(label))
    , m_id(id)
    , m_size(size)
    , m_selected(selected)
    , m_fixFont(fixFont)
{
    // Touches then land on the row itself, whose signals wire() listens to, and not on its shape
    // or text.
    setTouchChildren(false);
    setMask(QRectF({}, size));
    draw();
}

void ListItem::setSelected(bool selected)
{
    // Redraws only on a real change, since a tap calls this on every row of the list.
    if (std::exchange(m_selected, selected) != selected)
        draw();
}

void ListItem::draw()
{
    removeChildren();
    QLinearGradient shade(0, 0, 0, m_size.height());
    shade.setStops({{0, rgb(Palette::White)}, {1, rgb(Palette::Tint)}});
    addChild(new Shape)
        ->drawRect({{}, m_size}, m_selected ? QBrush(rgb(Palette::DarkBlue)) : QBrush(shade))
        ->drawRect({0, m_size.height() - 2, m_size.width(), 2}, rgb(Palette::Tint));

    auto *text = new MobileText(m_label, m_fixFont ? Typeface::NanumGothic : Typeface::GillSans, 32,
                                m_selected ? Palette::White : Palette::LabelBlue, m_size.width() - 40);
    addChild(text, {20, m_size.height() / 2 - 24 - text->extraHeight() / 2});
}

DDPopup::DDPopup(const QString &title, const QList<Option> &options, quint32 selected, Choice callback)
    : m_callback(std::move(callback))
{
    const qreal listHeight = RowSize.height() * qreal(std::min(options.size(), mostRowsShown()));
    buildPanel(title, listHeight + PanelSurround);
    addChild(scaledPoolBmp("ScrollbarBG", {0, 9, 20, 2}, 20, listHeight), {560, ListTop});

    auto *list = new Sprite;
    for (const Option &option : options) {
        // Id 0 means no selection, so a row with that id is never highlighted at the start. The
        // title decides whether this is the list of languages.
        auto *row =
            new ListItem(option.name, option.id, RowSize, selected != 0 && option.id == selected, title == lang().lang);
        // The row is not in m_rows yet, so the size is its index: the third row lands at 160.
        wire(list->addChild(row, {2, RowSize.height() * qreal(m_rows.size())}));
        m_rows << row;
    }
    m_scroller = addChild(new Scroller(list, 560, listHeight), {20, ListTop});

    // A finger may lift outside the row it pressed, so the whole stage is watched and the pressed
    // row gets its full opacity back.
    listen(Stage::instance(), &Stage::touchEnd, [this] {
        if (DisplayObject *pressed = m_scroller->pushedMC())
            pressed->setAlpha(1);
        m_scroller->setPushedMC(nullptr);
    });
}

void DDPopup::wire(ListItem *row)
{
    // The scroller is created after the rows are wired; the handler reads m_scroller through
    // `this` when touched, by which time it is set.
    listen(row, &ListItem::touchBegin, [this, row] {
        m_scroller->setPushedMC(row);
        row->setAlpha(PressedAlpha);
    });
    listen(row, &ListItem::touchEnd, [row] { row->setAlpha(1); });
    onTap(row, [this, row] {
        // The highlight moves before the callback runs, as the callback may close the popup. A row
        // with id 0 is highlighted but not reported.
        for (ListItem *each : std::as_const(m_rows))
            each->setSelected(each == row);
        if (row->id() != 0)
            m_callback(row->id());
    });
}
