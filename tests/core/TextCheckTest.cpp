#include "support/TextCheck.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/BasicButton.h"
#include "mobile/core/component/Scroller.h"
#include "mobile/core/text/FittedText.h"
#include "mobile/core/text/MobileText.h"
#include "support/Testing.h"

using testing::UnorderedElementsAre;

namespace {

MobileText *textLabel(const QString &text, qreal width = 400)
{
    return new MobileText(text, Typeface::GillSans, 30, 0, width);
}

/// A button whose picture holds a word too long for it and a label that runs over its right edge.
class CrowdedButton : public BasicButton
{
public:
    CrowdedButton()
        : BasicButton(200, 160)
    {
    }

protected:
    void buildAll(ButtonLooks &looks) const override
    {
        looks.add(textLabel("Windowsill", 60));
        looks.add(textLabel("Frame"), {160, 50});
    }
};

/// A button on a card of the art under it, smaller than the button, with an icon on the card. One label wraps
/// below the card and one lies on the icon.
class CardedButton : public BasicButton
{
public:
    CardedButton()
        : BasicButton(300, 260)
    {
    }

    Backdrop backdrop() const override
    {
        Backdrop backdrop{{0, 0, 300, 100}, {}};
        backdrop.pictures.addEllipse(QPointF(250, 50), 30, 30);
        return backdrop;
    }

protected:
    void buildAll(ButtonLooks &looks) const override
    {
        looks.add(textLabel("Find an installer near you", 150), {10, 10});
        looks.add(textLabel("Star", 100), {220, 30});
    }
};

Bitmap *picture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkBlue);
    return new Bitmap(image);
}

/// The faults of the labels that the test placed, as "text: fault".
std::vector<std::string> faultsOf(AppDriver &app, const QStringList &placed)
{
    std::vector<std::string> faults;
    for (const TextFault &fault : textFaults(app.stage())) {
        if (placed.contains(fault.text))
            faults.push_back((fault.text + ": " + fault.fault).toStdString());
    }
    return faults;
}

TEST(TextCheck, NamesBrokenWordsCutLabelsAndLabelsOverEachOtherButNotWhatMayBeSo)
{
    AppDriver app(smallWorld());
    auto *scene = app.place(new Sprite, {40, 40});
    scene->addChild(new Box({0, 0, 900, 600}, Qt::white));
    scene->addChild(textLabel("Thermal insulation", 90));        // the word is too long for its box
    scene->addChild(textLabel("Double-glazing", 150), {300, 0}); // broken at its hyphen
    scene->addChild(textLabel("15 436 082 KRW", 120), {700, 0}); // broken between groups of digits
    scene->addChild(textLabel(QString::fromUtf8("창호 유리를 선택하세요"), 90), {500, 0}); // Korean breaks anywhere
    scene->addChild(textLabel("Upper"), {0, 200});
    scene->addChild(textLabel("Lower"), {10, 205});
    auto *window = scene->addChild(new Sprite, {0, 400});
    window->setMask(QRectF(0, 0, 60, 60));
    window->addChild(textLabel("Clipped"));
    auto *content = new Sprite;
    content->addChild(textLabel("Scrolled past its window"));
    scene->addChild(new Scroller(content, 120, 60, {.direction = Qt::Horizontal}), {400, 400});
    scene->addChild(new CrowdedButton, {600, 200});
    app.advance(100ms);

    EXPECT_THAT(
        faultsOf(app,
                 {"Thermal insulation", "Double-glazing", "15 436 082 KRW", QString::fromUtf8("창호 유리를 선택하세요"),
                  "Upper", "Lower", "Clipped", "Scrolled past its window", "Windowsill", "Frame"}),
        UnorderedElementsAre("Thermal insulation: the line \"Therm\" ends inside a word",
                             testing::StartsWith("15 436 082 KRW: the line \"15 436"), "Upper: overlaps \"Lower\"",
                             testing::StartsWith("Clipped: cut by the window of "),
                             testing::StartsWith("Windowsill: the line \"Win"),
                             "Frame: cut by the window of CrowdedButton"));
}

