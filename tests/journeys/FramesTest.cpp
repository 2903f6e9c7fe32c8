/*
 * Checks that dragging stays cheap: once a drag is under way, each further move of the finger may
 * draw one frame, no more and no less. A `DragCase` names a layout, a country, a way to reach the
 * draggable component and the distance per move. The single test body presses, drags and counts
 * frames for whichever case it is given.
 */
#include "mobile/app/component/carousel/CoverCards.h"
#include "mobile/app/model/CalculatorModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "support/Testing.h"

namespace {

struct DragCase
{
    const char *name;
    Layout layout;
    quint32 country;
    // Brings the app to the right screen and returns the point to press. It is a function because
    // the cases are listed before an `AppDriver` exists.
    std::function<QPointF(AppDriver &)> reach;
    QPointF step;
};

// GoogleTest finds this by argument type and prints the name in its messages; without it a case
// would appear as raw bytes.
void PrintTo(const DragCase &drag, std::ostream *out)
{
    *out << drag.name;
}

class OneFrameAMove : public testing::TestWithParam<DragCase>
{
};

TEST_P(OneFrameAMove, EachMoveOfTheFingerIsDrawnOnce)
{
    constexpr int Moves = 4;
    const DragCase &drag = GetParam();
    AppDriver app({.layout = drag.layout, .country = drag.country});
    const QPointF from = drag.reach(app);
    app.press(from);
    app.framesDrawnFor([&] { app.move(from + drag.step); }); // past the threshold at which the drag begins
    // Positions are measured from the press, not from the last move. For the map, pressed at x =
    // 665, the uncounted move goes to 635 and the four counted ones to 605, 575, 545 and 515.
    for (int move = 2; move <= Moves + 1; ++move)
        EXPECT_EQ(app.framesDrawnFor([&] { app.move(from + drag.step * move); }), 1) << "move " << move;
    app.release();
}

// The last argument names each test after its case, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, OneFrameAMove,
                         testing::Values(DragCase{"Map",
                                                  AndroidTablet,
                                                  CountryId::Belgium,
                                                  [](AppDriver &app) {
                                                      app.show(Screen::Location);
                                                      return QPointF(665, 410); // amid the continent map
                                                  },
                                                  {-30, 0}},
                                         DragCase{"BenefitCoverFlow",
                                                  IosPhone,
                                                  CountryId::Belgium,
                                                  [](AppDriver &app) {
                                                      app.show(Screen::Benefits);
                                                      return Globals::appCentre();
                                                  },
                                                  {-40, 0}},
                                         DragCase{"PackCoverFlowOfTheResults",
                                                  IosTablet,
                                                  CountryId::Lithuania,
                                                  [](AppDriver &app) {
                                                      PacksModel::choosePack(PacksModel::advicedPack());
                                                      CalculatorModel::calc()->calculate();
                                                      settle();
                                                      app.show(Screen::Results);
                                                      return AppDriver::centreOf(
                                                          app.findAll<CoverPack>().last()); // the card in front
                                                  },
                                                  {-20, 0}}),
                         [](const testing::TestParamInfo<DragCase> &info) { return std::string(info.param.name); });

} // namespace
