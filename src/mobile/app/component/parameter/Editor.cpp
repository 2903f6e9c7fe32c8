/*
 * Provides the building blocks of the parameter editors. A ChoiceRow holds no value of its own: it
 * reads through one function and writes through another. Editor places titles, toggles and
 * dropdowns by offsets from a block's top, and wraps a store function so that a pick list closes
 * after use.
 */
#include "mobile/app/component/parameter/Editor.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/button/EditorButtons.h"
#include "mobile/app/view/popup/WebviewPopup.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/FittedText.h"

namespace editor {

ChoiceRow::ChoiceRow(Read read, Store store)
    : m_read(std::move(read))
    , m_store(std::move(store))
{
}

void ChoiceRow::add(BasicButton *button, quint32 value)
{
    button->value = value;
    button->setActive(value == m_read());
    // The row's width so far is the new button's left edge, so buttons stand in the order in which
    // they are added.
    m_buttons << addChild(button, {bounds().width(), 0});
    onTap(button, [this, value] {
        // Storing comes first, because refresh highlights what is read back, not what was tapped.
        m_store(value);
        refresh();
    });
}

void ChoiceRow::refresh()
{
    for (BasicButton *button : std::as_const(m_buttons))
        button->setActive(button->value.toUInt() == m_read());
}

Editor::Editor(const QString &title, const QString &anchor, qreal guideX)
{
    addTitle(title, 0);
    onTap(addChild(new Guide2Button, {guideX, 0}), [anchor] { showPage("guide", anchor); });
}

qreal Editor::columnWidth()
{
    return Globals::isTablet() ? 300 : 280;
}

qreal Editor::usualGuideX()
{
    return Globals::isTablet() ? 540 : 500;
}

void Editor::addTitle(const QString &text, qreal blockTop)
{
    addChild(fittedText(text, Typeface::GillSansBold, 38, Palette::Blue, 490), {3, blockTop + 14});
}

void Editor::addSubtitle(const QString &text, qreal blockTop)
{
    addChild(fittedText(text, Typeface::GillSans, 30, Palette::Body, usualGuideX()), {3, blockTop + SubtitleTop + 6});
}

ChoiceRow *Editor::addToggles(const Options &options, ChoiceRow::Read read, ChoiceRow::Store store, qreal blockTop,
                              qreal height)
{
    auto *row = new ChoiceRow(std::move(read), std::move(store));
    // Three options on a tablet get 600 / 3 = 200 each.
    for (const auto &[value, label] : options)
        row->add(new ToggleButton(2 * columnWidth() / options.size(), height, label), value);
    return addChild(row, {0, blockTop + RowTop});
}

DropdownButton *Editor::addDropdown(const QString &label, qreal top, qreal height)
{
    return addChild(new DropdownButton(2 * columnWidth(), height, label), {0, top});
}

// The list can outlive its editor: a rotation rebuilds the settings panel under it.
DDPopup::Choice Editor::closing(ChoiceRow::Store store) const
{
    // Only the store is bound to the editor's lifetime; hidePopup stands outside it, so the list
    // closes in either case.
    return [store = Callback<quint32>(lifetime(), std::move(store))](quint32 id) {
        store(id);
        hidePopup();
    };
}

} // namespace editor
