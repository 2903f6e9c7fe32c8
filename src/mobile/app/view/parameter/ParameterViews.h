#pragma once

#include "mobile/core/view/BasicSprite.h"

/// What the screens of editors share. They keep no values: those live in ApplicationModel.
class EditorsView : public BasicSprite
{
protected:
    EditorsView();

    /// The frame of the road's first step, with `editors` in it. On a tablet their origin is at mid-height.
    void buildPage(Sprite *editors);
    /// A phone's card with the title, and in it the scrolling column. Both end above the buttons.
    void buildCard(Sprite *editors, qreal top, qreal cardHeight);
    /// At the bottom, with its middle `offset` from the middle of the display.
    void addButton(const QString &label, qreal width, qreal offset, std::function<void()> action);
    void goNext();
};

/// The first parameter screen: the editors that the country calls for.
class FirstParameterPage : public EditorsView
{
    void onShow() final;
};

/// The window-size page, which follows it in the countries with candidate products.
class SecondParameterPage : public EditorsView
{
    void onShow() final;
};

class ParameterView : public FirstParameterPage
{
    Q_OBJECT

    void onResize() override;
};

class Smart_ParameterView : public FirstParameterPage
{
    Q_OBJECT
};

class SecondParameterView : public SecondParameterPage
{
    Q_OBJECT

    void onResize() override;
};

class Smart_SecondParameterView : public SecondParameterPage
{
    Q_OBJECT
};

/// The phone's settings: every editor of the country in one column, and Next back to the results.
class Smart_SettingsView : public EditorsView
{
    Q_OBJECT

    void onShow() override;
};
