#include "support/TextCheck.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/Scroller.h"
#include "mobile/core/text/MobileText.h"
#include "support/Testing.h"

using testing::UnorderedElementsAre;

namespace {

MobileText *label(const QString &text, qreal width = 400)
{
    return new MobileText(text, Typeface::GillSans, 30, 0, width);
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

TEST(TextCheck, NamesABrokenWordACutLabelAndTwoLabelsOverEachOtherButWhatMayBeSo)
{
    AppDriver app(smallWorld());
    auto *scene = app.place(new Sprite, {40, 40});
    scene->addChild(new Box({0, 0, 900, 600}, Qt::white));
    scene->addChild(label("Thermal insulation", 90));        // the word is too long for its box
    scene->addChild(label("Double-glazing", 150), {300, 0}); // broken at its hyphen
    scene->addChild(label(QString::fromUtf8("창호 유리를 선택하세요"), 90), {500, 0}); // Korean breaks anywhere
    scene->addChild(label("Upper"), {0, 200});
    scene->addChild(label("Lower"), {10, 205});
    auto *window = scene->addChild(new Sprite, {0, 400});
    window->setMask(QRectF(0, 0, 60, 60));
    window->addChild(label("Clipped"));
    auto *content = new Sprite;
    content->addChild(label("Scrolled past its window"));
    scene->addChild(new Scroller(content, 120, 60), {400, 400});
    app.advance(100ms);

    EXPECT_THAT(faultsOf(app,
                         {"Thermal insulation", "Double-glazing", QString::fromUtf8("창호 유리를 선택하세요"), "Upper",
                          "Lower", "Clipped", "Scrolled past its window"}),
                UnorderedElementsAre("Thermal insulation: the line \"Therm\" ends inside a word",
                                     "Upper: overlaps \"Lower\"",
                                     testing::StartsWith("Clipped: cut by the window of ")));
}

TEST(TextCheck, ALabelCutByTheStageEdgeIsAFaultButLayersMayStack)
{
    AppDriver app(smallWorld());
    app.place(label("Half off the screen"), {app.stage().size().width() / Globals::scaleFactor() - 100, 300});
    // What is placed over the screen is a layer of its own, as a popup is.
    app.place(label("Over the screen"), {100, 300});
    app.place(label("Over that"), {105, 305});
    app.advance(100ms);

    EXPECT_THAT(faultsOf(app, {"Half off the screen", "Over the screen", "Over that"}),
                UnorderedElementsAre("Half off the screen: cut by the edge of the stage"));
}

} // namespace
