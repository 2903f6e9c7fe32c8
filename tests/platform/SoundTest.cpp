/*
 * Plays a real sound file through SoundPlayer and compares what comes out with the file's own
 * samples. In the fixture's tests, hear() lets a fake device play on for a span and returns what
 * was heard, and excerpt() cuts the stretch expected there from the file. Samples arrive only
 * after loading, so the tests call finishLoading() before they rely on them. The last test does
 * without the fixture and its fake device.
 */
#include "platform/sound/SoundPlayer.h"
#include "support/Testing.h"

namespace {

using Position = Sound::Position;

class SoundPlayerTest : public testing::Test
{
protected:
    Sound::Samples hear(Milliseconds span) { return m_device.hear(span); }

    // A tick of Position is one sample, so its count serves directly as an index.
    static Sound::Samples excerpt(const Sound &sound, Position from, Position span)
    {
        return sound.samples().mid(from.count(), span.count());
    }
    static Milliseconds lengthOf(const Sound &sound)
    {
        return std::chrono::round<Milliseconds>(Position(sound.samples().size()));
    }
    static int steepestStep(const Sound::Samples &samples)
    {
        int steepest = 0;
        for (qsizetype i = 1; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        return steepest;
    }

    FakeDevice m_device{{}};
    // A soft rumble, in which any jump stands out.
    const Sound m_rumble{builtInstallPath("Ressources/Sons/DuviaWarm_Traffic_routier_V1.mp3")};
    SoundPlayer m_player;
};

TEST_F(SoundPlayerTest, ASoundThatIsStillLoadingJoinsInAtItsPosition)
{
    m_player.loop(m_rumble, 3s);
    EXPECT_THAT(hear(100ms), testing::Each(0));
    finishLoading();
    // The 100 ms of silence do not count: playback begins at 3s itself, and the position then
    // reads 3100ms.
    EXPECT_EQ(hear(100ms), excerpt(m_rumble, 3s, 100ms));
    EXPECT_EQ(m_player.position(), 3100ms);
}

TEST_F(SoundPlayerTest, LoopsFromWhereItStartedWithoutAClick)
{
    finishLoading();
    const Milliseconds end = lengthOf(m_rumble);
    // A tail of a few hundred milliseconds looped would stutter, one of a few milliseconds buzz.
    const struct
    {
        Milliseconds start;
        Milliseconds firstTurn;
        Milliseconds nextTurn;
    } cases[] = {{0s, 0s, 0s},
                 {5s, 5s, 5s},
                 {end - 2500ms, end - 2500ms, end - 2500ms},
                 {end - 300ms, end - 300ms, 0s},
                 {end - 5ms, 0s, 0s},
                 {end, 0s, 0s},
                 {end + 9s, 0s, 0s}};
    for (const auto &[start, firstTurn, nextTurn] : cases) {
        SCOPED_TRACE(start.count());
        // From the second case on, these 10 ms still belong to the previous loop, so a jump at the
        // switch would be caught too.
        Sound::Samples heard = hear(10ms);
        m_player.loop(m_rumble, start);
        // For a start at end - 300ms this hears 350 ms: the tail, then 50 ms from the next turn.
        // As that turn starts at 0s, the excerpt below begins at 50 ms.
        heard += hear(end - firstTurn + 50ms);
        EXPECT_LE(steepestStep(heard), steepestStep(m_rumble.samples()) * 1.1);
        EXPECT_EQ(hear(100ms), excerpt(m_rumble, nextTurn + 50ms, 100ms));
    }
}

TEST(SoundPlayer, WithoutASoundDeviceItIsSilentAndNothingElse)
{
    // PulseAudio is pointed at a socket that does not exist before the device is made.
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    const Device device({.installDir = builtInstallPath()});
    const Sound sound(device.installPath("Ressources/SonsNonFiltre/Chien.mp3"));
    SoundPlayer player;
    player.loop(sound, 0s);
    finishLoading();
    EXPECT_EQ(player.position(), 0s);
}

} // namespace