TEST(TextCheck, ALabelCutByTheStageEdgeIsAFaultButLayersMayStack)
{
    AppDriver app(smallWorld());
    app.place(textLabel("Half off the screen"), {app.stage().size().width() / Globals::scaleFactor() - 100, 300});
    // What is placed over the screen is a layer of its own, as a popup is.
    app.place(textLabel("Over the screen"), {100, 300});
    app.place(textLabel("Over that"), {105, 305});
    app.advance(100ms);

    EXPECT_THAT(faultsOf(app, {"Half off the screen", "Over the screen", "Over that"}),
                UnorderedElementsAre("Half off the screen: cut by the edge of the stage"));
}

TEST(TextCheck, NamesTextOffItsCardOverAPictureOrADividerAndTypeShrunkTooFar)
{
    AppDriver app(smallWorld());
    auto *scene = app.place(new Sprite, {40, 40});
    scene->addChild(new Box({0, 0, 1000, 700}, Qt::white));
    scene->addChild(new CardedButton);

    // An icon of the row that a label runs onto; a card in two pieces and a ground under the whole label are not.
    auto *row = scene->addChild(new Sprite, {400, 0});
    row->addChild(picture({60, 60}));
    row->addChild(textLabel("Over the icon"), {40, 10});
    auto *card = scene->addChild(new Sprite, {400, 100});
    card->addChild(picture({150, 80}));
    card->addChild(picture({150, 80}), {150, 0});
    card->addChild(textLabel("On both halves", 200), {20, 20});
    auto *badge = scene->addChild(new Sprite, {400, 200});
    badge->addChild(picture({200, 60}));
    badge->addChild(textLabel("On its badge", 200), {10, 10});

    scene->addChild(new Box({0, 320, 300, 2}, Qt::gray));
    scene->addChild(textLabel("Across a rule"), {0, 300});
    scene->addChild(new Box({0, 400, 300, 2}, Qt::gray));
    scene->addChild(textLabel("Above a rule"), {0, 360});

    scene->addChild(fittedText("Acoustic comfort in every room", Typeface::GillSans, 40, 0, 160), {0, 460});
    scene->addChild(fittedText("Acoustic comfort", Typeface::GillSans, 40, 0, 300), {400, 460});
    app.advance(100ms);

    EXPECT_THAT(faultsOf(app,
                         {"Find an installer near you", "Star", "Over the icon", "On both halves", "On its badge",
                          "Across a rule", "Above a rule", "Acoustic comfort in every room", "Acoustic comfort"}),
                UnorderedElementsAre("Find an installer near you: runs past the card of CardedButton",
                                     "Star: lies over a picture on the card of CardedButton",
                                     testing::StartsWith("Over the icon: lies over a picture of "),
                                     "Across a rule: lies over a divider",
                                     testing::MatchesRegex("Acoustic comfort in every room: shrunk to [0-9]+ %")));
}

TEST(TextCheck, AScrollerExcusesOnlyTheCutsThatItCanScrollAway)
{
    AppDriver app(smallWorld());
    auto *scene = app.place(new Sprite, {40, 40});
    const auto scroller = [&](const QString &text, QPointF at, QPointF pos, const ScrollerOptions &options) {
        auto *content = new Sprite;
        content->addChild(textLabel(text, 600), at);
        scene->addChild(new Scroller(content, 200, 60, options), pos);
    };
    scroller("Cut at the side of a list", {}, {0, 0}, {});
    scroller("Along a strip that scrolls", {}, {300, 0}, {.direction = Qt::Horizontal});
    // What the owner moves under a clip may be cut, as far as it can go.
    scroller("Along a strip that the owner moves", {}, {600, 0}, {.direction = Qt::Horizontal, .noScroll = true});
    // Above the top, a list whose content fits, and one that is longer, can never show it.
    scroller("Above a list", {0, -20}, {0, 200}, {.direction = Qt::Horizontal});
    auto *longList = new Sprite;
    longList->addChild(textLabel("Above a long list", 150), {0, -20});
    longList->addChild(textLabel("Further down the list", 150), {0, 40});
    scene->addChild(new Scroller(longList, 200, 60), {300, 200});
    app.advance(100ms);

    EXPECT_THAT(
        faultsOf(app,
                 {"Cut at the side of a list", "Along a strip that scrolls", "Along a strip that the owner moves",
                  "Above a list", "Above a long list", "Further down the list"}),
        UnorderedElementsAre("Cut at the side of a list: cut by the window of Scroller",
                             "Above a list: cut by the window of Scroller",
                             "Above a long list: cut by the window of Scroller"));
}

} // namespace
