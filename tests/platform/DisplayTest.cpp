/*
 * Drives a small stage with simulated fingers and a clock that the tests move, then checks the
 * pixels grabbed and the names that handlers put on a shared list. The display fixture lays a
 * white backdrop first, so white at a point means that nothing else is painted there. The deck
 * fixture builds on it to compare whole pictures of overlapping cards, drawn by different routes
 * that should look the same. Further tests cover projection, stretched pictures and the clock
 * without a stage.
 */
#include "mobile/core/Globals.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Gestures.h"
#include "platform/display/Raster.h"
#include "platform/display/Shape.h"
#include "platform/display/Tween.h"
#include "support/Testing.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Display : public testing::Test
{
protected:
    Display() { app.place(new Box({0, 0, 2048, 1536}, Qt::white)); }

    Box *square(Sprite *parent, QPointF pos = {}) { return parent->addChild(new Box({0, 0, 200, 200}, Qt::red), pos); }
    // Positions are in stage units, while the grabbed picture is in device pixels, hence the scale
    // factor.
    QColor colorAt(QPointF pos) const { return app.grab().pixelColor((pos * Globals::scaleFactor()).toPoint()); }
    void record(DisplayObject *object, void (DisplayObject::*signal)(const TouchEvent &), const QString &name)
    {
        // The name is captured by value because the handler runs long after this call has
        // returned.
        object->listen(object, signal, [this, name] { heard << name; });
    }

    AppDriver app{smallWorld()};
    QStringList heard;
};

TEST_F(Display, TouchesAreCapturedDownwardsThenBubbleUp)
{
    Sprite *outer = app.place(new Sprite, {100, 100});
    Box *inner = square(outer);
    record(outer, &Sprite::touchBegin, "outer");
    record(inner, &Sprite::touchBegin, "inner");
    record(outer, &Sprite::captured, "capture");

    // The point lies in both objects. The outer one hears of the touch twice, on the way down to
    // the inner one and on the way back up.
    app.press({150, 150});
    EXPECT_THAT(heard, ElementsAre("capture", "inner", "outer"));
}

TEST_F(Display, ATapNeedsTheFingerToLiftOnWhatItWentDownOn)
{
    Sprite *card = app.place(new Sprite);
    square(card);
    square(card, {200, 0});
    record(card, &Sprite::tap, "tap");

    // The two squares make the card 400 wide, so a finger that lifts at 600 has left it. The next
    // drag goes from one square to the other, but begins and ends on the card, and that counts as
    // a tap on the card.
    app.drag({100, 100}, {600, 100});
    EXPECT_THAT(heard, IsEmpty());
    app.drag({190, 100}, {210, 100});
    EXPECT_THAT(heard, ElementsAre("tap"));

    card->setAlpha(0);
    app.tap({100, 100});
    card->setVisible(false);
    app.tap({100, 100});
    // The two are the drag across the squares and the tap at alpha 0.
    EXPECT_EQ(heard.size(), 2) << "a transparent object takes taps, a hidden one none";
}

TEST_F(Display, MasksClipPaintAndTouchesAndCanBeRedrawn)
{
    Sprite *window = app.place(new Sprite, {100, 100});
    Box *content = square(window);
    record(content, &Sprite::tap, "tap");

    // The mask is in the window's own coordinates. With the window at 100, it leaves the stage
    // from 100 to 200 visible, and the next one 200 to 300, so the point at 250 changes from white
    // to red.
    window->setMask(QRectF(0, 0, 100, 200));
    EXPECT_EQ(colorAt({250, 200}), Qt::white);
    window->setMask(QRectF(100, 0, 100, 200));
    EXPECT_EQ(colorAt({250, 200}), Qt::red);
    EXPECT_EQ(colorAt({150, 200}), Qt::white);

    QPainterPath triangle;
    // The slanted side runs where x + y = 200. Stage point (140, 140) is (40, 40) in the window,
    // with a sum of 80, and lies inside; (260, 260) is (160, 160), with a sum of 320, and lies
    // outside.
    triangle.addPolygon(QList<QPointF>{{0, 0}, {200, 0}, {0, 200}});
    window->setMask(triangle);
    EXPECT_EQ(colorAt({140, 140}), Qt::red);
    EXPECT_EQ(colorAt({260, 260}), Qt::white);
    // The first tap falls on the content but outside the mask, so it must not be heard; the single
    // entry comes from the second.
    app.tap({260, 260});
    app.tap({140, 140});
    EXPECT_THAT(heard, ElementsAre("tap"));

    // The content now covers the stage from 200 on, while the mask still begins at 100, which
    // leaves the backdrop showing at 140.
    content->setX(100);
    EXPECT_EQ(colorAt({140, 140}), Qt::white) << "the content moves under a mask that stands still";
}

