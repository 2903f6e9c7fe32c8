/*
 * Starts the sounds, then the panel, then the scene's picture. The panel's itemLoaded is passed on
 * as this object's own, and the picture's arrival sets `bitmap` before it emits the same signal.
 */
#include "simulator/BitmapSong.h"

#include "platform/device/Device.h"
#include "platform/display/Bitmap.h"

std::deque<Sound> loadSounds(const QStringList &urls)
{
    std::deque<Sound> sounds;
    for (const QString &url : urls)
        sounds.emplace_back(Device::instance()->installPath(url));
    return sounds;
}

BitmapSong::BitmapSong(const QString &backgroundUrl, const QStringList &filteredSoundUrls,
                       const LangVO::Description &texts, const QString &panelPictureUrl, const ScreenRef &screen)
    : tabSongFilter(loadSounds(filteredSoundUrls))
    , descriptionVitrage(addChild(new DescriptionVitrage(panelPictureUrl, texts, screen)))
{
    listen(descriptionVitrage, &SimulatorPart::itemLoaded, [this] { emit itemLoaded(); });
    loadPicture(backgroundUrl, screen.hScreenRef, [this](Bitmap *picture) {
        bitmap = picture;
        // A picture 3500 wide is placed at -1000, on a whole pixel.
        bitmap->setX(std::round(-bitmap->width() / 3.5));
        // The panel is already a child, so index 0 puts the scene beneath it.
        addChildAt(bitmap, 0);
        emit itemLoaded();
    });
}
