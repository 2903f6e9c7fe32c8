#pragma once

#include "mobile/app/component/button/Buttons.h"

// The menu of the phone's result screen, and that screen's buttons.

/// Opens and closes the menu.
class ResultHandleButton : public PictureButton
{
public:
    explicit ResultHandleButton(qreal width = 72, qreal height = 134);
};

/// A menu entry that shows a tab.
class HoverContentButton : public BasicButton
{
public:
    explicit HoverContentButton(qreal width = 280, qreal height = 80, const QString &label = {});

private:
    void buildAll(ButtonLooks &looks) const override;
};

/// A menu entry that leads elsewhere. Its number picks its icon.
class HoverSubButton : public BasicButton
{
public:
    HoverSubButton(qreal width, qreal height, int number, const QString &label);

private:
    void buildAll(ButtonLooks &looks) const override;

    int m_number;
};

/// The wide button under the first tab.
class ToggleButton2 : public ToggleButton
{
public:
    using ToggleButton::ToggleButton;

private:
    QString activePicture() const override { return "ToggleActive2"; }
};

/// The menu: the country's tabs, then the ways on from the results.
class ResultHover : public BasicComponent
{
public:
    using Action = std::function<void()>;

    ResultHover(Action firstTab, Action glazingTab, Action savingsTab);

    /// Builds the menu for the current country and settings.
    void refresh();

private:
    void addTabs();
    void addDepartures();

    Action m_firstTab;
    Action m_glazingTab;
    Action m_savingsTab;
};

inline constexpr char FirstTabTitle[] = "Pane Pilot";
/// The name of the savings tab, with `comfort` as the word for its second part where the country has that.
QString savingsTabTitle(const QString &comfort);
