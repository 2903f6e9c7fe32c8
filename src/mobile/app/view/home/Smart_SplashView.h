#pragma once

#include "mobile/app/view/home/HomeView.h"

/// The phone's home screen: a panel of entries, and a drawer at the bottom edge for the rest.
class Smart_SplashView : public HomeView
{
    Q_OBJECT

public:
    static constexpr char BackgroundKey[] = "BG";

private:
    void build() override;
    void buildPanel();
    void buildDrawer();
    void toggleBottom();

    Sprite *m_drawer = nullptr;
};
