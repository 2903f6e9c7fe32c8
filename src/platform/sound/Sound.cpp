/*
 * Decodes an MP3 file with libmpg123, block by block, into one list of mono 16-bit samples, which
 * the constructor requests in the background and then stores.
 */
#include "platform/sound/Sound.h"

#include "platform/base/Background.h"
#include "platform/base/Logging.h"

#include <QFile>

#include <array>
#include <mpg123.h>

Sound::Sound(const QString &file)
{
    inBackground(
        m_loading.context(), [file] { return decode(file); }, [this](const Samples &samples) { m_samples = samples; });
}

Sound::Samples Sound::decode(const QString &file)
{
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_param(decoder.get(), MPG123_FORCE_RATE, SampleRate, 0);
    // Clears the accepted formats, so that the next call leaves a single one.
    mpg123_format_none(decoder.get());
    mpg123_format(decoder.get(), SampleRate, MPG123_MONO, MPG123_ENC_SIGNED_16);

    Samples samples;
    std::array<qint16, 8192> block;
    int status = mpg123_open(decoder.get(), QFile::encodeName(file));
    while (status == MPG123_OK || status == MPG123_NEW_FORMAT) {
        size_t bytes = 0;
        status = mpg123_read(decoder.get(), block.data(), sizeof block, &bytes);
        // Added before the status is tested, as the read that ends the file may still bring data.
        // A full block of 16384 bytes makes 8192 samples.
        samples.append(Samples(block.begin(), block.begin() + bytes / sizeof(qint16)));
    }
    // An error midway also discards what was decoded before it.
    if (status != MPG123_DONE || samples.isEmpty()) {
        qCWarning(lcApp).noquote() << file << "cannot be read as a sound";
        return {};
    }
    samples.squeeze();
    return samples;
}
