/*
 * Runs the parameter editors inside a driven app: a test fits the small world's database to one
 * country, opens a screen or places a component, taps or drags, and then checks the screen, the
 * model and the logged analytics. `world` prepares that setup, while `editorTitles` reads the
 * order of the editors and uses `inkOf` to see that they keep clear of each other. The
 * parameterised tests take their layout from `GetParam()`; the plain ones near the end use an
 * Android tablet.
 */
#include "mobile/app/component/parameter/Editors.h"
#include "mobile/app/component/Slider.h"
#include "mobile/app/component/button/EditorButtons.h"
#include "mobile/app/component/parameter/Parameter.h"
#include "mobile/app/component/result/ResultButtons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/component/Scroller.h"
#include "support/Testing.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Model = ApplicationModel;

constexpr char EveryOption[] =
    "hasTripleDoubleOption = 1, hasAllGlassEqualOption = 1, hasHouseTypeOption = 1, hasAircoOption = 1";

/// The small world's France, turned into the country that a test needs.
AppSetup world(Layout layout, quint32 id, quint32 type, const QString &options = "hasAircoOption = 0")
{
    AppSetup setup = smallWorld(layout, id);
    // The order matters: the UPDATEs have no WHERE, so the DELETEs must first leave just the one
    // country and region. `arg` puts the id in place of every %1, which ties the region and the
    // house types to the renumbered country.
    setup.database += QString(R"(
        DELETE FROM COUNTRIES WHERE id != 4;
        DELETE FROM REGIONS WHERE id != 2;
        UPDATE COUNTRIES SET id = %1, type = %2, %3;
        UPDATE REGIONS SET country_id = %1;
        INSERT INTO HOUSE_TYPES VALUES (1, 'Flat', 60, %1), (2, 'Villa', 150, %1), (3, 'Castle', 900, %1);)")
                          .arg(id)
                          .arg(type)
                          .arg(options);
    return setup;
}

/// Where `object` leaves ink, in its parent's coordinates. Faint shadows may overlap.
QRectF inkOf(const DisplayObject &object)
{
    constexpr int Faint = 64;
    const QImage image = object.render(object.bounds());
    // Start values that the first inked row replaces. With ink in rows 10 to 19, `top` ends at 10
    // and `bottom` at 20, one past the last row, so the height is 10.
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) > Faint; })) {
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    const QRectF bounds = object.bounds();
    // Only top and bottom shrink to the ink; left and width stay those of the bounds.
    return QRectF(bounds.left(), bounds.top() + top, bounds.width(), bottom - top).translated(object.pos());
}

/// The titles of the shown editors, top to bottom. Fails where what one draws reaches into what the next draws.
QString editorTitles(const AppDriver &app)
{
    QStringList titles;
    const editor::Editor *above = nullptr;
    for (const editor::Editor *each : app.findAll<editor::Editor>()) {
        titles << each->displayChildren().first()->shownTexts();
        // Relies on `findAll` returning the editors from top to bottom, as `above` is simply the
        // previous one. Ink that ends exactly where the next begins still passes.
        EXPECT_TRUE(!above || inkOf(*above).bottom() <= inkOf(*each).top()) << qPrintable(titles.last());
        above = each;
    }
    return titles.join(", ");
}

class Editors : public LayoutTest
{
};

