#pragma once

#include "platform/sound/Sound.h"

#include <QIODevice>

/// Plays one sound at a time through the device's speaker, for as long as it lives. One sound gives way to the
/// next, and a loop to its next turn, without gap or click. Without a speaker it is silent and nothing else.
class SoundPlayer : private QIODevice
{
public:
    SoundPlayer();

    /// Plays `sound` from `start` to its end, over and over; from 0 when less than the cross-fade is left after
    /// `start`. Where less than two seconds are left, the turns after the first play the whole sound.
    /// A sound that is still loading joins in when it is there. It must outlive the player.
    void loop(const Sound &sound, Sound::Position start);
    /// How far the sound has gone out to the speaker.
    Sound::Position position() const { return Sound::Position(m_playing.next); }

private:
    struct Voice
    {
        const Sound *sound = nullptr;
        qsizetype next = 0;

        qsizetype length() const { return sound ? sound->samples().size() : 0; }
        qint16 take();
    };

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    qint64 readData(char *data, qint64 size) override;
    qint64 writeData(const char *, qint64) override { return -1; }

    void fadeTo(Voice voice);
    qint16 nextSample();

    Voice m_playing;
    Voice m_fading;
    qsizetype m_fadeLeft = 0;
    qsizetype m_loopStart = 0;
    std::unique_ptr<QObject> m_speaker;
};
