#include "platform/sound/speaker/Speaker.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

QObject *newSpeaker(QIODevice *source, int sampleRate)
{
    // Long enough to outlast a slow frame, short enough for a switch to feel immediate.
    constexpr qint64 BufferMicroseconds = 180'000;

    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return nullptr;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelConfig(QAudioFormat::ChannelConfigMono);
    format.setSampleFormat(QAudioFormat::Int16);

    auto *sink = new QAudioSink(output, format);
    sink->setBufferSize(format.bytesForDuration(BufferMicroseconds));
    sink->start(source);
    return sink;
}