// `parameters` lists the editors of the parameters screen, `settings` those that follow Window
// size in the settings. Phone and tablet can order the same editors differently, hence `wishes`
// and the condition in India's row.
TEST_P(Editors, EachCountryGetsItsOwn)
{
    const QString none = "hasAircoOption = 0";
    const QString wishes = onPhone() ? "Windows, Comfort, " : "Comfort, Windows, ";
    const struct
    {
        quint32 id;
        quint32 type;
        QString options;
        QString parameters;
        QString settings;
    } cases[] = {
        {CountryId::France, 1, none, "Windows, Heating, Groundfloor", wishes + "Heating, Groundfloor"},
        {CountryId::France, 1, EveryOption, "Windows, Heating, Groundfloor", wishes + "Heating, Groundfloor"},
        {CountryId::Spain, 3, EveryOption, "Windows, Heating, Groundfloor", "Windows, Heating, Groundfloor"},
        {CountryId::India, 2, none, onPhone() ? "Comfort, Cooling, Groundfloor" : "Cooling, Comfort, Groundfloor",
         "Comfort, Cooling, Groundfloor"},
        {CountryId::Korea, 2, EveryOption, "Windows, Comfort, Groundfloor", wishes + "Groundfloor"},
        {CountryId::Egypt, 2, none, "Groundfloor, Window size", "Comfort, Groundfloor"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.id);
        AppDriver app(world(GetParam(), each.id, each.type, each.options));
        app.show(Screen::Parameters);
        EXPECT_EQ(editorTitles(app), each.parameters);

        // On a phone the settings are a screen of their own; on a tablet the panel is placed by
        // hand on the home screen.
        app.show(onPhone() ? Screen::Settings : Screen::Home);
        if (!onPhone())
            app.place(new Parameter([] {}));
        EXPECT_EQ(editorTitles(app), "Window size, " + each.settings);
    }
}

TEST_P(Editors, TheAreaIsStoredWhenTheKnobIsLetGo)
{
    AppDriver app(world(GetParam(), CountryId::Egypt, 2, EveryOption));
    app.show(Screen::Parameters);
    const QPointF knob = app.centreOf(app.find<Slider>()->knob());
    // The knob's travel for 150 m², half of the range from 0 to 300. Starting at 100, one `half`
    // gives 250; two would give 400, which the slider holds at 300.
    const qreal half = onPhone() ? 160 : 180;

    app.press(knob);
    app.move(knob + QPointF(half, -150));
    EXPECT_TRUE(app.shows("250 m²"));
    EXPECT_EQ(Model::currentGroundfloorSize(), 100u);
    app.move(knob + QPointF(2 * half, -150));
    app.release();
    app.advance(1s);
    EXPECT_EQ(Model::currentGroundfloorSize(), 300u);
    if (onPhone()) {
        EXPECT_EQ(app.find<Scroller>()->content()->y(), 0) << "the knob's drag has moved the column";
        // A drag that starts well below the knob does scroll, so the zero above isn't due to a
        // column that cannot move.
        app.drag(knob + QPointF(0, 300), knob + QPointF(0, 200));
        EXPECT_LT(app.find<Scroller>()->content()->y(), 0);
    }
}

TEST_P(Editors, MinusPlusAndHouseTypesStayWithinTheSlidersRange)
{
    AppDriver app(world(GetParam(), CountryId::Egypt, 2, EveryOption));
    app.show(Screen::Parameters);
    app.tapText("Custom");
    app.tapText("Villa");
    EXPECT_TRUE(app.shows("150 m²"));
    // The dropdown now carries the name Villa, so this tap reopens it. Castle's 900 m² lies beyond
    // 300: picking it closes the list and leaves Villa chosen.
    app.tapText("Villa");
    app.tapText("Castle");
    EXPECT_FALSE(app.has<DDPopup>());
    EXPECT_TRUE(app.shows("Villa"));

    // Button 0 is minus, button 1 plus. One step from 150 gives 151, the size of no house type, so
    // the label returns to Custom.
    app.tap<ScrollerButton>(1);
    EXPECT_EQ(Model::currentGroundfloorSize(), 151u);
    EXPECT_TRUE(app.shows("Custom"));
    for (const auto &[end, button] : {std::pair{0u, 0}, {300u, 1}}) {
        app.find<Slider>()->setValue(end);
        app.tap<ScrollerButton>(button);
        EXPECT_EQ(Model::currentGroundfloorSize(), end);
    }
}

