#pragma once

#include "mobile/core/view/BasicSprite.h"
#include "platform/sound/SoundPlayer.h"
#include "platform/time/Clock.h"
#include "simulator/BitmapSong.h"

class BoutonCustom;
class ListeVitrages;

/// The acoustic simulator. One noise plays in a loop; dragging the scene across its middle changes between the
/// noise as heard outdoors and as heard through the chosen glazing. It works in stage pixels and is laid out once.
class NoiseLabView : public BasicSprite
{
    Q_OBJECT

protected:
    void onShow() override;
    void onRemove() override;

private:
    enum Noise : qsizetype { Plane, Dog, RoadTraffic };
    struct Grip
    {
        int touchId;
        qreal x;
    };

    void load(const LangVO &resources);
    template<class Part>
    Part *addPart(Part *part);
    void LoadIsCompleted() { ++nbImageLoad; }
    void showProgress();
    void open();

    /// How far the scene stands to the right of the place where it is centred.
    qreal offCentre() const;
    void MoveScene(qreal distance);
    void follow(const TouchEvent &touch);

    void chooseNoise(qsizetype noise);
    void ChangeBackImage(qsizetype glazing);
    void ChangeSong(qsizetype noise);

    ScreenRef m_screen;
    int nbImageLoad = 0;
    Timer m_progress;
    TextBlock *m_loadingLabel = nullptr;

    Sprite *m_scene = nullptr; // everything that a drag moves
    QList<BitmapSong *> tabBackImage;
    QList<BoutonCustom *> m_noiseButtons;
    ListeVitrages *m_glazingList = nullptr;
    std::optional<Grip> m_grip;

    qsizetype m_noise = Dog;
    qsizetype m_glazing = 0;
    bool m_filtered = false;
    std::deque<Sound> m_outdoorSounds;
    std::optional<SoundPlayer> m_player;
};

/// Lies over the simulator in design units, with the button that leads back to the benefit.
class GetBackView : public BasicSprite
{
    Q_OBJECT

protected:
    void onShow() override;
};