TEST_F(Display, AnOutlineMaskHasNoSeamWhereItStopsBeingARectangle)
{
    Sprite *window = app.place(new Sprite, {100, 100});
    QPainterPath bevelled;
    // A square with its two left corners cut off. Its left side is upright just between 41 and
    // 159, so the outline changes its character at those two heights.
    bevelled.addPolygon(QList<QPointF>{{41, 0}, {200, 0}, {200, 200}, {41, 200}, {0, 159}, {0, 41}, {41, 0}});
    window->setMask(bevelled);
    square(window)->setAlpha(0.5);

    const QImage picture = app.grab();
    // Red at half alpha over white gives a green of about 127. Going down a column shows a row
    // painted twice, which would be near 64, or one left out, which would be 255.
    for (int y = 50; y < 150; ++y)
        ASSERT_NEAR(picture.pixelColor(100, y).green(), 127, 2) << y;
    // Both points are 4 units in from the left and near a cut corner: (4, 4) has a sum of 8, short
    // of the 41 where the upper cut runs.
    EXPECT_EQ(colorAt({104, 104}), Qt::white);
    EXPECT_EQ(colorAt({104, 294}), Qt::white);
}

TEST_F(Display, ACardInPerspectiveIsTouchedWhereItIsSeen)
{
    Sprite *room = app.place(new Sprite);
    room->setPerspective({{1000, 500}, 1000});
    Box *card = square(room, {1400, 400});
    card->setZ(1000);
    record(card, &Sprite::tap, "tap");

    // At a depth of 1000 seen from a distance of 1000, everything shrinks to half towards the
    // centre (1000, 500). The card's corner is 400 to the right and 100 above it, so it shows at
    // 1000 + 200 and 500 - 50.
    EXPECT_EQ(card->mapToStage({}) / Globals::scaleFactor(), QPointF(1200, 450));
    card->setRotationY(30);
    EXPECT_EQ(colorAt({1250, 500}), Qt::red);
    EXPECT_EQ(colorAt({1500, 500}), Qt::white);
    // This point would be on the card if it were laid out flat, from 1400 to 1600, but the card is
    // not seen there. The tap must miss, which leaves one entry from the next.
    app.tap({1500, 500});
    app.tap({1250, 500});
    EXPECT_THAT(heard, ElementsAre("tap"));
}

TEST_F(Display, ABranchDrawnAsOnePictureShowsItsPartsAndTheirChanges)
{
    Sprite *card = app.place(new Sprite, {100, 100});
    square(card);
    Box *mark = card->addChild(new Box({0, 0, 50, 50}, Qt::blue), {100, 100});
    card->drawAsOnePicture();
    EXPECT_EQ(colorAt({150, 150}), Qt::red);
    EXPECT_EQ(colorAt({225, 225}), Qt::blue);

    // A change to a part has to reach the picture made of the whole branch; a stale picture would
    // still show blue here.
    mark->setVisible(false);
    EXPECT_EQ(colorAt({225, 225}), Qt::red);
    card->setX(600);
    EXPECT_EQ(colorAt({150, 150}), Qt::white);
    EXPECT_EQ(colorAt({650, 150}), Qt::red);
}

