#include "platform/sound/SoundPlayer.h"

#include "platform/device/Device.h"

#include <QtEndian>

namespace {

constexpr qsizetype FadeLength = Sound::Position(20ms).count();
/// A shorter tail would not loop but stutter, or buzz when only a few milliseconds are left, so the next turn then
/// takes the whole sound.
constexpr qsizetype ShortestLoop = Sound::Position(2s).count();

} // namespace

qint16 SoundPlayer::Voice::take()
{
    if (length() == 0)
        return 0;
    if (next >= length())
        next = 0;
    return sound->samples()[next++];
}

SoundPlayer::SoundPlayer()
{
    open(ReadOnly | Unbuffered);
    m_speaker = Device::instance()->openSpeaker(*this, Sound::SampleRate);
}

void SoundPlayer::loop(const Sound &sound, Sound::Position start)
{
    // A tail shorter than the fade would end while it is still fading in, and cut it off with a click.
    const qsizetype length = sound.samples().size();
    m_loopStart = length > 0 && length - start.count() < FadeLength ? 0 : start.count();
    fadeTo({&sound, m_loopStart});
}

void SoundPlayer::fadeTo(Voice voice)
{
    // Of several changes between two reads only the last is heard, and it takes over from what was heard before.
    if (m_fadeLeft < FadeLength)
        m_fading = m_playing;
    m_playing = voice;
    m_fadeLeft = FadeLength;
}

qint16 SoundPlayer::nextSample()
{
    if (const qsizetype length = m_playing.length(); length > 0 && m_playing.next >= length) {
        if (length - m_loopStart < ShortestLoop)
            m_loopStart = 0;
        fadeTo({m_playing.sound, m_loopStart});
    }
    const int sample = m_playing.take();
    if (m_fadeLeft == 0)
        return qint16(sample);
    return qint16(sample + (m_fading.take() - sample) * m_fadeLeft-- / FadeLength);
}

qint64 SoundPlayer::bytesAvailable() const
{
    return Sound::SampleRate * sizeof(qint16); // there is always another second
}

qint64 SoundPlayer::readData(char *data, qint64 size)
{
    constexpr qint64 SampleSize = sizeof(qint16);
    qint64 filled = 0;
    for (; filled + SampleSize <= size; filled += SampleSize)
        qToUnaligned(nextSample(), data + filled);
    return filled;
}
