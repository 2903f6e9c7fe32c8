#pragma once

#include "mobile/app/component/parameter/EditorSlots.h"
#include "mobile/core/component/BasicComponent.h"

/// The settings panel of the tablet results: the country's editors, one a page, with a tab for each.
/// It is built for the orientation in which it is shown. In landscape it covers 814 by 1120 from its origin.
/// In portrait it lies on its side, 1220 wide and 814 high, and its origin is its bottom-left corner.
class Parameter : public BasicComponent
{
public:
    /// `close` runs on a tap on the panel's button.
    explicit Parameter(std::function<void()> close);

private:
    struct Tab
    {
        DisplayObject *button;
        DisplayObject *highlight;
    };

    void onShow() override;
    void buildTabs(const EditorColumn &pages);
    void buildContent(const EditorColumn &pages);
    void highlight(qsizetype page);

    std::function<void()> m_close;
    QList<Tab> m_tabs;
    Sprite *m_stack = nullptr;
};
