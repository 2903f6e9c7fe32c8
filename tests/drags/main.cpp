// Writes a PNG of every frame of a drag across each carousel, in every layout that has it, and of the frames in
// which it comes to rest: the same moves of the finger on the same clock in every build, so that two builds can be
// compared frame by frame. A frame of the finger's move and one of the clock's step take turns, as on a device.

#include "mobile/app/component/carousel/CoverCards.h"
#include "mobile/app/model/CalculatorModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "support/LayoutOptions.h"

#include <QDir>
#include <QRegularExpression>

namespace {

constexpr int Steps = 49;
constexpr Milliseconds RestTime = 600ms;

/// A scripted drag: where it is, and the finger's way about the card in front.
struct Drag
{
    const char *name;
    quint32 country;
    bool phone;
    bool turned;
    Screen screen;
    QPointF from;
    QPointF to;
};

constexpr Drag Drags[] = {
    {"benefits", CountryId::Belgium, false, false, Screen::Benefits, {200, 0}, {-280, 0}},
    {"benefits", CountryId::Belgium, false, true, Screen::Benefits, {200, 0}, {-280, 0}},
    {"result-packs", CountryId::Lithuania, false, false, Screen::Results, {120, 0}, {-120, 0}},
    {"benefits", CountryId::Belgium, true, false, Screen::Benefits, {120, 0}, {-160, 0}},
    {"packs", CountryId::Belgium, true, false, Screen::PackChoice, {120, 0}, {-120, 0}},
};

/// The card drawn last of those whose centre is on the screen: the front card of a cover flow.
template<class Card>
std::optional<QPointF> frontCard(const AppDriver &app)
{
    const QRectF screen(0, 0, Globals::appWidth(), Globals::appHeight());
    const QList<Card *> cards = app.findAll<Card>();
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        if (const QPointF centre = AppDriver::centreOf(*card); screen.contains(centre))
            return centre;
    }
    return {};
}

void record(const Drag &drag, const Layout &layout, const QDir &folder)
{
    AppDriver app({.layout = layout, .country = drag.country});
    if (drag.turned)
        app.rotate();
    PacksModel::choosePack(PacksModel::advicedPack());
    PacksModel::setCurrentBenefit(PacksModel::benefits().first());
    CalculatorModel::calc()->calculate();
    settle();
    app.show(drag.screen);
    app.advance(1s);
    std::optional<QPointF> about = frontCard<CoverBenefit>(app);
    if (!about)
        about = frontCard<CoverPack>(app);
    if (!about)
        qFatal("%s shows no card", drag.name);

    int frame = 0;
    const auto shoot = [&] { app.grab().save(folder.filePath(QString("%1.png").arg(frame++, 3, 10, QChar('0')))); };
    const QPointF from = *about + drag.from;
    app.press(from);
    shoot();
    for (int step = 1; step <= Steps; ++step) {
        app.move(from + (*about + drag.to - from) * step / Steps);
        shoot();
        app.advance(Clock::FrameInterval);
        shoot();
    }
    app.release();
    for (Milliseconds time = 0ms; time < RestTime; time += Clock::FrameInterval) {
        app.advance(Clock::FrameInterval);
        shoot();
    }
    app.advance(5s);
    shoot();
}

/// Both platforms of the device that a drag is made on, or of the screen that was asked for if it is such a device.
QList<Layout> layoutsFor(const Drag &drag, const QCommandLineParser &parser)
{
    const QList<Layout> layouts =
        askedLayouts(parser).value_or(drag.phone ? QList{AndroidPhone, IosPhone} : QList{AndroidTablet, IosTablet});
    return layouts.first().isPhone() == drag.phone ? layouts : QList<Layout>();
}

} // namespace

int main(int argc, char *argv[])
{
    const DeviceOptionsProgram program(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument("DIR", "Where a folder of frames goes for each drag.");
    parser.addOption({"only", "Only the drags whose folder names match.", "REGEX"});
    program.readOptions(parser); // of which --screen counts
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QRegularExpression only(parser.value("only"));

    for (const Drag &drag : Drags) {
        for (const Layout &layout : layoutsFor(drag, parser)) {
            const QString name = QString("%1-%2%3").arg(drag.name, layout.name(), drag.turned ? "-portrait" : "");
            if (!name.contains(only))
                continue;
            QDir folder(parser.positionalArguments().first());
            folder.mkpath(name);
            folder.cd(name);
            record(drag, layout, folder);
            std::printf("%s\n", qPrintable(name));
        }
    }
    return 0;
}
