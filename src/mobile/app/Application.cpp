/*
 * Runs start-up as a chain of one-time signal handlers and then builds the frame that holds the
 * screens. The model's ready, languageInit and locationInit signals each trigger the next step;
 * then the benefits and the packs are loaded, and buildFrame() shows the first view. The start-up
 * handlers are bound to m_startUp, which ends on a database failure or when the frame is built.
 * Pictures are decoded ahead meanwhile, so that the wait for the database is put to use.
 */
#include "mobile/app/Application.h"

#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/app/view/Screens.h"
#include "mobile/app/view/home/Smart_SplashView.h"
#include "mobile/app/view/home/SplashView.h"
#include "mobile/app/view/popup/WebviewPopup.h"
#include "mobile/core/Globals.h"
#include "mobile/core/bitmap/BitmapPool.h"
#include "mobile/core/text/MobileText.h"
#include "mobile/core/view/OverlayManager.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

namespace {

QString unusableDatabase(const QString &cause)
{
    return "The database " + Device::instance()->storagePath(Globals::dbPath()) + " cannot be used: " + cause + '.';
}

PictureSet backgroundSet()
{
    return Globals::isTablet() ? PictureSet::Tablet : PictureSet::Phone;
}

} // namespace

Application::Application()
    : m_overlay(std::make_unique<OverlayManager>())
    , m_pageView(std::make_unique<PageView>())
{
    setDestinations(allScreens());
    // Text can be made before the model exists, so the source answers 0 until there is one.
    MobileText::setLanguageSource(
        [] { return ApplicationModel::app() ? idOf(ApplicationModel::currentLanguage()) : 0; });
}

Application::~Application() = default;

void Application::onShow()
{
    ApplicationModel *model = ApplicationModel::app();
    QObject *startUp = m_startUp.context();
    // Ending m_startUp before the signal goes out keeps the remaining steps of the chain from
    // running on after a failure.
    once(SqlEngine::instance(), &SqlEngine::failed, startUp, [this](const QString &, const QString &cause) {
        m_startUp.end();
        emit failed(unusableDatabase(cause));
    });
    once(model, &ApplicationModel::ready, startUp, [model] { model->initLang(); });
    once(model, &ApplicationModel::languageInit, startUp, [model] { model->initLoc(); });
    once(model, &ApplicationModel::locationInit, startUp, [this] { loadOffer(); });
    decodeAhead(Globals::sharedData().value(StoreKey::HomeBackground).toString(), backgroundSet());
    // Comes last because it sets the chain going: a handler connected after it could miss its
    // signal.
    model->checkVersion();
}

void Application::loadOffer()
{
    if (ApplicationModel::countries().isEmpty()) {
        emit failed(unusableDatabase("it holds no country"));
        return;
    }
    decodeHomeAhead();
    PacksModel *packs = PacksModel::p();
    // The same signal reports the benefits and then the packs. The inner handler is therefore
    // connected only once the benefits are in, and before loadPacks(); connected earlier, it would
    // build the frame without packs.
    once(packs, &PacksModel::loaded, m_startUp.context(), [this, packs] {
        once(packs, &PacksModel::loaded, m_startUp.context(), [this] { buildFrame(); });
        packs->loadPacks();
    });
    packs->loadBenefits();
}

// The home's background is the largest picture of a start, and the main thread is idle while the database is
// read. The last start's is decoded at once, and the right one once the location is known.
void Application::decodeHomeAhead()
{
    const QString guessed = Globals::sharedData().value(StoreKey::HomeBackground).toString();
    if (!ApplicationModel::currentCity()) {
        dropDecodedAhead(guessed, backgroundSet());
        return;
    }
    const QString key = Globals::isTablet() ? SplashView::backgroundKey() : QString(Smart_SplashView::BackgroundKey);
    // The stored key serves the next start as its guess. A wrong guess is dropped before the right
    // picture is decoded, while a right one is simply asked for again.
    if (key != guessed) {
        dropDecodedAhead(guessed, backgroundSet());
        Globals::sharedData().setValue(StoreKey::HomeBackground, key);
    }
    decodeAhead(key, backgroundSet());
}

void Application::buildFrame()
{
    // From here a database failure no longer counts as a failed start, and the lasting
    // locationInit handler below takes over from the one-time one.
    m_startUp.end();
    if (!Device::canListNetworkInterfaces())
        m_background = addChild(Globals::isTablet() ? poolBmp("TabletBG") : poolBmp("SimpleBG", PictureSet::Phone));
    addChild(new ViewContainer);
    resized(); // before the first view, which shows what the reseller settings allow
    showScreen(ApplicationModel::currentCity() ? Screen::Home : Screen::Location);

    Stage::instance()->setHandlesBackKey(true);
    listen(Stage::instance(), &Stage::backKeyReleased, [this] { goBack(); });
    // An automatic location can end after its screen was left, under one that was built for another country.
    listen(ApplicationModel::app(), &ApplicationModel::locationInit, [] {
        if (!isShown(Screen::Location) && !isShown(Screen::LocationPortrait))
            showHomeWithOffer();
    });
    emit started();
}

void Application::onResize()
{
    if (m_background)
        m_background->setX((Globals::appWidth() - m_background->width()) / 2);
    if (!Device::canListNetworkInterfaces())
        SettingsBundle();
}

// Back leaves the application from the home screen, and also while no city is chosen, since there
// is no home to show then.
void Application::goBack()
{
    if (isShown(Screen::Home) || !ApplicationModel::currentCity())
        Device::instance()->quit();
    else
        showHomeWithOffer(); // a location chosen but never confirmed still needs its packs
}
