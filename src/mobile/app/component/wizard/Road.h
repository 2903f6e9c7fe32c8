#pragma once

#include "mobile/app/view/Destinations.h"
#include "mobile/app/vo/Records.h"

// The calculator's road, from the parameters to the result: its steps, and the way from each to the next.
// Every move waits for its figures on behalf of an `owner`. The wait ends with the owner, and a second
// call takes the place of the first.

enum class Step { Parameters, Questions, Packs, Result };

/// The steps of a country's road, in order.
QList<Step> stepsOf(const Country &country, bool viaWizard);

/// Recalculates, then goes on.
void afterCalculation(DisplayObject *owner, std::function<void()> then);
/// Makes `pack` current, and goes on when its figures are there.
void afterChoosing(DisplayObject *owner, const Ref<Pack> &pack, std::function<void()> then);

/// Where a step of the step bar leads from the shown screen.
void goToStep(DisplayObject *owner, Step step);

// Where Next leads.
void leaveParameters(DisplayObject *owner);
void leaveWizard(DisplayObject *owner);
void leaveSettings(DisplayObject *owner);