TEST_P(Editors, EveryTapStoresAndReports)
{
    AppDriver app(world(GetParam(), CountryId::France, 1));
    app.show(Screen::Parameters);
    app.takeAnalytics();
    app.tapText("Double");
    // The repeated tap changes nothing, yet is reported again.
    app.tapText("Double");
    app.tap<DropdownButton>();
    app.tapText(lang().gas);
    EXPECT_THAT(app.takeAnalytics(),
                ElementsAre("event ACTION - FR|PARAMETERS WINDOW TYPE|Double Glazing",
                            "event ACTION - FR|PARAMETERS WINDOW TYPE|Double Glazing",
                            "event ACTION - FR|PARAMETERS HEATING TYPE|" + lang().gas));
    EXPECT_FALSE(app.find<ToggleButton>(0)->active());
    EXPECT_TRUE(app.find<ToggleButton>(1)->active());
    EXPECT_EQ(app.find<DropdownButton>()->shownTexts(), QStringList{lang().gas});
}

TEST_P(Editors, AWindowSizeChangesItsOwnRowOnly)
{
    AppDriver app(world(GetParam(), CountryId::India, 2));
    app.show(Screen::WindowSizes);
    // Each facade has a row of five buttons, so 5 + None is the None button in the second row,
    // East's.
    app.tap<SizeButton>(5 + WindowSizeCode::None);
    QList<quint32> highlighted;
    for (const SizeButton *button : app.findAll<SizeButton>()) {
        if (button->active())
            highlighted << button->size();
    }
    EXPECT_THAT(highlighted, ElementsAre(1, 0, 3, 2));
    EXPECT_EQ(Model::currentSize(Facade::East), WindowSizeCode::None);
}

// Performance High means that `currentTripleDouble()` is true. While the comfort is Low, a tap on
// low performance cannot take hold. Raising the comfort to Medium doesn't lower the performance by
// itself; it only lets the next tap do so.
TEST_P(Editors, LowComfortHoldsThePerformanceAtHigh)
{
    AppDriver app(world(GetParam(), CountryId::France, 1, EveryOption));
    app.place(new editor::Windows);
    app.place(new editor::Comfort, {0, 700});
    // Toggle indices run on through both editors: 2 lies in Windows, 6 in Comfort.
    const auto *lowPerformance = app.find<ToggleButton>(2);
    const auto *lowComfort = app.find<ToggleButton>(6);
    ASSERT_FALSE(Model::currentTripleDouble());
    app.takeAnalytics();

    app.tap(lowComfort);
    app.tap(lowPerformance);
    EXPECT_THAT(app.takeAnalytics(),
                ElementsAre("event ACTION - FR|PARAMETERS SUMMER COMFORT|Low",
                            "event ACTION - FR|PARAMETERS PERFORMANCE LEVEL|High"));
    EXPECT_FALSE(lowPerformance->active());

    app.tapText("Medium");
    EXPECT_TRUE(Model::currentTripleDouble());
    app.tap(lowPerformance);
    EXPECT_FALSE(Model::currentTripleDouble());
    app.tapText(lang().simple);
    EXPECT_TRUE(Model::currentAllGlassEqual()) << "both blocks can be reached";
}

ON_TABLET_AND_PHONE(Editors);

// India's parameters screen has no Windows editor, yet opening it must raise a low performance
// that was stored together with Low comfort. In Korea the same pair of values stays as it is.
TEST(WindowsEditor, TheRuleAlsoHoldsUnseenButNotInKorea)
{
    for (const quint32 country : {CountryId::India, CountryId::Korea}) {
        AppDriver app(world(AndroidTablet, country, 2));
        Model::setCurrentTripleDouble(false);
        Model::setCurrentSummerValue(SummerLevel::Low);
        app.show(Screen::Parameters);
        EXPECT_EQ(Model::currentTripleDouble(), country == CountryId::India);
    }
}

