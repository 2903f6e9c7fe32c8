/*
 * Opens the noise simulator, drags its scene and compares what the audio device gives out with the
 * decoded sound files, sample by sample. Lab adds the simulator's moves to the application driver
 * and keeps count of the listening, so plays() can tell whether a sound ran on from the right
 * position when the noise or glazing changed. Other tests damage files of a private installation,
 * or leave while loading, and look for silence. The last one starts an application for its
 * resources alone and measures the levels of the files themselves.
 */
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "platform/display/Bitmap.h"
#include "simulator/BitmapSong.h"
#include "simulator/ListeVitrages.h"
#include "support/Testing.h"

#include <filesystem>
#include <numbers>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The values serve as indices, both into the sound tables of the resources and for the simulator's
// buttons, so their order matters.
enum Noise { Plane, Dog, Traffic };
// Lies outside the glazings 0 to 2, and decoded() must test for it before it indexes the filtered
// sounds.
constexpr int Outdoors = -1;

// Needs a running application, because the paths come from its current resources. The filtered
// table is indexed by glazing first and noise second.
Sound::Samples decoded(Noise noise, int glazing)
{
    const LangVO &resources = *ApplicationModel::langDB();
    return Sound::decode(builtInstallPath(glazing == Outdoors ? resources.tabUrlSons[noise]
                                                              : resources.tabUrlSonsFiltrer[glazing][noise]));
}

/// The application in Belgium, with the simulator's own moves. Distances are in pixels.
class Lab : public AppDriver
{
public:
    explicit Lab(AppSetup setup = {.country = CountryId::Belgium})
        : AppDriver(std::move(setup))
    {
    }

    void open()
    {
        show(Screen::NoiseLab);
        awaitLoading();
    }
    void awaitLoading()
    {
        // The loading has to end first; the extra frame then lets the screen act on it before a
        // test looks or listens.
        finishLoading();
        advance(Clock::FrameInterval);
    }

    BoutonCustom *button(Noise noise) const { return find<BoutonCustom>(noise); }
    BoutonCustom *thumbnail(int glazing) const { return find<ListeVitrages>()->tabVitrages[glazing]; }
    static QRectF placeOf(const DisplayObject *object) { return object->stageTransform().mapRect(object->bounds()); }
    QRectF scene() const { return placeOf(find<BitmapSong>()->bitmap); }
    // Above 0 the middle of the scene lies right of the screen's middle and the outdoor sound
    // plays; at 0 or below, the chosen glazing does.
    qreal offCentre() { return scene().center().x() - stage().size().width() / 2.0; }

    void dragBy(qreal distance, int steps = 4)
    {
        // Starts in the middle, 9 pixels above the lower edge. The driver takes unscaled points,
        // so pixels are divided by the scale factor, and the scene then moves by the given number
        // of pixels.
        const QPointF from(stage().size().width() / 2, stage().size().height() - 9);
        drag(from / Globals::scaleFactor(), (from + QPointF(distance, 0)) / Globals::scaleFactor(), steps);
    }

    /// Listens for a moment: is this the sound, at the position that all the listening so far has led to?
    bool plays(Noise noise, int glazing)
    {
        constexpr Milliseconds Fade = 50ms;
        constexpr Milliseconds Span = 400ms;
        // The first 50 ms are heard but not compared, since the old sound may still be fading into
        // the new one.
        device().hear(Fade);
        // Each call moves the count on by 450 ms. The first compares 50 to 450 ms of the file, the
        // second 500 to 900 ms. The count goes on across changes of noise and glazing, so a sound
        // that started afresh would not match.
        const Sound::Position from = std::exchange(m_heard, m_heard + Fade + Span) + Fade;
        return device().hear(Span) == decoded(noise, glazing).mid(from.count(), Sound::Position(Span).count());
    }

private:
    // Counts the listening done through plays() and nothing else. Sound heard directly from the
    // device before a call would put the comparison out of step.
    Milliseconds m_heard{0};
};

