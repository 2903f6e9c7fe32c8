#pragma once

#include "mobile/core/view/BasicSprite.h"

/// What the two home screens share: what each entry reports and where it leads.
/// Showing the home puts the house parameters back to the region's defaults.
class HomeView : public BasicSprite
{
protected:
    enum class Entry {
        Calculator,
        Packs,
        Benefits,
        Installers,
        Location,
        Certification,
        Language,
        Apps,
        Disclaimer,
        Guide
    };
    static constexpr char AppsLabel[] = "Norvane Dorav Apps";

    HomeView();

    virtual void build() = 0;
    /// Makes a tap on `control` act as that entry.
    void assign(Entry entry, DisplayObject *control);
    static bool isPackCountry();

private:
    void onShow() final;
    void open(Entry entry);
    void chooseLanguage();
    void languageSelected(quint32 id);
};
