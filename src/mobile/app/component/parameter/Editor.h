#pragma once

#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/view/popup/DDPopup.h"
#include "mobile/core/view/OverlayManager.h"

namespace editor {

/// Buttons side by side, of which the one that stands for a parameter's stored value is highlighted.
/// Every tap stores, also on the highlighted one.
class ChoiceRow : public BasicComponent
{
public:
    using Read = std::function<quint32()>;
    using Store = std::function<void(quint32)>;

    ChoiceRow(Read read, Store store);

    void add(BasicButton *button, quint32 value);
    /// Reads the stored value again.
    void refresh();

private:
    Read m_read;
    Store m_store;
    QList<BasicButton *> m_buttons;
};

/// The frame of the five parameter editors: a title with its guide button, then blocks of a subtitle and a
/// row of controls. An editor is complete when constructed, and stores through ApplicationModel's setters only.
class Editor : public BasicComponent
{
protected:
    // From the top of a block.
    static constexpr qreal SubtitleTop = 60;
    static constexpr qreal RowTop = 120;
    static constexpr qreal BlockPitch = 180;

    using Options = QList<DDPopup::Option>;

    /// `anchor` is the place in the guide that explains the editor.
    Editor(const QString &title, const QString &anchor, qreal guideX = usualGuideX());

    static qreal columnWidth();
    static qreal usualGuideX();

    void addTitle(const QString &text, qreal blockTop);
    void addSubtitle(const QString &text, qreal blockTop = 0);
    /// The toggles share two column widths. An option's id is the value that it stands for.
    ChoiceRow *addToggles(const Options &options, ChoiceRow::Read read, ChoiceRow::Store store, qreal blockTop = 0,
                          qreal height = ToggleButton::PlateHeight);
    DropdownButton *addDropdown(const QString &label, qreal top = RowTop, qreal height = 80);

    /// Opens a pick list, which closes when `store` has taken the choice.
    template<class List>
    void pick(const QString &title, const List &options, quint32 selected, ChoiceRow::Store store) const
    {
        showPopup(new DDPopup(title, options, selected, closing(std::move(store))));
    }

private:
    DDPopup::Choice closing(ChoiceRow::Store store) const;
};

} // namespace editor