/// Cards in a row, each turned and pushed back, each one over the next. Each face says that it is opaque, and a
/// translucent shadow hangs below it. The face of the first card, on top, may be less opaque than it says.
class Deck : public Display
{
protected:
    /// The deck as it stands still.
    QImage deal(bool hidingCovered, qreal firstFaceAlpha = 1, qreal firstCardAlpha = 1, qreal shift = 0,
                qreal turn = 10)
    {
        Sprite *room = lay(hidingCovered, firstFaceAlpha, firstCardAlpha, shift, turn);
        // The first grab draws the cards as they have just been laid, and the second comes after a
        // second of rest, when the picture has settled. Taking the room away afterwards leaves the
        // stage free for the next deal.
        app.grab();
        app.advance(1s);
        const QImage seen = app.grab();
        room->remove();
        return seen;
    }

    Sprite *lay(bool hidingCovered, qreal firstFaceAlpha = 1, qreal firstCardAlpha = 1, qreal shift = 0,
                qreal turn = 10)
    {
        Sprite *room = app.place(new Sprite);
        room->setPerspective({{1000, 500}, 1000});
        Sprite *deck = room->addChild(new Sprite);
        // Counting down puts card 0 in last and so on top. The cards stand 150 apart and are 200
        // wide, so neighbours overlap by 50 before the turn and the perspective.
        for (int i = 3; i >= 0; --i) {
            auto *card = deck->addChild(new Sprite, {800 + 150. * i + shift, 200});
            const qreal faceAlpha = i == 0 ? firstFaceAlpha : 1;
            // The face reaches equally far to both sides of the card's origin, so the card turns
            // about its own middle.
            card->addChild(new Box({-100, 0, 200, 300}, QColor::fromHsvF(i / 4., 1, 0.8, faceAlpha)));
            card->addChild(new Box({-100, 300, 200, 30}, QColor(0, 0, 0, 60)));
            // The area names the face alone. The shadow below it is translucent, and what lies
            // under it has to stay visible.
            card->setOpaqueArea({-100, 0, 200, 300});
            card->setZ(200);
            card->setRotationY(turn);
            card->setAlpha(i == 0 ? firstCardAlpha : 1);
            card->drawAsOnePicture();
        }
        if (hidingCovered)
            deck->hideCoveredChildren();
        return room;
    }

    static const QList<DisplayObject *> &cardsOf(Sprite *room)
    {
        // Relies on the structure that lay() builds, where the first child of the room is the
        // deck; no other sprite may be passed in.
        return static_cast<Sprite *>(room->displayChildren().first())->displayChildren();
    }

    /// Moves every card of the deck in `room` sideways, by `by`.
    static void slide(Sprite *room, qreal by)
    {
        for (DisplayObject *card : cardsOf(room))
            card->setX(card->x() + by);
    }

    /// Turns every card of the deck in `room` to `degrees` about its upright.
    static void turn(Sprite *room, qreal degrees)
    {
        for (DisplayObject *card : cardsOf(room))
            card->setRotationY(degrees);
    }
};

/// The pixels of `one` that differ by more than `levels` in a channel from those of `other` at the same place, or
/// with `reach` > 0 that lie beyond what the pixels of `other` within that many pixels of it span in a channel.
int pixelsApart(const QImage &one, const QImage &other, int levels = 0, int reach = 0)
{
    int apart = 0;
    // Pixels closer to the border than the reach are skipped, because their neighbourhood would
    // lie outside the picture. Both pictures need the same size, since the other is read at the
    // same places.
    for (int y = reach; y < one.height() - reach; ++y) {
        for (int x = reach; x < one.width() - reach; ++x) {
            const QColor seen = one.pixelColor(x, y);
            // The span starts inside out, so the first neighbour sets both ends. With a reach of 0
            // it shrinks to the one pixel at the same place.
            std::array low{255, 255, 255};
            std::array high{0, 0, 0};
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const QColor near = other.pixelColor(x + dx, y + dy);
                    const std::array channels{near.red(), near.green(), near.blue()};
                    for (size_t c = 0; c < 3; ++c) {
                        low[c] = std::min(low[c], channels[c]);
                        high[c] = std::max(high[c], channels[c]);
                    }
                }
            }
            const std::array channels{seen.red(), seen.green(), seen.blue()};
            for (size_t c = 0; c < 3; ++c) {
                // With neighbours from 110 to 140 and 2 levels allowed, values from 108 to 142
                // pass. The break counts a pixel once, however many of its channels are off.
                if (channels[c] < low[c] - levels || channels[c] > high[c] + levels) {
                    ++apart;
                    break;
                }
            }
        }
    }
    return apart;
}

