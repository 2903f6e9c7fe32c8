/*
 * Plays drags, flicks and holds on scrollers and checks where their content comes to rest and
 * whether the gesture counted as a tap. The content comes from the fixture and counts its taps
 * there, and glides run on the application's clock, which the tests move forward with advance.
 */
#include "mobile/core/component/Scroller.h"

#include "support/Testing.h"

namespace {

class Scrolling : public testing::Test
{
protected:
    Sprite *content(QSizeF size)
    {
        auto *sprite = new Sprite;
        sprite->setHitArea({{}, size});
        sprite->onTap(sprite, [this] { ++taps; });
        return sprite;
    }

    AppDriver app{smallWorld()};
    int taps = 0;
};

TEST_F(Scrolling, AFlickGlidesOnAndStopsAtTheEnd)
{
    const Scroller *list = app.place(new Scroller(content({500, 1500}), 500, 1000));
    app.drag({100, 900}, {100, 840}, 2);
    EXPECT_EQ(list->content()->y(), -60);
    app.advance(1s);
    EXPECT_NEAR(list->content()->y(), -60 - 270, 1);
    EXPECT_EQ(app.framesDrawnIn(100ms), 0);

    app.drag({100, 900}, {100, 800}, 1);
    // The content goes from -330 to -430 under the finger and stops its glide at 1000 - 1500 =
    // -500, where its end meets the end of the window.
    app.advance(1s);
    EXPECT_EQ(list->content()->y(), -500);
    EXPECT_EQ(taps, 0);
}

TEST_F(Scrolling, AFingerThatStaysWithinTheThresholdStillTaps)
{
    app.place(new Scroller(content({500, 1500}), 500, 1000, {.deltaValue = 60}));
    // A travel equal to the threshold is still a tap; one of 62 is not.
    app.drag({100, 500}, {100, 440});
    EXPECT_EQ(taps, 1);
    app.drag({100, 500}, {100, 438});
    EXPECT_EQ(taps, 1);
}

TEST_F(Scrolling, AContentThatFitsIsLeftAlone)
{
    const Scroller *list = app.place(new Scroller(content({500, 1000}), 500, 1000));
    list->listen(list, &Scroller::startMove, [] { ADD_FAILURE(); });
    app.drag({100, 500}, {100, 300});
    EXPECT_EQ(list->content()->y(), 0);
    EXPECT_EQ(taps, 1);
}

TEST_F(Scrolling, PagesFlipOnASwipeAndSnapToTheNearestAfterAHold)
{
    Scroller *pager = app.place(
        new Scroller(content({2400, 300}), 640, 300, {.direction = Qt::Horizontal, .paged = true}), {1200, 0});
    const struct
    {
        int from;
        qreal travel;
        Milliseconds hold;
        int page;
        qreal offset;
    } cases[] = {
        {0, -10, 0ms, 1, -640},     {0, 10, 0ms, 0, 0},        {1, 0, 0ms, 1, -640},    {0, -960, 600ms, 1, -640},
        {0, -962, 600ms, 2, -1280}, {1, -100, 600ms, 1, -640}, {2, -10, 0ms, 3, -1760},
    };
    // Pages lie at 0, -640 and -1280, and the last at 640 - 2400 = -1760, where the content ends.
    // A quick lift flips after only 10 units; after a hold the nearest page wins, and -960,
    // halfway between two, stays with page 1 while -962 goes to page 2.
    for (const auto &each : cases) {
        pager->setPage(each.from);
        app.advance(500ms);
        app.press({1500, 100});
        app.move({1500 + each.travel, 100});
        app.advance(each.hold);
        app.release();
        EXPECT_EQ(pager->activePage(), each.page) << each.travel;
        app.advance(500ms);
        EXPECT_EQ(pager->content()->x(), each.offset) << each.travel;
    }
}

TEST_F(Scrolling, AMultiScrollerGuardsBothAxes)
{
    const MultiScroller *table = app.place(new MultiScroller(content({400, 900}), 600, 600));
    app.drag({100, 500}, {300, 100}, 2);
    app.advance(1s);
    // The width of 400 fits into 600 and stays put; the height allows 600 - 900 = -300.
    EXPECT_EQ(table->content()->pos(), QPointF(0, -300));
}

TEST_F(Scrolling, ADragEndsWithItsScroller)
{
    app.place(new Scroller(content({500, 1500}), 500, 1000));
    app.press({100, 900});
    app.move({100, 800});
    app.show(Screen::Home);
    // Empties the record, so that what is checked later comes from the finger that is still down.
    app.takeAnalytics();
    app.move({400, 800});
    app.release();
    app.advance(1s);
    EXPECT_THAT(app.takeAnalytics(), testing::IsEmpty()) << "the lift taps nothing on the next screen";
}

} // namespace
