#include "scenes/Gallery.h"
#include "simulator/BoutonCustom.h"

namespace {

const AppSetup InGhent{.country = CountryId::Belgium};

/// An installation without the simulator's files, in which it never gets past loading.
const AppSetup WithoutFiles{
    .country = CountryId::Belgium,
    .database = fixture("small.sql")
        + "INSERT INTO DBSOLUTIONS (id) VALUES (1); UPDATE COUNTRIES SET dbSolution1 = 1, dbSolution2 = 1, dbSolution3 "
          "= 1",
};

void open(AppDriver &app)
{
    app.show(Screen::NoiseLab);
    finishLoading();
    app.advance(Clock::FrameInterval);
}

/// Taps a noise button (0 to 2) and a thumbnail (3 to 5), then drags by `distance`.
auto choose(int noise, int thumbnail, qreal distance)
{
    return [=](AppDriver &app) {
        open(app);
        app.tap<BoutonCustom>(noise);
        app.tap<BoutonCustom>(thumbnail);
        app.drag({760, 1300}, {760 + distance, 1300});
    };
}

const Scenes Simulator{
    {"NoiseLabView", InGhent, open, Scene::Tablet},
    {"NoiseLabView-loading", WithoutFiles, open, Scene::Tablet},
    {"NoiseLabView-outdoors", InGhent, choose(0, 4, 700), Scene::Tablet},
    {"NoiseLabView-indoors", InGhent, choose(2, 5, -700), Scene::Tablet},
};

} // namespace