/// An installation of its own, whose files a test may damage.
AppSetup withOwnFiles()
{
    AppSetup setup = smallWorld();
    // One solution serves as all three glazings. Its name is what the test of the damaged sound
    // expects as a title in two lines.
    setup.database += "INSERT INTO DBSOLUTIONS VALUES (1, 'Duvia 4-16-4', 'DuviaWarm', 26, 30, 24);"
                      "UPDATE COUNTRIES SET dbSolution1 = 1, dbSolution2 = 1, dbSolution3 = 1";
    return setup;
}

void damage(const Lab &lab, const QString &file)
{
    // Must run before open(), which loads these files, and on a lab made with withOwnFiles(). The
    // whole folder is copied so that the one file overwritten below is the only difference.
    std::filesystem::copy(builtInstallPath("Ressources").toStdString(), lab.installPath("Ressources").toStdString(),
                          std::filesystem::copy_options::recursive);
    writeTextFile(lab.installPath("Ressources/" + file), "Neither sound nor picture");
}

TEST(Simulator, TheAcousticBenefitLeadsToItAndItsHomeButtonBack)
{
    Lab lab;
    PacksModel::chooseBenefit(PacksModel::getBenefit(BenefitId::AcousticComfort));
    lab.show(Screen::BenefitInfo);
    lab.takeAnalytics();
    lab.tapText("Hear the difference");
    lab.awaitLoading();
    EXPECT_EQ(lab.view(), "NoiseLabView");
    // Expects a single call and compares its second field, leaving the rest of the line open.
    EXPECT_THAT(lab.takeAnalytics(),
                ElementsAre(testing::ResultOf([](const QString &call) { return call.section('|', 1, 1); },
                                              "ACOUSTIC COMFORT - EXPERIENCE")));
    EXPECT_TRUE(lab.plays(Dog, Outdoors));

    lab.tap<HomeButton>();
    EXPECT_EQ(lab.view(), "BenefitInfoView");
    EXPECT_THAT(lab.device().hear(10ms), IsEmpty());
}

TEST(Simulator, TheSoundChangesAtTheCentreAndRunsOnFromTheSamePosition)
{
    Lab lab;
    lab.open();
    EXPECT_TRUE(lab.plays(Dog, Outdoors));

    // Puts the scene one pixel right of the centre, whatever its position was. The drags that
    // follow go to 0 and back to 1, so the sound has to change between these two.
    lab.dragBy(1 - lab.offCentre());
    EXPECT_TRUE(lab.plays(Dog, Outdoors));
    lab.dragBy(-1);
    EXPECT_TRUE(lab.plays(Dog, 0));
    lab.dragBy(1);
    EXPECT_TRUE(lab.plays(Dog, Outdoors));

    // Starts at 1 and would reach 501, but the scene stops at 300. The drag back would reach -200
    // and stops at -100.
    lab.dragBy(500, 1);
    EXPECT_EQ(lab.offCentre(), 300);
    lab.dragBy(-500, 1);
    EXPECT_EQ(lab.offCentre(), -100);
}

TEST(Simulator, ASecondFingerDoesNotMoveTheScene)
{
    Lab lab;
    lab.open();
    const qreal before = lab.offCentre();
    lab.press({1200, 1400}, 0);
    lab.press({400, 1400}, 1);
    lab.move({200, 1400}, 1);
    // The first finger goes 20 to the right, which makes 10 pixels at a scale factor of 0.5. The
    // second finger's 200 to the left must not be added.
    lab.move({1220, 1400}, 0);
    EXPECT_EQ(lab.offCentre(), before + 10);
}

