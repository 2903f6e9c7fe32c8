/*
 * Drives the text, button and input controls inside a running application and checks what they lay
 * out, draw and report. Most tests share a fixture that starts an application on a small world,
 * place or build a control, play touches or typing through the driver and read the control back.
 * The long-text test makes its own setup, because its texts must be in the database before the
 * application starts.
 */
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/text/FittedText.h"
#include "mobile/core/text/InputText.h"
#include "platform/display/NativeTextField.h"
#include "support/Testing.h"

#include <QElapsedTimer>

#include <unistd.h>

using testing::ElementsAre;

namespace {

class Controls : public testing::Test
{
protected:
    AppDriver app{smallWorld()};
};

TEST_F(Controls, AButtonShowsItsLooksAndReportsTapsWhetherActiveOrNot)
{
    using Look = BasicButton::Look;
    // Placed at (100, 100) with a size of 280 by 82, the button is hit by the press at (110, 110)
    // and left by the move to x 900.
    ToggleButton *button = app.place(new ToggleButton(280, 82, "Single"), {100, 100});
    int taps = 0;
    button->onTap(button, [&] { ++taps; });
    const QImage chosen = app.grab();
    button->setActive(false);
    EXPECT_NE(app.grab(), chosen);

    app.press({110, 110});
    EXPECT_EQ(button->look(), Look::Pressed);
    // The finger leaves the button before it lifts, which cancels the tap and brings back the
    // inactive look.
    app.move({900, 110});
    app.release();
    EXPECT_EQ(button->look(), Look::NotActive);
    EXPECT_EQ(taps, 0);

    button->setLabels({"Double"});
    app.tapText("Double");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button->look(), Look::NotActive);
}

TEST_F(Controls, ALabelBreaksAlignsAndStacksItsLines)
{
    EXPECT_EQ(MobileText("", Typeface::GillSans, 30).bounds().size(), QSizeF(0, 0));
    // A line keeps the blank or line break that ends it, and an empty line counts as a line of its
    // own.
    EXPECT_THAT(MobileText("one two\n\nthree", Typeface::GillSans, 30, 0, 80).lineTexts(),
                ElementsAre("one ", "two\n", "\n", "three"));
    EXPECT_GT(MobileText("Unbreakable", Typeface::GillSans, 30, 0, 80).lineTexts().size(), 1);
    EXPECT_DOUBLE_EQ(MobileText("one\ntwo", Typeface::GillSans, 30).height(), 30 + 4 + 30);
    EXPECT_DOUBLE_EQ(MobileText("one", Typeface::GillSans, 30, 0, 640, TextAlign::Center).bounds().center().x(), 320);
    EXPECT_DOUBLE_EQ(MobileText("one", Typeface::GillSans, 30, 0, 640, TextAlign::Right).bounds().right(), 640);
}

