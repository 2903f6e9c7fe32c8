/*
 * Builds the step bar when it is shown: a button for each step that stepsOf() gives the current
 * country and, for pack screens, a second row of three sub-steps. Step buttons show slices of one
 * shared picture. The slice tables are indexed by enum value, so tables and enums must keep the
 * same order. highlight() reaches only buttons that onShow() has already made. A tap on a step
 * goes through goToStep(), which may wait for figures, while a tap on a sub-step shows its screen
 * directly.
 */
#include "mobile/app/component/wizard/Breadcrumbs.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/MobileText.h"

namespace {

/// Where a step lies in its strip.
QRectF sliceOf(Step step)
{
    static constexpr QRectF Tablet[] = {{0, 0, 180, 92}, {180, 0, 96, 92}, {276, 0, 98, 90}, {374, 0, 184, 92}};
    static constexpr QRectF Phone[] = {{0, 0, 168, 98}, {168, 0, 104, 98}, {272, 0, 104, 98}, {376, 0, 166, 98}};
    return (Globals::isTablet() ? Tablet : Phone)[size_t(step)];
}

/// Where each step of the row stands in the bar. A shorter row starts further in, so that it stays centred.
QList<qreal> positionsOf(const QList<Step> &steps)
{
    const bool tablet = Globals::isTablet();
    // Neighbours must touch as they do in the strip, so each position is the last one plus that
    // step's slice width: a phone's row with Packs starts at 52, then 52 + 168 = 220 and 220 + 104
    // = 324. stepsOf() gives two to four steps, so the default case is the full row.
    switch (steps.size()) {
    case 2:
        return tablet ? QList<qreal>{100, 280} : QList<qreal>{104, 272};
    case 3:
        if (tablet)
            return {50, 230, 328};
        return steps.contains(Step::Packs) ? QList<qreal>{52, 220, 324} : QList<qreal>{54, 222, 326};
    default:
        return tablet ? QList<qreal>{0, 180, 276, 374} : QList<qreal>{0, 168, 272, 376};
    }
}

struct SubRow
{
    // Null where the row has no picture, as on a phone; buildAll() then draws a plain shape.
    const char *strip;
    QPointF pos;
    // The corner of a slice serves twice: as the offset into the strip and as the button's offset
    // from `pos`.
    QRectF slices[3];
};

const SubRow &subRow()
{
    static constexpr SubRow Landscape{
        "SubLandscape", {662, 110}, {{0, 0, 360, 92}, {360, 0, 330, 92}, {690, 0, 366, 92}}};
    static constexpr SubRow Portrait{"SubPortrait", {20, 242}, {{0, 0, 390, 88}, {390, 0, 360, 88}, {750, 0, 390, 88}}};
    static constexpr SubRow Phone{nullptr, {0, 90}, {{0, 0, 180, 88}, {180, 0, 180, 88}, {360, 0, 180, 88}}};
    return !Globals::isTablet() ? Phone : Globals::isLandscape() ? Landscape : Portrait;
}

QRectF sliceOf(SubStep step)
{
    return subRow().slices[size_t(step)];
}

struct SubStepInfo
{
    SubStep step;
    QString Lang::*text;
    const char *action;
    Screen screen;
};

// Must stay in the order of SubStep: the button's constructor finds its text by enum value, and
// highlight() pairs entries with buttons by index.
constexpr SubStepInfo SubSteps[] = {
    {SubStep::Choose, &Lang::choose, "TRACKER - CHOOSE PACK", Screen::PackChoice},
    {SubStep::Info, &Lang::info, "TRACKER - PACK INFO", Screen::PackInfo},
    {SubStep::Benefits, &Lang::bens, "TRACKER - BENEFITS", Screen::BenefitInfo},
};

void addSlice(ButtonLooks &looks, const QString &strip, PictureSet set, const QRectF &slice)
{
    // The strip is shifted until the slice's corner falls on the button's origin: for a tablet's
    // Packs step the picture goes to x = -276.
    looks.add(poolBmp(strip, set), -slice.topLeft(), Opacity::ActiveOnly);
    looks.add(poolBmp(strip + "Active", set), -slice.topLeft(), Opacity::UnlessActive);
}

} // namespace

BreadcrumbButton::BreadcrumbButton(Step step)
    : BasicButton(sliceOf(step).width(), sliceOf(step).height())
    , m_step(step)
{
}

void BreadcrumbButton::buildAll(ButtonLooks &looks) const
{
    if (Globals::isTablet())
        addSlice(looks, "Breadcrumbs", PictureSet::Tablet, sliceOf(m_step));
    else
        addSlice(looks, "TopMenu", PictureSet::Phone, sliceOf(m_step));
}

SubBreadcrumbButton::SubBreadcrumbButton(SubStep step)
    : BasicButton(sliceOf(step).width(), sliceOf(step).height(), {lang().*SubSteps[size_t(step)].text})
    , m_step(step)
{
}

void SubBreadcrumbButton::buildAll(ButtonLooks &looks) const
{
    const qreal width = size().width();
    if (subRow().strip)
        addSlice(looks, subRow().strip, PictureSet::Tablet, sliceOf(m_step));
    else // white could not be read on the bare sky
        looks.add((new Shape)->drawRect({0, 27, width, 48}, rgb(Palette::Blue), 24), {}, Opacity::UnlessActive);

    // Both labels lie in the same place and take turns: blue while the button is active, white
    // while it is highlighted.
    for (const auto &[color, opacity] :
         {std::pair{Palette::Blue, Opacity::ActiveOnly}, {Palette::White, Opacity::UnlessActive}}) {
        auto *text = new MobileText(label(), Typeface::GillSansBold, 26, color, width, TextAlign::Center);
        looks.add(text, {0, 30 - text->extraHeight() / 2}, opacity);
    }
}

Breadcrumbs::Breadcrumbs(bool isPack)
    : m_isPack(isPack)
{
}

void Breadcrumbs::highlight(Step step)
{
    for (BreadcrumbButton *button : std::as_const(m_steps))
        button->setActive(button->step() != step);
}

void Breadcrumbs::highlight(SubStep step)
{
    for (qsizetype index = 0; index < m_subSteps.size(); ++index)
        m_subSteps[index]->setActive(SubSteps[index].step != step);
}

void Breadcrumbs::onShow()
{
    buildSteps();
    if (m_isPack)
        buildSubSteps();
}

void Breadcrumbs::buildSteps()
{
    const QList<Step> steps = stepsOf(*ApplicationModel::currentCountry(), ApplicationModel::app()->viaWizard);
    const QList<qreal> xs = positionsOf(steps);
    for (qsizetype index = 0; index < steps.size(); ++index) {
        const Step step = steps[index];
        m_steps << addChild(new BreadcrumbButton(step), {xs[index], 0});
        // The bar itself is the owner of the move, so a wait for figures ends with the bar.
        onTap(m_steps.last(), [this, step] { goToStep(this, step); });
    }
}

void Breadcrumbs::buildSubSteps()
{
    for (const SubStepInfo &info : SubSteps) {
        m_subSteps << addChild(new SubBreadcrumbButton(info.step), subRow().pos + sliceOf(info.step).topLeft());
        // `info` may be captured by reference because SubSteps has static storage; an entry of a
        // local table would be gone by the time of the tap. The tap is tracked even when its
        // screen is already shown.
        onTap(m_subSteps.last(), [&info] {
            Globals::trackEvent(ButtonClick, info.action);
            if (!isShown(info.screen))
                showScreen(info.screen);
        });
    }
}