TEST(Simulator, EachNoisePlaysThroughEachGlazing)
{
    Lab lab;
    lab.open();
    lab.tap(lab.thumbnail(2));
    // Choosing a glazing while the scene stands outdoors changes the texts, but not the sound.
    EXPECT_TRUE(lab.plays(Dog, Outdoors));
    EXPECT_TRUE(lab.shows("RW = 43 dB") || lab.shows("RatR = 38 dB"));
    EXPECT_FALSE(lab.shows("Thickness: 24mm"));

    // Dog is the noise chosen at the start, so its height is the place that the chosen button has
    // to take over.
    const qreal middle = lab.button(Dog)->y();
    // Traffic comes twice to check that a tap on the chosen noise changes nothing.
    for (const Noise noise : {Plane, Traffic, Traffic, Dog}) {
        lab.tap(lab.button(noise));
        EXPECT_TRUE(lab.plays(noise, Outdoors));
        QSet<qreal> places;
        for (const Noise each : {Plane, Dog, Traffic}) {
            EXPECT_EQ(lab.button(each)->isCheck(), each == noise);
            EXPECT_EQ(lab.button(each)->y() == middle, each == noise);
            places << lab.button(each)->y();
        }
        // Three different heights mean that the buttons traded places and no two lie on each
        // other.
        EXPECT_EQ(places.size(), 3);

        // Has to bring the scene to 0 or left of it, so that the glazing is heard. The drag back
        // leads outdoors even from the stop at -100, to 100.
        lab.dragBy(-200);
        for (const int glazing : {0, 1, 2}) {
            lab.tap(lab.thumbnail(glazing));
            EXPECT_TRUE(lab.thumbnail(glazing)->isCheck());
            EXPECT_TRUE(lab.plays(noise, glazing)) << noise << " through " << glazing;
        }
        lab.dragBy(200);
    }
}

TEST(Simulator, OnEveryTabletItOpensOutdoorsAndNeverShowsABareEdge)
{
    for (const QSize screen : {QSize(1024, 768), {1280, 800}, {1366, 768}, {2732, 2048}}) {
        for (const bool turned : {false, true}) {
            SCOPED_TRACE(testing::Message() << screen.width() << (turned ? " turned" : ""));
            Lab lab({.layout = {screen}, .country = CountryId::Belgium});
            if (turned)
                lab.rotate();
            lab.open();
            // Right of the centre means that it opens outdoors, and 300 is as far as the scene may
            // go.
            EXPECT_GT(lab.offCentre(), 0);
            EXPECT_LT(lab.offCentre(), 301);
            EXPECT_FALSE(Lab::placeOf(lab.thumbnail(0)).intersects(Lab::placeOf(lab.thumbnail(1))));

            lab.dragBy(300, 1);
            EXPECT_LE(lab.scene().left(), 0);
            // From a scene at 300, this leads to -80, which is past the centre, so the last check
            // hears the first glazing.
            lab.dragBy(-380, 1);
            EXPECT_GE(lab.scene().right(), lab.stage().size().width());
            EXPECT_TRUE(lab.plays(Dog, 0));
        }
    }
}

TEST(Simulator, AfterLeavingNothingPlaysAlsoInMidLoad)
{
    Lab lab;
    // Does not use open(), which would finish the loading. Here the user leaves at 0%, and the
    // loading that ends afterwards must not start a sound.
    showScreen(Screen::NoiseLab);
    EXPECT_THAT(lab.texts(), ElementsAre("Loading : 0%"));
    showHome();
    lab.awaitLoading();
    EXPECT_THAT(lab.device().hear(10ms), IsEmpty());

    lab.open();
    lab.back();
    EXPECT_EQ(lab.view(), "SplashView");
    // A drag on the home screen must not wake the simulator that was left.
    lab.dragBy(-300);
    EXPECT_THAT(lab.device().hear(10ms), IsEmpty());
}

TEST(Simulator, WithoutResourcesItHandsBackToTheBenefit)
{
    Lab lab(smallWorld());
    lab.open();
    EXPECT_EQ(lab.view(), "BenefitInfoView");
}

TEST(Simulator, ADamagedSoundIsSilentAndTheOthersPlay)
{
    Lab lab(withOwnFiles());
    damage(lab, "SonsNonFiltre/Chien.mp3");
    lab.open();
    // Silence here means samples that are all zero: the device keeps playing. An empty result, as
    // in the other tests, means that nothing plays at all.
    EXPECT_THAT(lab.device().hear(1s), testing::AllOf(testing::Not(IsEmpty()), testing::Each(0)));
    lab.dragBy(-300);
    // The second of silence did not move the position on: plays() starts its count at zero and
    // still has to match from 50 ms.
    EXPECT_TRUE(lab.plays(Dog, 0));
    EXPECT_THAT(lab.find<ListeVitrages>()->tabTitre[0]->lineTexts(), ElementsAre("Duvia \n", "4-16-4"));
}

