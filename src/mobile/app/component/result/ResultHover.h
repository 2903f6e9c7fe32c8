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

/// A tab of the phone's results.
struct ResultTab
{
    enum Kind { First, Glazing, Savings };

    Kind kind;
    QString title; ///< over its content; empty for none
    QString entry; ///< its entry in the menu
};

/// The tabs of the current country, in the order of the menu: the screen builds these, and the menu leads to them.
QList<ResultTab> resultTabs();

/// The menu: the country's tabs, then the ways on from the results.
class ResultHover : public BasicComponent
{
public:
    using Action = std::function<void()>;

    ResultHover(Action firstTab, Action glazingTab, Action savingsTab);

    /// Builds the menu for the current country and settings.
    void refresh();

private:
    void addTabs(const QList<ResultTab> &tabs);
    void addDepartures(qsizetype tabCount);

    Action m_firstTab;
    Action m_glazingTab;
    Action m_savingsTab;
};
