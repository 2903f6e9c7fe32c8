/*
 * Lets the user hear a noise through different glazings by dragging a scene between outdoors and
 * indoors. onShow() starts loading the parts into a hidden scene, and a check on each frame shows
 * the progress until all have reported, when open() places them and connects the touches. From
 * then on the scene's position decides between the outdoor sounds and the filtered ones of the
 * chosen glazing. Changes of noise, glazing and side all start their sound through ChangeSong().
 */
#include "mobile/app/view/simulator/NoiseLabView.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/view/Destinations.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/display/Typefaces.h"
#include "simulator/ListeVitrages.h"

#include <QLocale>

namespace {

constexpr qsizetype nbBackImage = Solution::GlazingCount;
// Has to equal the number of itemLoaded reports that load() sets off, since the scene opens only
// when the count gets there.
constexpr int ItemCount = 12; // three each of scenes, panels, noise buttons and thumbnails

// In pixels on every screen.
constexpr qreal OpeningMove = 60;
// Both limits are values of offCentre(), where 0 has the background in the middle. At 0 and below,
// the position counts as indoors.
constexpr qreal FurthestIndoors = -100;
constexpr qreal FurthestOutdoors = 300;

/// The layout needs more width than height, so an upright stage shows it in a band of 4 to 3 across its middle.
QRectF bandOf(QSize stage)
{
    // A stage of 600 by 800 gives a band 450 high that starts at 175. A square or wide stage is
    // used whole.
    const int height = stage.height() > stage.width() ? stage.width() * 3 / 4 : stage.height();
    return QRect(0, (stage.height() - height) / 2, stage.width(), height);
}

void select(const QList<BoutonCustom *> &buttons, qsizetype chosen)
{
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons[i]->SetIsCheck(i == chosen);
}

} // namespace

void NoiseLabView::onShow()
{
    const Ref<const LangVO> resources = ApplicationModel::langDB();
    // Leaves before anything is built, so the rest of the class can rely on the resources having
    // been there.
    if (!resources)
        return showScreen(Screen::BenefitInfo);

    const QRectF band = bandOf(Stage::instance()->size());
    // Set before load() and showProgress(), which both take their sizes from it.
    m_screen = ScreenRef(band.size());
    // The band is measured in stage pixels but y in the parent's units, hence the scale: 175
    // pixels at a scale of 0.5 are 87.5.
    setY(band.y() * scaleY());
    for (const qreal top : {-band.y(), band.height()})
        addChild(new Box({0, top, band.width(), band.y()}, rgb(Palette::DarkBlue)));
    load(*resources);
    showProgress();
    // open() stops this clock itself, so it runs once, on the first frame that finds the count
    // complete.
    m_progress.eachFrame(lifetime(), [this] { nbImageLoad < ItemCount ? showProgress() : open(); });
}

void NoiseLabView::onRemove()
{
    // Without a player, ChangeSong() only notes the noise and starts nothing.
    m_player.reset();
}

template<class Part>
Part *NoiseLabView::addPart(Part *part)
{
    listen(part, &SimulatorPart::itemLoaded, [this] { LoadIsCompleted(); });
    return m_scene->addChild(part);
}

void NoiseLabView::load(const LangVO &resources)
{
    m_outdoorSounds = loadSounds(resources.tabUrlSons);
    m_scene = addChild(new Sprite);
    m_scene->setVisible(false);
    for (qsizetype i = 0; i < nbBackImage; ++i) {
        tabBackImage << addPart(new BitmapSong(resources.tabUrlBackImage[i], resources.tabUrlSonsFiltrer[i],
                                               resources.tabDescription[i], resources.urlTemplateDescription,
                                               m_screen));
    }
    // The order must be that of the Noise values, because the list is indexed by them from here
    // on.
    for (const Noise noise : {Plane, Dog, RoadTraffic}) {
        m_noiseButtons << addPart(new BoutonCustom(resources.tabUrlTemplateBoutonsSons[noise],
                                                   resources.tabUrlTemplateBoutonsSonsDown[noise], m_screen.hBouton));
    }
    m_glazingList =
        addPart(new ListeVitrages(resources.tabUrlTemplateBoutonsVitrages, resources.tabUrlTemplateBoutonsVitragesDown,
                                  m_screen, resources.tabNomVitrage));
}

void NoiseLabView::showProgress()
{
    constexpr qreal Side = 100;
    constexpr qreal TypeSize = 12;
    const double percent = double(nbImageLoad) / ItemCount * 100;
    const QString text = "Loading : " + QString::number(percent, 'f', QLocale::FloatingPointShortest) + '%';
    // This runs on every frame while loading, so the label is replaced only when its text has
    // changed.
    if (m_loadingLabel && m_loadingLabel->shownTexts().contains(text))
        return;
    removeChild(m_loadingLabel);
    // Centres a square of 100: on a screen of 800 by 600 its corner is at (350, 250).
    m_loadingLabel = addChild(new TextBlock(text, Typeface::font(Typeface::GillSans, TypeSize), rgb(Palette::Black),
                                            Side, TextAlign::Left, 2),
                              QPointF(m_screen.wScreenRef - Side, m_screen.hScreenRef - Side) / 2);
}

