#pragma once

#include "mobile/core/view/BasicSprite.h"
#include "platform/base/SoleInstance.h"

/// A view class as a value: its name, and the way to make one.
struct ViewClass
{
    const char *name = nullptr;
    BasicSprite *(*create)() = nullptr;
    /// Set for a view that lays itself out in stage pixels: makes the controls that lie over it in design units.
    BasicSprite *(*createControls)() = nullptr;

    /// The form in which ViewContainer::currentView() tells it.
    QString qualifiedName() const { return QString("be.kavo.mobile.app.view::") + name; }

    /// The view needs Q_OBJECT, which gives it its name.
    template<class View>
    static ViewClass of()
    {
        return {View::staticMetaObject.className(), []() -> BasicSprite * { return new View; }};
    }

    template<class View, class Controls>
    static ViewClass inStagePixels()
    {
        return {of<View>().name, of<View>().create, of<Controls>().create};
    }
};

/// Shows one view at a time, with an open popup above it. There is no history.
class ViewContainer : public Sprite, public SoleInstance<ViewContainer>
{
public:
    /// Removes the shown view and its popup, then makes and shows the next.
    void showView(const ViewClass &viewClass);
    /// The qualified class name of the shown view. During a view's onShow it still names the one before.
    static QString currentView() { return instance()->m_currentView; }

private:
    QString m_currentView;
};
