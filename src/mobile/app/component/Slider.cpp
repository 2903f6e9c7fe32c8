/*
 * Keeps a value and the knob's place in step, in both directions. Setters go from value to knob
 * through placeKnob(), while a drag goes from knob to value through readKnob(); both end in
 * draw(), which renews the track and the label. One finger at a time owns the drag, and m_touchId
 * holds it from touch to lift.
 */
#include "mobile/app/component/Slider.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/core/text/MobileText.h"
#include "platform/display/Stage.h"

namespace {

constexpr QPointF KnobCentre(44, 74); // in its picture
constexpr qreal TrackOverhang = 10;
constexpr qreal TrackThickness = 32;
constexpr qreal LabelWidth = 100;

} // namespace

Slider::Slider(quint32 value, quint32 min, quint32 max, qreal width, qreal height)
    : m_value(value)
    , m_min(min)
    , m_max(max)
    , m_size(width, height)
    , m_track(addChild(new Shape))
    , m_knob(addChild(new Sprite))
{
    // Shifts the picture so that the sprite's position is the centre of the knob.
    m_knob->addChild(poolBmp("dot"), -KnobCentre);
    placeKnob();
}

void Slider::setValue(quint32 value)
{
    if (value >= m_min && value <= m_max)
        m_value = value;
    placeKnob();
}

void Slider::setWidth(qreal width)
{
    m_size.setWidth(width);
    placeKnob();
}

void Slider::setHeight(qreal height)
{
    m_size.setHeight(height);
    placeKnob();
}

void Slider::onShow()
{
    listen(m_knob, &Sprite::touchBegin, [this](const TouchEvent &touch) { beginDrag(touch); });
    // Moves and lifts are taken from the stage, since the finger may leave the knob during a drag.
    listen(Stage::instance(), &Stage::touchMove, [this](const TouchEvent &touch) {
        if (touch.touchId != m_touchId)
            return;
        readKnob();
        emit scroll();
    });
    listen(Stage::instance(), &Stage::touchEnd, [this](const TouchEvent &touch) {
        if (touch.touchId != m_touchId)
            return;
        m_touchId.reset();
        readKnob();
        emit change();
    });
}

// A scroller around the slider has already asked for this finger; the last to ask gets it.
void Slider::beginDrag(const TouchEvent &touch)
{
    if (m_touchId)
        return;
    m_touchId = touch.touchId;
    // The zero height holds the knob on its line, and the width keeps it between 0 and the track's
    // end.
    m_knob->startDrag(touch, {0, m_knob->y(), m_size.width(), 0});
}

void Slider::readKnob()
{
    // At a width of 360 and a maximum of 300, a knob at 180 reads as 150. The minimum plays no
    // part, so a drag can go below it.
    m_value = quint32(std::lround(m_knob->x() * m_max / m_size.width()));
    draw();
}

void Slider::placeKnob()
{
    // The constructor takes its value unchecked; the limit keeps the knob on the track even for
    // one above the maximum.
    m_knob->setPos({m_size.width() * std::min(m_value, m_max) / m_max, m_size.height() / 2});
    draw();
}

void Slider::draw()
{
    const auto drawBarTo = [this](qreal x, QRgb color) {
        // The bar starts 10 before zero and ends 10 beyond x, so its rounded ends lie outside the
        // scale.
        const QRectF bar(-TrackOverhang, m_knob->y() - TrackThickness / 2, x + 2 * TrackOverhang, TrackThickness);
        m_track->drawRect(bar, rgb(color), TrackThickness / 2);
    };
    m_track->clear();
    drawBarTo(m_size.width(), Palette::PaleBlue);
    drawBarTo(m_knob->x(), Palette::Blue);

    const QString area = QString::number(m_value) + countryRules().areaUnit();
    removeChild(m_label);
    m_label = addChild(new MobileText(area, Typeface::GillSansBold, 24, Palette::Blue, LabelWidth, TextAlign::Center),
                       m_knob->pos() - QPointF(LabelWidth / 2, 70));
    m_label->setTouchEnabled(false);
}
