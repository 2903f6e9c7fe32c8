#pragma once

#include "mobile/core/component/BasicComponent.h"

#include <QPainterPath>
#include <QVariant>

#include <array>

/// A part's opacity in each of a button's three looks; 0 leaves it out.
struct LookOpacity
{
    qreal active = 1;
    qreal notActive = 1;
    qreal pressed = 1;
};

/// The opacities that most parts have.
namespace Opacity {
inline constexpr LookOpacity Always{1, 1, 1};
inline constexpr LookOpacity FadesWhenPressed{1, 1, 0.3};
inline constexpr LookOpacity FadesWithState{1, 0.6, 0.3};
inline constexpr LookOpacity ActiveOnly{1, 0, 0};
inline constexpr LookOpacity UnlessActive{0, 1, 1};
} // namespace Opacity

/// The parts of a button, bottom to top, as its class describes them.
class ButtonLooks
{
public:
    /// Takes over `part`.
    void add(DisplayObject *part, QPointF pos = {}, LookOpacity opacity = Opacity::Always);

private:
    friend class BasicButton;

    Sprite m_canvas;
    QList<LookOpacity> m_opacities;
};

/// The base of all buttons. Its three looks are flattened into pictures when it is shown, cut to its
/// rectangle, and it takes touches on the whole of that. The owner listens for its tap.
class BasicButton : public BasicComponent
{
public:
    enum class Look { Active, NotActive, Pressed };

    BasicButton(qreal width, qreal height, QStringList labels = {}, bool active = true);

    /// Chooses the resting look only: a button that is not active still reports taps.
    bool active() const { return m_active; }
    void setActive(bool active);
    Look look() const { return m_look; }

    /// These rebuild the looks; the button is never stretched.
    void setWidth(qreal width);
    void setHeight(qreal height);
    void setLabels(const QStringList &labels);

    QRectF bounds() const override { return {{}, m_size}; }
    QStringList shownTexts() const override { return m_texts; }
    /// The parts that the shown look was drawn from, off the stage and at their opacities in it, in the button's
    /// coordinates: for checks on the texts in the picture. Null until the button is first shown.
    const Sprite *parts() const;

    /// What the art under the button paints for it, in the button's coordinates: the card that its labels stay on,
    /// and the pictures on that card that they keep off. Empty where the button draws all that it shows.
    struct Backdrop
    {
        QRectF card;
        QPainterPath pictures;
    };
    virtual Backdrop backdrop() const { return {}; }

    QVariant value; ///< for the owner's use

protected:
    /// Describes the button. Without parts it is an invisible tap zone.
    virtual void buildAll(ButtonLooks &) const { }
    /// For a subclass whose own state has changed what buildAll() describes.
    void rebuild();

    QSizeF size() const { return m_size; }
    QString label(qsizetype index = 0) const { return m_labels.value(index); }

    DisplayObject *hitTest(QPointF point) override { return bounds().contains(point) ? this : nullptr; }

private:
    void addedToStage() final;
    void showLook(Look look);
    void showRestingLook() { showLook(m_active ? Look::Active : Look::NotActive); }

    QSizeF m_size;
    QStringList m_labels;
    QStringList m_texts;
    std::array<QImage, 3> m_looks;
    std::unique_ptr<ButtonLooks> m_parts;
    Bitmap *m_face;
    Lifetime m_press;
    Look m_look;
    bool m_active;
};

/// An invisible tap zone.
class EmptyButton : public BasicButton
{
public:
    explicit EmptyButton(qreal width = 10, qreal height = 10)
        : BasicButton(width, height)
    {
    }
};
