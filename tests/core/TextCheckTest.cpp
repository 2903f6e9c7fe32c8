#include "support/TextCheck.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/BasicButton.h"
#include "mobile/core/component/Scroller.h"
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
    scene->addChild(textLabel(QString::fromUtf8("창호 유리를 선택하세요"), 90), {500, 0}); // Korean breaks anywhere
    scene->addChild(textLabel("Upper"), {0, 200});
    scene->addChild(textLabel("Lower"), {10, 205});
    auto *window = scene->addChild(new Sprite, {0, 400});
    window->setMask(QRectF(0, 0, 60, 60));
    window->addChild(textLabel("Clipped"));
    auto *content = new Sprite;
    content->addChild(textLabel("Scrolled past its window"));
    scene->addChild(new Scroller(content, 120, 60), {400, 400});
    scene->addChild(new CrowdedButton, {600, 200});
    app.advance(100ms);

    EXPECT_THAT(faultsOf(app,
                         {"Thermal insulation", "Double-glazing", QString::fromUtf8("창호 유리를 선택하세요"), "Upper",
                          "Lower", "Clipped", "Scrolled past its window", "Windowsill", "Frame"}),
                UnorderedElementsAre("Thermal insulation: the line \"Therm\" ends inside a word",
                                     "Upper: overlaps \"Lower\"", testing::StartsWith("Clipped: cut by the window of "),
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

} // namespace
