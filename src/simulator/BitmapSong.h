#pragma once

#include "platform/sound/Sound.h"
#include "simulator/DescriptionVitrage.h"

#include <deque>

/// Starts loading sounds of the installation folder.
std::deque<Sound> loadSounds(const QStringList &urls);

/// All that belongs to one glazing: the wide scene, the panel over it, and the noises as heard through it.
/// Scene and panel are an item each; the sounds are not waited for.
class BitmapSong : public SimulatorPart
{
public:
    BitmapSong(const QString &backgroundUrl, const QStringList &filteredSoundUrls, const LangVO::Description &texts,
               const QString &panelPictureUrl, const ScreenRef &screen);

    Bitmap *bitmap = nullptr;              ///< null until loaded
    const std::deque<Sound> tabSongFilter; ///< by noise
    DescriptionVitrage *const descriptionVitrage;
};
