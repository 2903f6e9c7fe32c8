#pragma once

#include "platform/base/SoleInstance.h"
#include "platform/display/Sprite.h"

/// The modal overlay: one content over a dimming veil, which closes it when tapped.
/// A view switch takes an open overlay away without hidden().
class OverlayManager : public QObject, public SoleInstance<OverlayManager>
{
    Q_OBJECT

public:
    static OverlayManager *overlay() { return instance(); }

    /// Takes over `content`, in place of any that is open. The caller adds the returned container
    /// to the view container; showPopup() does both.
    [[nodiscard]] Sprite *showContent(DisplayObject *content);
    void hideContent();
    bool isOpen() const { return m_container && m_container->isOnStage(); }

signals:
    void hidden();

private:
    QPointer<Sprite> m_container;
};

/// Opens `popup` above the shown view.
void showPopup(DisplayObject *popup);
void hidePopup();
