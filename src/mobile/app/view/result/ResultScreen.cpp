/*
 * Frames the life of a result screen: its parts are built and heading recording starts when it is
 * shown, and recording stops when it is removed.
 */
#include "mobile/app/view/result/ResultScreen.h"

#include "mobile/app/model/CalculatorModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/compass/CompassAndroid.h"

ResultScreen::ResultScreen()
{
    Globals::trackPage("RESULTS");
}

void ResultScreen::onShow()
{
    build();
    CompassAndroid::setRecordCompass(true);
    // Comes after build(), because a screen's onResize() places the parts made there.
    resized();
}

void ResultScreen::onRemove()
{
    CompassAndroid::setRecordCompass(false);
}

void ResultScreen::whenCalculated(const DisplayObject *part, std::function<void()> action)
{
    part->listen(CalculatorModel::calc(), &CalculatorModel::calculated, std::move(action));
}