// A picture left out in pieces can round a pixel of a slanted edge the other way where two pieces meet.
constexpr int EdgePixels = 8;

TEST_F(Deck, WhatOpaqueCardsCoverOfThoseBelowIsLeftOutUnseen)
{
    EXPECT_LE(pixelsApart(deal(true), deal(false)), EdgePixels);
}

TEST_F(Deck, OnlyAWhollyOpaqueCardHidesWhatIsBelowIt)
{
    // The false claim makes the difference visible: what would shine through the face is left out.
    // This also proves that hiding takes place at all, without which the test above would pass for
    // no reason.
    EXPECT_GT(pixelsApart(deal(true, 0.5), deal(false, 0.5)), 1000) << "a card that says it is opaque where it is not";
    // At a card alpha of 0.99 the claim no longer counts, so the cards below are drawn and both
    // pictures agree again.
    EXPECT_LE(pixelsApart(deal(true, 0.5, 0.99), deal(false, 0.5, 0.99)), EdgePixels);
}

// A turn that holds is drawn once, and the picture slides: it stands where a card drawn in place would, a little
// softer at the edges, and is drawn anew once it stands still.
TEST_F(Deck, ATurnedCardThatSlidesShowsWhereItStands)
{
    constexpr qreal Shift = 90;
    const QImage inPlace = deal(true, 1, 1, Shift);
    Sprite *room = lay(true);
    app.grab();
    // Three steps of 30 with a grab after each, so that the cards are drawn while they move and do
    // not just appear at the end of their way.
    for (int step = 1; step <= 3; ++step) {
        slide(room, Shift / 3);
        app.grab();
    }
    constexpr int RoundingLevels = 2;
    // The moving picture may be softer, so a pixel passes if it lies within the span of its direct
    // neighbours. After the rest below, that allowance is gone.
    EXPECT_LE(pixelsApart(app.grab(), inPlace, RoundingLevels, 1), EdgePixels) << "an edge more than a pixel away";
    app.advance(1s);
    EXPECT_LE(pixelsApart(app.grab(), inPlace), EdgePixels);
}

// A turn in motion is drawn anew at every step, and quicker than a held one, but as it.
TEST_F(Deck, ACardThatTurnsShowsItsTurnAsOneThatHolds)
{
    constexpr qreal Turn = 25;
    const QImage held = deal(true, 1, 1, 0, Turn);
    Sprite *room = lay(true);
    app.grab();
    for (int step = 1; step <= 3; ++step) {
        // The cards pass through 15, 20 and 25 degrees. Turn is a floating-point number, so
        // dividing by 3 loses nothing.
        turn(room, 10 + (Turn - 10) * step / 3);
        app.grab();
    }
    constexpr int RoundingLevels = 1;
    // The clock has not moved since the last turn, so this is the picture of a card in motion and
    // not one drawn anew at rest.
    EXPECT_LE(pixelsApart(app.grab(), held, RoundingLevels), EdgePixels);
    room->remove();
}

