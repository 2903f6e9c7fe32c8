#pragma once

#include "mobile/app/component/wizard/Road.h"
#include "mobile/core/component/BasicButton.h"

/// The three pack screens, between which the step bar's second row moves.
enum class SubStep { Choose, Info, Benefits };

/// One step: its slice of the strip of icons. The look that is not active is the highlighted one.
class BreadcrumbButton : public BasicButton
{
public:
    explicit BreadcrumbButton(Step step);

    Step step() const { return m_step; }

private:
    void buildAll(ButtonLooks &looks) const override;

    Step m_step;
};

/// One sub-step: its name, on a tablet over its slice of a strip. Highlighted like a step.
class SubBreadcrumbButton : public BasicButton
{
public:
    explicit SubBreadcrumbButton(SubStep step);

private:
    void buildAll(ButtonLooks &looks) const override;

    SubStep m_step;
};

/// The step bar: it shows the steps of the current country's road and jumps along it.
/// It is built for the orientation in which it is shown. A screen gets one through its ScreenFrame.
class Breadcrumbs : public BasicComponent
{
public:
    /// With `isPack` it has the row of sub-steps too.
    explicit Breadcrumbs(bool isPack = false);

    /// For a bar that is shown.
    void highlight(Step step);
    void highlight(SubStep step);

private:
    void onShow() override;
    void buildSteps();
    void buildSubSteps();

    bool m_isPack;
    QList<BreadcrumbButton *> m_steps;
    QList<SubBreadcrumbButton *> m_subSteps;
};
