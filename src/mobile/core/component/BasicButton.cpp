/*
 * Draws a button's parts ahead for its three looks, so that a touch only swaps finished pictures.
 * rebuild() has the subclass fill a ButtonLooks, flattens it at the opacities of each look and
 * places the face; touches and setActive() then go through showLook(). Size and label setters
 * called before the button is on the stage just store their values, since addedToStage() rebuilds
 * anyway.
 */
#include "mobile/core/component/BasicButton.h"

#include "platform/display/Raster.h"
#include "platform/display/Stage.h"

namespace {

// In the order of BasicButton::Look.
constexpr qreal LookOpacity::*LookFields[] = {&LookOpacity::active, &LookOpacity::notActive, &LookOpacity::pressed};
constexpr qreal InkMargin = 16; // for accents and tails that reach beyond a label's lines

void collectTexts(const DisplayObject &object, QStringList &texts)
{
    texts << object.shownTexts();
    if (const auto *sprite = dynamic_cast<const Sprite *>(&object)) {
        for (const DisplayObject *child : sprite->displayChildren())
            collectTexts(*child, texts);
    }
}

} // namespace

void ButtonLooks::add(DisplayObject *part, QPointF pos, LookOpacity opacity)
{
    m_canvas.addChild(part, pos);
    // Opacities and canvas children must stay in step: rebuild() and parts() pair them by index.
    m_opacities << opacity;
}

BasicButton::BasicButton(qreal width, qreal height, QStringList labels, bool active)
    : m_size(width, height)
    , m_labels(std::move(labels))
    , m_face(addChild(new Bitmap))
    , m_look(active ? Look::Active : Look::NotActive)
    , m_active(active)
{
}

void BasicButton::setActive(bool active)
{
    m_active = active;
    showRestingLook();
}

void BasicButton::setWidth(qreal width)
{
    m_size.setWidth(width);
    rebuild();
}

void BasicButton::setHeight(qreal height)
{
    m_size.setHeight(height);
    rebuild();
}

void BasicButton::setLabels(const QStringList &labels)
{
    m_labels = labels;
    rebuild();
}

void BasicButton::addedToStage()
{
    rebuild();
    const auto release = [this] {
        m_press.end();
        showRestingLook();
    };
    listen(this, &BasicButton::touchEnd, release);
    listen(this, &BasicButton::touchBegin, [this, release] {
        showLook(Look::Pressed);
        // The finger may be lifted outside the button, so the stage's touch end restores the
        // resting look too.
        connect(Stage::instance(), &Stage::touchEnd, m_press.renew(), release);
    });
    onShow();
}

// Only the stage tells at which pixel size the looks are sharp, so they wait for it.
void BasicButton::rebuild()
{
    if (!isOnStage())
        return;
    m_parts = std::make_unique<ButtonLooks>();
    ButtonLooks &looks = *m_parts;
    buildAll(looks);
    Sprite &canvas = looks.m_canvas;
    m_texts.clear();
    // The face is only a picture, so shownTexts() answers from what is gathered here.
    collectTexts(canvas, m_texts);
    m_texts.removeDuplicates();

    // Only the inked part is drawn: ink from x = 30 to 100 in a button 200 wide is cut to 14 to
    // 116.
    const QRectF inked = canvas.bounds().isEmpty()
        ? QRectF()
        : canvas.bounds().adjusted(-InkMargin, -InkMargin, InkMargin, InkMargin) & bounds();
    QList<qreal> drawn;
    Raster raster;
    for (size_t look = 0; look < m_looks.size(); ++look) {
        QList<qreal> opacities;
        for (const LookOpacity &opacity : std::as_const(looks.m_opacities)) {
            // The list of opacities grows by one for each part, so its size is the index of the
            // current part.
            canvas.displayChildren()[opacities.size()]->setAlpha(opacity.*LookFields[look]);
            opacities << opacity.*LookFields[look];
        }
        // With parts that are all FadesWhenPressed, Active is drawn, NotActive shares its picture
        // and Pressed is drawn anew.
        if (std::exchange(drawn, opacities) != opacities) // else the look before serves again
            raster = rasterize(canvas, inked, pixelScale());
        m_looks[look] = raster.image;
    }
    m_face->setPos(raster.area.topLeft());
    showRestingLook();
}

const Sprite *BasicButton::parts() const
{
    if (!m_parts)
        return nullptr;
    const QList<DisplayObject *> &parts = m_parts->m_canvas.displayChildren();
    // rebuild() leaves the parts at the opacities of Pressed, the last look it went through, so
    // those of the shown look are set again.
    for (qsizetype part = 0; part < parts.size(); ++part)
        parts[part]->setAlpha(m_parts->m_opacities[part].*LookFields[size_t(m_look)]);
    return &m_parts->m_canvas;
}

void BasicButton::showLook(Look look)
{
    m_look = look;
    m_face->setImage(m_looks[size_t(look)]);
}