TEST_F(Controls, AFittedLabelTakesTheLargestTypeThatFits)
{
    const auto lineCount = [](const QString &text, qreal size, qreal width) {
        return MobileText(text, Typeface::GillSans, size, 0, width).lineTexts().size();
    };
    const struct
    {
        QString text;
        qreal size;
        qreal width;
        int lines;
    } cases[] = {
        {"Savings", 30, 300, 1},
        {"Savings over thirty years", 30, 200, 1},
        {"Savings over thirty years, in money and in CO2", 30, 260, 2},
        {"30년 동안의 절약", 24, 90, 1},
    };
    for (const auto &each : cases) {
        // The size found is checked from both sides: the text fits at it, and at two more it needs
        // too many lines. If the full size already fits, there is nothing larger to try.
        const qreal size = sizeToFit(each.text, Typeface::GillSans, each.size, each.width, each.lines);
        EXPECT_LE(lineCount(each.text, size, each.width), each.lines) << each.text.toStdString();
        if (size < each.size) {
            EXPECT_GT(lineCount(each.text, size + 2, each.width), each.lines) << each.text.toStdString();
        }
    }
    // A number grouped by blanks is one word: on two lines it breaks only before its unit.
    const QString amount = "15 436 082 KRW";
    const qreal amountSize = sizeToFit(amount, Typeface::GillSansBold, 46, 228, 2);
    EXPECT_EQ(MobileText(amount, Typeface::GillSansBold, amountSize, 0, 228).lineTexts().value(0).trimmed(),
              "15 436 082");
    // A database text of any length is fitted in a few layouts, and what cannot fit takes half the size.
    EXPECT_EQ(sizeToFit(QString("Double glazing ").repeated(14'000), Typeface::GillSans, 30, 300, 2), 14);
}

// The second field of statm counts resident pages: 25,600 pages of 4096 bytes give 100. If the
// file cannot be opened, the list is empty and the result is 0.
double residentMegabytes()
{
    QFile statm("/proc/self/statm");
    const QList<QByteArray> pages = statm.open(QIODevice::ReadOnly) ? statm.readAll().split(' ') : QList<QByteArray>();
    return pages.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

TEST(LongTexts, AFiveMegabyteTextIsCutAndItsScreenDrawnAtOnce)
{
    // Five million characters each, of words and of one endless word.
    const char *words = "replace(hex(zeroblob(714286)), '00', 'Choose ')";
    const char *letters = "replace(hex(zeroblob(5000000)), '00', 'x')";
    AppSetup setup = smallWorld();
    setup.database += QString(";INSERT INTO TRANSLATIONS VALUES (2, 'chooseyour', %1), (2, 'location', %2),"
                              "(2, 'wizard', %1), (2, 'dealers', %2)")
                          .arg(words, letters);
    AppDriver app(setup);
    const Screen screens[] = {Screen::Location, Screen::Home};
    for (const Screen screen : screens) // in English first, so that their pictures are in memory
        app.show(screen);

    // The texts themselves take 40 MB in the language's table.
    const LogRecorder log;
    ApplicationModel::setCurrentLanguage(findById(ApplicationModel::languages(), 2));
    settle();
    // Measured once the new language has settled, so that the growth checked below is that of
    // drawing the screens and not of loading the texts.
    const double before = residentMegabytes();
    for (const Screen screen : screens) {
        QElapsedTimer drawing;
        drawing.start();
        app.show(screen);
        app.grab();
        EXPECT_LT(drawing.elapsed(), 1000) << app.view().toStdString();
        // The location screen's title lines stay above the map, each cut to one.
        const bool inOneLine = screen == Screen::Location;
        const auto isCut = [&](const QString &shown, const char *start) {
            return shown.startsWith(start)
                && (inOneLine ? shown.endsWith(QChar(0x2026)) : shown.size() == TextBlock::MaxLength);
        };
        const QStringList texts = app.texts();
        for (const char *start : {"Choose", "xxx"}) {
            EXPECT_TRUE(std::ranges::any_of(texts, [&](const QString &text) { return isCut(text, start); }))
                << start << " on " << app.view().toStdString();
        }
    }
    EXPECT_LT(residentMegabytes() - before, 50);
    EXPECT_TRUE(log.has({"5000000 characters is cut to 1000"}));
}

TEST(Typefaces, OnlyTheHouseFaceIsReplacedByLanguage)
{
    const std::tuple<const char *, quint32, const char *> cases[] = {
        {"GillSansBold", 19, "NanumGothicBold"}, {"Arial Bold", 19, "Arial Bold"}, {"GillSans", 21, "Arial"},
        {"GillSansBold", 22, "ArialBold"},       {"GillSans", 18, "GillSans"},     {"GillSans", 23, "GillSans"},
    };
    for (const auto &[asked, language, used] : cases)
        EXPECT_EQ(MobileText::typefaceFor(asked, language), used);
}

TEST_F(Controls, AnInputTakesTypingWhereItsOwnerPlacedIt)
{
    Sprite *panel = app.place(new Sprite, {400, 20});
    InputText *input = panel->addChild(new InputText(40, 560, 0, "Your address"), {20, 40});
    // The field lies at half the input's position in its parent, (20, 40) to (10, 20), and leaves
    // out where the panel stands. The owner then gives the position on the stage, 400 + 20 and 20
    // + 40, of which fractions are lost: 420.9 gives 210.
    EXPECT_EQ(input->inputText()->viewPort(), QRectF(10, 20, 280, 28));
    input->manualViewPort(420.9, 60.5);
    EXPECT_EQ(input->inputText()->viewPort(), QRectF(210, 30, 280, 28));

    app.tap(input);
    EXPECT_EQ(input->text(), "");
    app.tap({20, 700});
    EXPECT_EQ(input->text(), "Your address");

    app.tap(input);
    input->error();
    app.type("é@b.c");
    EXPECT_EQ(input->text(), "é@b.c");
    EXPECT_FALSE(input->showsError());

    // Removing the parent is enough to end the native field, while the input itself can still be
    // asked.
    panel->remove();
    EXPECT_EQ(input->inputText(), nullptr);
}

} // namespace
