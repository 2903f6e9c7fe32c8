/*
 * Sets up the ScreenFrame for the pack and benefit screens, with one set of places for landscape
 * and one for portrait.
 */
#include "mobile/app/component/pack/PackFrame.h"

#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"

namespace {

ScreenFrame::Places places()
{
    if (Globals::isLandscape())
        return {.bar = {-872, -708}, .title = {-856, -558}, .subtitle = {300, -470}, .guide = {866, -628}};
    return {.bar = {-586, -976}, .title = {-606, -848}, .subtitle = {242, -820}, .guide = {612, -872}};
}

/// "Result: 5 packs", in the form that the language gives that count.
QString countLine()
{
    return lang().counted(lang().packCount, PacksModel::packs().size());
}

} // namespace

ScreenFrame *newPackFrame(SubStep subStep)
{
    // The frame gets the function places itself, not its result, so the orientation is read
    // whenever it is called. A phone gets an empty title.
    return new ScreenFrame({.background = subStep == SubStep::Choose ? "Wizard" : "PackInfo",
                            .step = Step::Packs,
                            .subStep = subStep,
                            .title = Globals::isTablet() ? lang().chooseapack : QString(),
                            .subtitle = countLine(),
                            .places = places});
}

ScreenFrame *newPlainPackFrame()
{
    return new ScreenFrame({.background = "PackInfo", .places = places});
}

QPointF packGuidePlace()
{
    // Taken from the same table as the frame, so that the two cannot drift apart.
    return places().guide;
}
