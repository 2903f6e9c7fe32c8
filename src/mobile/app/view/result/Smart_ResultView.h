#pragma once

#include "mobile/app/view/result/ResultScreen.h"

/// The phone's results, one tab at a time: the proposal, the glazing in detail, the savings.
/// A handle opens the menu in which they are chosen.
class Smart_ResultView : public ResultScreen
{
    Q_OBJECT

private:
    void build() override;
    Sprite *addTab(const QString &title);
    void buildFirstTab();
    void buildCandidate();
    void buildPackHeader();
    void buildWideButton();
    void buildGlazingTab();
    void buildSavingsTab();
    void buildMenu();

    void showTab(const Sprite *tab);
    void toggleCompass() { showTab(m_firstTab); }
    void toggleGlass() { showTab(m_glazingTab); }
    void toggleSavings() { showTab(m_savingsTab); }

    // Those of resultTabs(); a tab that the country lacks is null.
    Sprite *m_firstTab = nullptr;
    Sprite *m_glazingTab = nullptr;
    Sprite *m_savingsTab = nullptr;
    DisplayObject *m_menu = nullptr;
};
