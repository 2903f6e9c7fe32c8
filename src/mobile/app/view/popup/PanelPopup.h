#pragma once

#include "mobile/core/view/BasicSprite.h"

/// A white panel under a title tab, centred on the display.
class PanelPopup : public BasicSprite
{
    Q_OBJECT

public:
    static constexpr qreal PanelWidth = 600;

    qreal panelHeight() const { return m_panelHeight; }

protected:
    /// Puts the panel and the title beneath whatever has been added so far.
    void buildPanel(const QString &title, qreal height);

private:
    void onResize() override;

    qreal m_panelHeight = 0;
};

/// A popup's title in capitals on its dark tab, centred on PanelWidth and straddling y = 0.
Sprite *newTitleTab(const QString &title, qreal tabWidth);
