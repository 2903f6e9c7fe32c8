/*
 * Brings the application up on a stage and takes it down again. The constructor sets up the
 * globals first, because the root's scale and the stage's aspect ratio are read from them, and
 * then runs the full initialisation. A problem text from that puts a problem view on the root and
 * no Application is made. Otherwise the Application's started and failed signals decide when the
 * launch picture goes.
 */
#include "Main.h"

#include "mobile/app/Application.h"
#include "mobile/app/component/Sky.h"
#include "mobile/app/view/StartupProblemView.h"
#include "mobile/core/bitmap/BitmapPool.h"
#include "platform/base/Logging.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

#include <QCoreApplication>

Main::Main(Stage &stage, const Config &config)
    : m_globals(config)
    , m_root(new Sprite)
{
    Globals::quickInitApp(&stage);
    m_root->setScale(Globals::scaleFactor());
    stage.addChild(m_root);
    stage.setAspectRatio(Globals::isTablet() ? Stage::AspectRatio::Landscape : Stage::AspectRatio::Portrait);
    m_root->addChild(new Sky);
    if (!Device::canListNetworkInterfaces())
        showLaunchPicture();

    const QString problem =
        Globals::initApp(config.serviceUrl(Config::GatewayHost, "/webtool/amfphp/gateway.php"), "myDB.db",
                         config.value(Config::AnalyticsPropertyId), config.value(Config::PushSenderId));
    if (!problem.isEmpty()) {
        showProblem(problem);
        return;
    }

    auto *application = new Application;
    connect(application, &Application::started, this,
            [this] { m_root->removeChild(std::exchange(m_launchPicture, nullptr)); });
    connect(application, &Application::failed, this, &Main::showProblem);
    m_root->addChild(application);
}

// The screens go first, while the models that they use are still there.
Main::~Main()
{
    m_root->remove();
    // Members are destroyed only after this body, so deletions queued by deleteLater are carried
    // out here, ahead of the models and globals.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Main::showLaunchPicture()
{
    const char *key = !Globals::isTablet() ? "Default"
        : Globals::isLandscape()           ? "DefaultLandscape"
                                           : "DefaultPortrait";
    m_launchPicture = m_root->addChild(poolBmp(key));
    // Cancels the root's scale: where that is 0.5, the picture gets 2 and appears at its own pixel
    // size.
    m_launchPicture->setScale(1 / Globals::scaleFactor());
}

void Main::showProblem(const QString &problem)
{
    qCCritical(lcApp).noquote() << problem;
    m_root->removeChild(std::exchange(m_launchPicture, nullptr));
    m_root->addChild(new StartupProblemView(problem));
}