TEST(WindowsEditor, OnlyAdvancedGlazingHasAColour)
{
    AppDriver app(world(AndroidTablet, CountryId::India, 2));
    app.place(new editor::Windows);
    app.tapText("-");
    EXPECT_FALSE(app.has<DDPopup>());

    app.tapText("Advanced");
    app.tapText("Neutral");
    app.tapText("Green");
    app.takeAnalytics();
    // Choosing the active type again logs nothing and keeps Green, unlike the window type in
    // `EveryTapStoresAndReports`.
    app.tapText("Advanced");
    EXPECT_THAT(app.takeAnalytics(), IsEmpty());
    EXPECT_EQ(Model::currentFuturWindows(), FuturWindows::AdvancedGreen);
    app.tapText("Basic");
    EXPECT_TRUE(app.shows("-"));
}

TEST(ParameterScreens, ARotationKeepsWhatWasEntered)
{
    AppDriver app(world(AndroidTablet, CountryId::India, 2));
    app.show(Screen::Parameters);
    app.tap<ScrollerButton>(1);
    app.takeAnalytics();
    app.rotate();
    // A single page event: the turn must not log the earlier tap on plus again.
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("page PARAMETERS"));
    EXPECT_TRUE(app.shows("101 ft²"));

    app.show(Screen::WindowSizes);
    app.tap<SizeButton>(WindowSizeCode::ExtraLarge);
    app.rotate();
    EXPECT_EQ(app.view(), "SecondParameterView");
    EXPECT_TRUE(app.find<SizeButton>(WindowSizeCode::ExtraLarge)->active());
}

TEST(SettingsPanel, ItsTabsBringEachEditorWithinReachInBothOrientations)
{
    // The last tab is the ground floor's; the first is highlighted, and its button hidden.
    const struct
    {
        quint32 id;
        quint32 type;
        // Counts the visible tab buttons from 0. As the highlighted tab has none, page 3 is
        // reached by button 2.
        int lastTab;
        // The content's y once the ground floor is in view. Pages are 900 high: three pages up
        // make -2700 in Korea, four make -3600 in France.
        qreal lastPage;
    } cases[] = {{CountryId::Korea, 2, 2, -2700}, {CountryId::France, 1, 3, -3600}};
    for (const auto &[id, type, lastTab, lastPage] : cases) {
        for (const bool portrait : {false, true}) {
            SCOPED_TRACE(testing::Message() << id << (portrait ? " portrait" : " landscape"));
            AppDriver app(world(AndroidTablet, id, type));
            if (portrait)
                app.rotate();
            int closed = 0;
            app.place(new Parameter([&] { ++closed; }), {100, portrait ? 1000.0 : 100.0});
            const auto *guide = app.find<Guide2Button>();
            // Finds what a touch at the button's centre would hit, so anything lying over the
            // guide fails here.
            EXPECT_EQ(app.stage().objectAt(guide->mapToStage(guide->bounds().center())), guide);

            app.tap<SettingsIconButton>(lastTab);
            app.advance(500ms);
            EXPECT_EQ(app.find<Scroller>()->content()->y(), lastPage);
            app.tap<ScrollerButton>(0);
            EXPECT_EQ(Model::currentGroundfloorSize(), 99u);

            // The last tab is highlighted by now, so the first one has its button back and is
            // index 0 again.
            app.tap<SettingsIconButton>(0);
            app.advance(500ms);
            // 19 = 3 * 5 + 4: the fourth row, West's, and in it the fifth button, ExtraLarge.
            app.tap<SizeButton>(19);
            EXPECT_EQ(Model::currentSize(Facade::West), WindowSizeCode::ExtraLarge);
            app.tap<PacksCompassButton>();
            // Exactly one: the taps on tabs, minus and sizes must not have closed the panel.
            EXPECT_EQ(closed, 1);
        }
    }
}

} // namespace
