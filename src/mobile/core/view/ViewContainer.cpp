/*
 * Swaps the shown view: empties the container, then builds and adds the next view and any controls
 * over it.
 */
#include "mobile/core/view/ViewContainer.h"

#include "mobile/core/Globals.h"
#include "mobile/core/compass/CompassAndroid.h"

void ViewContainer::showView(const ViewClass &viewClass)
{
    CompassAndroid::setRecordCompass(false);
    removeChildren();

    BasicSprite *view = viewClass.create();
    if (viewClass.createControls)
        view->setScale(1 / Globals::scaleFactor());
    addChild(view);
    // That other view has already set m_currentView, which going on would overwrite.
    if (!view->isOnStage())
        return; // it has already handed over to another view

    m_currentView = viewClass.qualifiedName();
    if (viewClass.createControls)
        addChild(viewClass.createControls());
}
