/*
 * Registers the pictures of the pack and benefit screens. The model is set before a screen is
 * shown: withAdvisedPack() and withLastPack() choose a pack, and benefit() the current benefit.
 * Each of these returns a step for the gallery to run later, so the model is read in the scene's
 * own country and not while the table is built.
 */
#include "mobile/app/component/benefit/BenefitButtons.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "scenes/Gallery.h"

namespace {

// These setups stand above the table because globals of one file are initialised from the top
// down, and the table copies them.
const AppSetup InBelgium{.country = CountryId::Belgium};
const AppSetup InFrance{.country = CountryId::France};
const AppSetup InRomania{.country = CountryId::Romania};

using Reach = std::function<void(AppDriver &)>;

Reach withAdvisedPack(Screen screen)
{
    return [screen](AppDriver &app) {
        PacksModel::choosePack(PacksModel::advicedPack());
        app.show(screen);
        app.advance(1s);
    };
}

// last() needs a list that is not empty, so use this only with a country that has packs.
Reach withLastPack(Screen screen)
{
    return [screen](AppDriver &app) {
        PacksModel::choosePack(PacksModel::packs().last());
        app.show(screen);
        app.advance(1s);
    };
}

/// A phone has every section open, and shows the end of the page for a later one.
Reach benefit(quint32 id, int section = 0)
{
    return [id, section](AppDriver &app) {
        PacksModel::setCurrentBenefit(PacksModel::getBenefit(id));
        app.show(Screen::BenefitInfo);
        // On a tablet the title is tapped for section 0 as well. On a phone section 0 means no
        // drag at all.
        if (Globals::isTablet())
            return app.tap<BenefitInfoTitleButton>(section);
        // Two drags of 600 upwards for each section: section 2 gives four drags, 2400 in all.
        for (int i = 0; i < 2 * section; ++i)
            app.drag({300, 900}, {300, 300});
        app.advance(3s);
    };
}

void browseBenefits(AppDriver &app)
{
    app.show(Screen::Benefits);
    // Drags 480 to the left, from 200 right of the centre to 280 left of it.
    app.drag(Globals::appCentre() + QPointF(200, 0), Globals::appCentre() - QPointF(280, 0));
    app.advance(3s);
}

const Scenes Packs{
    {"CombinedView", InBelgium, withAdvisedPack(Screen::PackChoice)},
    {"CombinedView-last", {.country = CountryId::Italy}, withLastPack(Screen::PackChoice)},
    {"CombinedView-house-packs", {.country = CountryId::Russia}, withAdvisedPack(Screen::PackChoice)},
    {"Smart_CompareView", InBelgium, withAdvisedPack(Screen::PackMatrix), Scene::Phone},
    {"Smart_CompareView-romania", InRomania, withAdvisedPack(Screen::PackMatrix), Scene::Phone},
    {"PackInfoView", InBelgium, withAdvisedPack(Screen::PackInfo)},
    {"PackInfoView-last", InRomania, withLastPack(Screen::PackInfo)},
    {"BenefitsView", InBelgium, [](AppDriver &app) { app.show(Screen::Benefits); }},
    {"BenefitsView-browsed", InFrance, browseBenefits},
    {"BenefitInfoView-packs", InBelgium, benefit(BenefitId::EnergySavings)},
    {"BenefitInfoView-acoustic", InBelgium, benefit(BenefitId::AcousticComfort, 2)},
    {"BenefitInfoView-plain", InFrance, benefit(BenefitId::AcousticComfort, 1)},
    {"BenefitInfoView-decorative", InRomania, benefit(BenefitId::Design)},
};

} // namespace