// As in a drag: the clock turns the cards a step, and the finger then slides them by a fraction of a pixel. They
// show as sharp as cards drawn still there, and come to rest as cards that had only slid there.
TEST_F(Deck, ACardThatTurnsAndThenSlidesShowsAsOneDrawnStillThere)
{
    constexpr qreal Turn = 25;
    constexpr qreal Slide = 15.5;
    const QImage still = deal(true, 1, 1, Slide, Turn);
    // The reference for the rest: cards laid with the final turn, which do nothing but slide
    // before they settle.
    Sprite *slidOnly = lay(true, 1, 1, 0, Turn);
    app.grab();
    slide(slidOnly, Slide);
    app.grab();
    app.advance(1s);
    const QImage slidToRest = app.grab();
    slidOnly->remove();

    Sprite *room = lay(true);
    app.grab();
    turn(room, Turn);
    app.grab();
    slide(room, Slide);
    constexpr int RoundingLevels = 2;
    EXPECT_LE(pixelsApart(app.grab(), still, RoundingLevels), EdgePixels);
    app.advance(1s);
    // No allowance here. Once at rest, the picture must not depend on the way the cards came.
    EXPECT_EQ(pixelsApart(app.grab(), slidToRest), 0);
    room->remove();
}

TEST(ProjectionAlongColumns, IsGivenOnlyForATurnAboutAnUpright)
{
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        // Red tells the column and green the row, both below 256, and the alternating blue shows
        // up any pixel taken from a neighbour.
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 6, y * 8, (x + y) % 2 ? 255 : 0));
    }
    const Raster picture{image, {0, 0, 40, 30}};
    // The new x is (0.8x + 50) / (0.002x + 1), in which y has no part, so a column stays a column:
    // x = 10 goes to 58 / 1.02, about 56.9, at any height. The tilt brings y into the divisor and
    // the lean into the sum above it, and either breaks that.
    const QTransform turn(0.8, 0.1, 0.002, 0, 1, 0, 50, 20, 1);
    const QTransform tilt(0.8, 0.1, 0.002, 0, 1, 0.003, 50, 20, 1);
    const QTransform lean(0.8, 0.1, 0.002, 0.2, 1, 0, 50, 20, 1);
    const std::optional<Raster> turned = projectedAlongColumns(picture, turn, 2);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->area, projected(picture, turn, 2).area);
    EXPECT_EQ(pixelsApart(turned->image, projected(picture, turn, 2).image, 2), 0);
    EXPECT_FALSE(projectedAlongColumns(picture, tilt, 2));
    EXPECT_FALSE(projectedAlongColumns(picture, lean, 2));
    // With a matrix of zeros the divisor is 0 everywhere, so no picture can be given.
    EXPECT_FALSE(projectedAlongColumns(picture, QTransform(0, 0, 0, 0, 0, 0, 0, 0, 0), 2));
}

TEST_F(Display, GesturesTellTapsFromPansAndPinches)
{
    Box *map = app.place(new Box({0, 0, 1000, 1000}, Qt::red));
    QPointF offset;
    qreal scale = 1;
    map->listen(new TapGesture(map), &TapGesture::recognized, [&] { heard << "tap"; });
    map->listen(new TransformGesture(map), &TransformGesture::changed, [&](QPointF by, qreal factor) {
        // The gesture reports steps, not totals: shifts add up and factors multiply.
        offset += by;
        scale *= factor;
    });

    // A movement of 4 units is still a tap, and the map must not shift under it.
    app.drag({500, 500}, {504, 500}, 2);
    EXPECT_EQ(offset, QPointF());
    app.drag({500, 500}, {700, 400});
    EXPECT_EQ(offset, QPointF(100, -50));
    app.pinch({500, 500}, 160, 480);
    // Spreading the fingers from 160 to 480 is a factor of 3 as the product of the steps, with a
    // tolerance for rounding.
    EXPECT_NEAR(scale, 3, 1e-9);
    EXPECT_THAT(heard, ElementsAre("tap"));
}

