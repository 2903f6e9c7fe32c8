#pragma once

#include "mobile/app/view/result/ResultScreen.h"

class Bitmap;
class GlazingRows;
class PackInfo;

/// The tablet's results: the proposed glazing and what it saves, with side panels in which the house
/// and the pack can be changed while the figures follow. A turn of the display closes the panels.
class ResultView : public ResultScreen
{
    Q_OBJECT

private:
    struct Layout;
    enum class Panel { None, Settings, Packs };

    static const Layout &layout();

    void build() override;
    void buildProposal();
    void buildPackHeader();

    void onResize() override;
    void placeProposal();
    void buildTitle();
    void buildActions();
    void buildTabBar();
    void buildPanels();

    void toggle(Panel panel);
    void open(Panel panel);

    Sprite *m_page = nullptr;     // its origin is the centre of the display
    Sprite *m_fittings = nullptr; // what each layout builds anew, over the rest of the page
    // Null where the country has none.
    DisplayObject *m_compass = nullptr;
    DisplayObject *m_visual = nullptr;
    DisplayObject *m_enhance = nullptr;
    DisplayObject *m_packInfoButton = nullptr;
    PackInfo *m_packInfo = nullptr;
    DisplayObject *m_packsPanel = nullptr;

    GlazingRows *m_rows = nullptr;
    DisplayObject *m_table = nullptr;
    DisplayObject *m_settingsPanel = nullptr;
    Bitmap *m_tabs = nullptr;
    Panel m_open = Panel::None;
};
