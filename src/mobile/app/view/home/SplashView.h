#pragma once

#include "mobile/app/view/home/HomeView.h"

/// The tablet's home screen. It is built anew, for the other orientation, when the device turns.
class SplashView : public HomeView
{
    Q_OBJECT

public:
    /// The picture behind everything, which depends on the country and the orientation.
    static QString backgroundKey();

private:
    struct Layout;

    void build() override;
    void onResize() override;
    void buildTitles(Sprite &centred, const Layout &layout);
    void buildEntries(Sprite &centred, const Layout &layout);
    void buildFooter();
};
