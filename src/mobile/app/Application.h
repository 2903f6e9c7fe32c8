#pragma once

#include "mobile/core/view/BasicSprite.h"

class Bitmap;
class OverlayManager;
class PageView;
class ViewContainer;

/// The root view. It drives the models through start-up, then builds the screen frame (background,
/// view container, first view) and answers the Back key. Panels that slide over a screen are its children.
class Application : public BasicSprite
{
    Q_OBJECT

public:
    Application();
    ~Application() override;

signals:
    /// The first view is up.
    void started();
    /// Start-up cannot finish; `problem` is meant for the user.
    void failed(const QString &problem);

private:
    void onShow() override;
    void onResize() override;
    void loadOffer();
    void decodeHomeAhead();
    void buildFrame();
    void goBack();

    std::unique_ptr<OverlayManager> m_overlay;
    std::unique_ptr<PageView> m_pageView;
    Bitmap *m_background = nullptr;
    Lifetime m_startUp;
};
