#pragma once

#include "platform/base/Lifetime.h"

#include <QList>

#include <chrono>

/// An MP3 file that is decoded in the background and then kept in memory. Until then it has no samples;
/// one that cannot be read never gets any.
class Sound
{
public:
    static constexpr int SampleRate = 32000;
    /// One channel. Files of another format are converted.
    using Samples = QList<qint16>;
    /// A time in a sound, exact to the sample.
    using Position = std::chrono::duration<qsizetype, std::ratio<1, SampleRate>>;

    explicit Sound(const QString &file);
    Q_DISABLE_COPY_MOVE(Sound)

    const Samples &samples() const { return m_samples; }

    /// Decodes on the calling thread.
    static Samples decode(const QString &file);

private:
    Samples m_samples;
    Lifetime m_loading;
};