void NoiseLabView::open()
{
    m_progress.stop();
    removeChild(std::exchange(m_loadingLabel, nullptr));
    m_scene->setVisible(true);

    const qreal margin = 30 * m_screen.ratioScreenRef;
    // With a height of 600 and buttons of 100 the pitch is 150, so a margin of 30 puts the three
    // at 30, 180 and 330.
    const qreal pitch = m_screen.hScreenRef / 3 - m_screen.hBouton / 2;
    for (const Noise noise : {Plane, Dog, RoadTraffic}) {
        m_noiseButtons[noise]->setPos(QPointF(-margin, margin + qreal(noise) * pitch).toPoint());
        onTap(m_noiseButtons[noise]->bouton, [this, noise] { chooseNoise(noise); });
    }
    m_glazingList->MajPosVignette();
    for (qsizetype i = 0; i < nbBackImage; ++i)
        onTap(m_glazingList->tabVitrages[i]->bouton, [this, i] { ChangeBackImage(i); });
    listen(Stage::instance(), &DisplayObject::captured, [this](const TouchEvent &touch) { follow(touch); });

    // Has to exist before chooseNoise(), which would otherwise choose the noise but leave it
    // silent.
    m_player.emplace();
    ChangeBackImage(0);
    chooseNoise(Dog);
    // On a very wide or very large screen the usual move would end indoors, or out of a drag's reach.
    MoveScene(std::clamp(offCentre() + OpeningMove, 1.0, FurthestOutdoors) - offCentre());
}

// How far the background stands to the right of its centred place, counting both its own x and the
// scene's. On a screen 800 wide, a background of 1000 is centred at -100, so with that x and the
// scene moved by 60 the result is 60.
qreal NoiseLabView::offCentre() const
{
    const Bitmap *background = tabBackImage[m_glazing]->bitmap;
    return m_scene->x() + background->x() - std::round((m_screen.wScreenRef - background->width()) / 2);
}

void NoiseLabView::MoveScene(qreal distance)
{
    m_scene->setX(m_scene->x() + distance);
}

// The first event of a finger only takes hold, and other fingers count for nothing until it lifts.
void NoiseLabView::follow(const TouchEvent &touch)
{
    using enum TouchEvent::Type;
    if (touch.type == Tap || touch.type == Wheel || (m_grip && m_grip->touchId != touch.touchId))
        return;
    if (touch.type == End)
        return m_grip.reset();

    const qreal x = std::round(touch.stagePos.x());
    const std::optional<Grip> before = std::exchange(m_grip, Grip{touch.touchId, x});
    if (!before || touch.type == Begin)
        return;
    // The target is limited, not the step: at 290 a drag of 30 moves the scene by only 10. The
    // grip still takes the finger's new place, so a drag back by 5 then answers at once, with 295.
    MoveScene(std::clamp(offCentre() + x - before->x, FurthestIndoors, FurthestOutdoors) - offCentre());
    // The sound changes only when the scene crosses the middle, not on every move.
    if (const bool indoors = offCentre() <= 0; indoors != m_filtered) {
        m_filtered = indoors;
        ChangeSong(m_noise);
    }
}

// The chosen noise always stands in the middle, so the one before takes the place that it leaves.
void NoiseLabView::chooseNoise(qsizetype noise)
{
    // With Dog in the middle at 180 and Plane at 30, choosing Plane swaps the two. Choosing the
    // same noise again moves nothing. The swap needs the former m_noise, so ChangeSong(), which
    // overwrites it, comes last.
    const qreal middle = m_noiseButtons[m_noise]->y();
    m_noiseButtons[m_noise]->setY(m_noiseButtons[noise]->y());
    m_noiseButtons[noise]->setY(middle);
    select(m_noiseButtons, noise);
    ChangeSong(noise);
}

void NoiseLabView::ChangeBackImage(qsizetype glazing)
{
    // The new background takes over the x of the old one, so the view does not jump. This must
    // happen before m_glazing changes.
    tabBackImage[glazing]->bitmap->setX(tabBackImage[m_glazing]->bitmap->x());
    m_glazing = glazing;
    for (qsizetype i = 0; i < nbBackImage; ++i)
        tabBackImage[i]->setVisible(i == glazing);
    select(m_glazingList->tabVitrages, glazing);
    // Outdoors the glazing makes no difference to the sound, so the loop there runs on
    // undisturbed.
    if (m_filtered)
        ChangeSong(m_noise);
}

void NoiseLabView::ChangeSong(qsizetype noise)
{
    m_noise = noise;
    if (!m_player) // it comes with the opening
        return;
    const std::deque<Sound> &sounds = m_filtered ? tabBackImage[m_glazing]->tabSongFilter : m_outdoorSounds;
    // The current position is handed on, so that a switch between open and filtered sound does not
    // start the noise from its beginning.
    m_player->loop(sounds[noise], m_player->position());
}

void GetBackView::onShow()
{
    onTap(addChild(new HomeButton), [] { showScreen(Screen::BenefitInfo); });
}
