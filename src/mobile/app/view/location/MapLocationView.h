#pragma once

#include "mobile/app/view/location/LocationView.h"
#include "mobile/app/vo/Ids.h"
#include "mobile/core/ScreenMetrics.h"

#include <QPolygonF>

#include <map>

class BasicButton;
class MapLayer;

/// What the tablet's two location screens share: continent maps in a window that slides between a large map
/// and a small one, which uncovers the pick lists. It follows the model's location, never its own taps.
/// Each twin serves one orientation and hands over to the other.
class MapLocationView : public LocationView
{
protected:
    /// Where the moving parts stand with the large or the small map.
    struct Pose
    {
        QPointF sheet;
        QPointF toggleZone;
        QPointF europe;
        QPointF otherLayers;
        QPolygonF window;
    };

    /// All places are measured from the centre of the display.
    struct Layout
    {
        Orientation orientation;
        QString background;
        QString sheet;
        QRectF sheetWindow;
        QPointF titles;
        QPointF lists;
        QPointF autoButton;
        QPointF acceptButton;
        Pose large;
        Pose small;
    };

    explicit MapLocationView(Layout layout);

    /// Adds the twin's layers and tabs.
    virtual void buildContinents(Sprite &centred) = 0;
    virtual void tabSelected(Continent) { }

    MapLayer *addLayer(Continent continent, MapLayer *layer);
    /// Makes a tap on `tab` show that continent.
    void assignTab(Continent continent, BasicButton *tab);

private:
    void onShow() final;
    void onResize() final;
    void onRemove() final { m_slide.end(); }

    bool handOver() const;
    void buildWindow();
    void buildTitles();

    void update();
    void followCountry();
    void toggleSettings();
    void slideTo(bool small);
    void setOpening(qreal opening);
    void resetLayers(const Pose &pose);
    void checkCountries();
    void selectTab(Continent continent);
    void tapMap(QPointF stagePos);
    void transformEurope(QPointF offset, qreal scale, QPointF centre);

    const Layout m_layout;
    Sprite *m_centred = nullptr;
    Sprite *m_window = nullptr;
    DisplayObject *m_location = nullptr;
    DisplayObject *m_sheet = nullptr;
    DisplayObject *m_toggleZone = nullptr;
    DisplayObject *m_guide = nullptr;
    std::map<Continent, MapLayer *> m_layers;
    std::map<Continent, BasicButton *> m_tabs;
    std::optional<Continent> m_selected;
    qreal m_opening = 0; ///< from 0, the large map, to 1, the small one
    Lifetime m_slide;
};