TEST_F(Display, ATweenEndsOnTimeAndALaterOneTakesItsPropertiesOver)
{
    Box *box = app.place(new Box({0, 0, 10, 10}, Qt::red));
    Tween::to(box, 300ms, {{Tween::X, 300}, {Tween::Y, 300}}, QEasingCurve::Linear, [&] { heard << "first"; });
    Tween::to(box, 100ms, {{Tween::Alpha, 0}}, QEasingCurve::Linear, [&] { heard << "dropped"; });
    // Takes X from the first tween and Alpha from the second. The first goes on with Y and still
    // reports its end; the second has nothing left to do, so its handler is never called.
    Tween::to(box, 100ms, {{Tween::X, -50}, {Tween::Alpha, 0.5}});

    app.advance(160ms);
    // X has been at its end since 100 ms, while Y has gone 160 of its 300 ms, which is 160 of 300
    // units.
    EXPECT_EQ(box->pos(), QPointF(-50, 160));
    app.advance(140ms);
    EXPECT_EQ(box->pos(), QPointF(-50, 300));
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(Display, WhatIsTiedToARemovedObjectEndsWithIt)
{
    Sprite *view = app.place(new Sprite);
    Box *button = square(view);
    Timer timer;
    timer.repeat(10ms, button->lifetime(), [&] { heard << "timer"; });
    Tween::to(button, 100ms, {{Tween::Y, 50}}, Tween::DefaultEasing, [&] { heard << "tween"; });
    view->waitFor(Globals::e(), &Globals::resized, [&] { heard << "wait"; });
    view->onTap(button, [&] {
        // The view goes away inside its own handler. What was tied to it or to the button must
        // fall silent at once, including the wait that the next line would set off and a timer
        // started afterwards. The handler itself must still finish, so the memory may not be freed
        // under it.
        view->remove();
        emit Globals::e()->resized();
        Clock::after(1ms, view->lifetime(), [&] { heard << "late timer"; });
        heard << "handler ran to its end";
    });
    record(view, &Sprite::tap, "bubbled");
    const QPointer<Sprite> memory(view);

    app.tap(button);
    app.advance(1s);
    EXPECT_THAT(heard, ElementsAre("handler ran to its end"));
    // Removal does free the view, but later, once the clock and the events have gone on.
    EXPECT_FALSE(memory);
}

TEST_F(Display, AskingToWaitTwiceWaitsOnce)
{
    Sprite *view = app.place(new Sprite);
    for (const char *name : {"first", "second"})
        view->waitFor(&app.device(), &Device::networkChanged, [&, name] { heard << name; });
    emit app.device().networkChanged();
    emit app.device().networkChanged();
    // The second request replaces the first for the same signal, and a wait ends with the first
    // signal, so two signals give one entry.
    EXPECT_THAT(heard, ElementsAre("second"));
}

TEST(Clock, RunsInRealTimeToo)
{
    // Nothing moves this clock by hand; the ticks have to come while waitUntil() waits.
    const Clock clock;
    QObject context;
    Timer timer;
    int ticks = 0;
    timer.eachFrame(&context, [&] { ++ticks; });
    EXPECT_TRUE(waitUntil([&] { return ticks >= 3; }));
}

TEST(NineSlice, KeepsCornersAndGivesTransparencyForAMissingPicture)
{
    QImage source(5, 5, QImage::Format_RGB32);
    source.fill(Qt::blue);
    // The red pixel marks one corner. It must stay one pixel wide, with blue beside it at 48;
    // plain scaling to ten times the width would spread it from 40 to 49.
    source.setPixelColor(4, 4, Qt::red);

    const QImage stretched = nineSlice(source, {2, 2, 1, 1}, {50, 20});
    EXPECT_EQ(stretched.pixelColor(49, 19), Qt::red);
    EXPECT_EQ(stretched.pixelColor(48, 19), Qt::blue);
    EXPECT_EQ(stretched.pixelColor(25, 10), Qt::blue);

    // The slices reach far beyond a picture of a single pixel. The result still has the size asked
    // for, but is transparent.
    const QImage missing = nineSlice(source.copy(0, 0, 1, 1), {0, 0, 1, 82}, {50, 20});
    EXPECT_EQ(missing.size(), QSize(50, 20));
    EXPECT_EQ(missing.pixelColor(0, 0).alpha(), 0);
}

} // namespace