TEST(Simulator, ADamagedPictureKeepsItLoadingAndDeaf)
{
    Lab lab(withOwnFiles());
    damage(lab, "TemplateBoutonsSons/AvionDown.png");
    lab.open();
    lab.dragBy(-300);
    // Eleven twelfths of the loading are done and the rest does not follow. Unlike a damaged
    // sound, a damaged picture holds up the whole simulator, so the drag has no effect and nothing
    // plays.
    EXPECT_THAT(lab.texts(), ElementsAre("Loading : 91.66666666666666%"));
    EXPECT_THAT(lab.device().hear(10ms), IsEmpty());
}

/// The level in dB, with the bass weakened as the ear weakens it: the two poles of the A-weighting that matter here.
double loudnessOf(const Sound::Samples &samples)
{
    // The share of its old value that a low-pass of one pole keeps from sample to sample. The
    // lower the frequency, the closer it is to 1 and the slower the filter follows.
    const auto keep = [](double hz) { return std::exp(-2 * std::numbers::pi * hz / Sound::SampleRate); };
    const double keeps[] = {keep(108), keep(738)};
    double bass[] = {0, 0};
    double energy = 0;
    for (double value : samples) {
        for (const int pole : {0, 1}) {
            bass[pole] = std::lerp(value, bass[pole], keeps[pole]);
            // Taking the low-passed part away leaves what lies above the pole. The second round
            // works on the result of the first, so the order is a chain, not a sum.
            value -= bass[pole];
        }
        energy += value * value;
    }
    // The mean square in dB, without a reference level, so use it for differences. Needs samples
    // that are neither missing nor all zero, or the result is not a finite number.
    return 10 * std::log10(energy / double(samples.size()));
}

/// The level in dB of what lies below about 150 Hz, where a light glazing holds back the least.
double rumbleOf(const Sound::Samples &samples)
{
    const double keep = std::exp(-2 * std::numbers::pi * 150 / Sound::SampleRate);
    double passed[] = {0, 0};
    double energy = 0;
    for (const double value : samples) {
        passed[0] = std::lerp(value, passed[0], keep);
        // Filters the output of the first stage again, which makes the fall above 150 Hz twice as
        // steep in dB.
        passed[1] = std::lerp(passed[0], passed[1], keep);
        energy += passed[1] * passed[1];
    }
    return 10 * std::log10(energy / double(samples.size()));
}

TEST(Simulator, EachBetterGlazingIsQuieterByAboutItsGainInRwAndNoneLouderThanOutdoors)
{
    constexpr int Rw[] = {30, 36, 43};
    // With this, the first glazing has to take 30 - 16 = 14 dB off the outdoor level, within 3 dB.
    // The others are compared with the glazing before them: 36 - 30 = 6 and 43 - 36 = 7 dB, within
    // 1.5 dB.
    constexpr int IndoorGain = 16;
    // Never opened: it is there because decoded() needs the resources of a running application.
    const Lab lab;
    const qsizetype length = decoded(Dog, Outdoors).size();
    for (const Noise noise : {Plane, Dog, Traffic}) {
        double before = loudnessOf(decoded(noise, Outdoors));
        for (const int glazing : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << noise << " through " << glazing);
            const Sound::Samples samples = decoded(noise, glazing);
            // Equal lengths let the simulator change between the sounds at the same position.
            EXPECT_EQ(samples.size(), length);
            EXPECT_LT(rumbleOf(samples), rumbleOf(decoded(noise, Outdoors)) + 0.5) << "louder indoors";
            // Takes the level of the step before and leaves the present one for the next round.
            // The drop is positive when the sound has become quieter.
            const double drop = std::exchange(before, loudnessOf(samples)) - loudnessOf(samples);
            if (glazing == 0)
                EXPECT_NEAR(drop, Rw[0] - IndoorGain, 3);
            else
                EXPECT_NEAR(drop, Rw[glazing] - Rw[glazing - 1], 1.5);
        }
    }
}

} // namespace
