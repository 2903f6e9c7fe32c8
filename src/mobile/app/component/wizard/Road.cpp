/*
 * Decides which screen follows which and has the needed figures worked out before each move that
 * depends on them. The moves are chains of waits: calculate, then perhaps score the answers or
 * choose a pack, then show the screen. Conditions inside a continuation are checked when the
 * figures arrive, not when the user taps.
 */
#include "mobile/app/component/wizard/Road.h"

#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CalculatorModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"

namespace {

// Needs a current country, as the result is dereferenced unchecked.
const Country &country()
{
    return *ApplicationModel::currentCountry();
}

bool viaWizard()
{
    return ApplicationModel::app()->viaWizard;
}

bool isPackScreenShown()
{
    return isShown(Screen::PackChoice) || isShown(Screen::PackInfo) || isShown(Screen::BenefitInfo);
}

std::function<void()> show(Screen screen)
{
    return [screen] { showScreen(screen); };
}

void report(const QString &step)
{
    Globals::trackEvent(ButtonClick, "TRACKER - " + step);
}

void afterScoring(DisplayObject *owner, std::function<void()> then)
{
    // The wait is set up before the work starts, so a signal sent during the call itself is not
    // missed. afterCalculation() and afterChoosing() keep the same order.
    owner->waitFor(PacksModel::p(), &PacksModel::loaded, std::move(then));
    PacksModel::p()->calculateAnswers();
}

/// Whoever jumps ahead of the pack choice has a pack chosen for them: the best fit of their answers,
/// or without the wizard the one that the country advises.
void jumpWithPack(DisplayObject *owner, Screen target)
{
    // Once a pack screen or the result is shown, the pack stays as it is and the target is shown
    // at once.
    const bool beforePacks = country().hasPacks() && (isShown(Screen::Parameters) || isShown(Screen::Wizard));
    if (!beforePacks)
        return showScreen(target);
    if (viaWizard())
        return afterScoring(owner, show(target));
    afterChoosing(owner, PacksModel::advicedPack(), [target] {
        if (target == Screen::Results)
            report("RESULT");
        showScreen(target);
    });
}

} // namespace

QList<Step> stepsOf(const Country &country, bool viaWizard)
{
    QList<Step> steps{Step::Parameters};
    // With packs the questions depend on the wizard being used, without packs on the country's
    // rules. A country with packs and no wizard gets Parameters, Packs, Result; one with neither
    // packs nor questions gets just Parameters and Result.
    if (country.hasPacks() ? viaWizard : CountryRules(country).takesProductFromAnswers())
        steps << Step::Questions;
    if (country.hasPacks())
        steps << Step::Packs;
    return steps << Step::Result;
}

void afterCalculation(DisplayObject *owner, std::function<void()> then)
{
    owner->waitFor(CalculatorModel::calc(), &CalculatorModel::calculated, std::move(then));
    CalculatorModel::calc()->calculate();
}

void afterChoosing(DisplayObject *owner, const Ref<Pack> &pack, std::function<void()> then)
{
    owner->waitFor(CalculatorModel::calc(), &CalculatorModel::calculated, std::move(then));
    PacksModel::choosePack(pack);
}

void goToStep(DisplayObject *owner, Step step)
{
    switch (step) {
    case Step::Parameters:
        report("PARAMETERS");
        if (!isShown(Screen::Parameters))
            showScreen(Screen::Parameters);
        return;
    case Step::Questions:
        report("WIZARD");
        if (!isShown(Screen::Wizard))
            afterCalculation(owner, show(Screen::Wizard));
        return;
    case Step::Packs:
        report("CHOOSE PACK");
        // The three pack screens count as one step, so tapping it on any of them stays there.
        if (!isPackScreenShown())
            afterCalculation(owner, [owner] { jumpWithPack(owner, Screen::PackChoice); });
        return;
    case Step::Result:
        if (!isShown(Screen::Results))
            afterCalculation(owner, [owner] { jumpWithPack(owner, Screen::Results); });
        return;
    }
}

void leaveParameters(DisplayObject *owner)
{
    afterCalculation(owner, [owner] {
        // Index 1 exists for each country, as a road has at least Parameters and Result.
        const Step next = stepsOf(country(), viaWizard()).at(1);
        if (next == Step::Questions)
            showScreen(Screen::Wizard);
        else if (next == Step::Packs)
            jumpWithPack(owner, Screen::PackChoice);
        else if (country().type == CountryType::Candidates && isShown(Screen::Parameters))
            showScreen(Screen::WindowSizes);
        else
            showScreen(Screen::Results);
    });
}

void leaveWizard(DisplayObject *owner)
{
    afterScoring(owner, [owner] {
        if (country().hasPacks())
            showScreen(Screen::PackChoice);
        else
            afterCalculation(owner, show(Screen::Results));
    });
}

void leaveSettings(DisplayObject *owner)
{
    afterCalculation(owner, [owner] {
        if (country().hasPacks())
            afterChoosing(owner, PacksModel::advicedPack(), show(Screen::Results));
        else
            showScreen(Screen::Results);
    });
}
