/*
 * Defines the buttons of the editors and the settings panel on top of the shared ones. Picture
 * names are settled in the constructors and turned into bitmaps in buildAll(). SizeButton borrows
 * ToggleButton's plates, and both settings buttons place their icon through addTabIcon(), which
 * deals with the orientation.
 */
#include "mobile/app/component/button/EditorButtons.h"

#include "mobile/core/Globals.h"

namespace {

QString sizeIcon(const QString &code)
{
    // A code that is not in the list gives -1 + 1 = 0 and so the "No" picture, as do "NO" and an
    // empty code; "m" gives `WindowSize2`.
    const qsizetype size = QStringList{"S", "M", "L", "XL"}.indexOf(code.toUpper()) + 1;
    return "WindowSize" + (size > 0 ? QString::number(size) : "No");
}

void addTabIcon(ButtonLooks &looks, const QString &key, QPointF pos, LookOpacity opacity)
{
    Bitmap *icon = poolBmp(key);
    if (!Globals::isLandscape()) {
        icon->setRotation(90);
        // The quarter turn about its origin swings the icon to the left of `pos`; moving it right
        // by its width makes up for that.
        pos.rx() += icon->width();
    }
    looks.add(icon, pos, opacity);
}

} // namespace

SizeButton::SizeButton(qreal width, qreal height, quint32 size, const QString &code)
    : BasicButton(width, height)
    , m_size(size)
    , m_icon(sizeIcon(code))
{
}

void SizeButton::buildAll(ButtonLooks &looks) const
{
    constexpr QPointF IconPos(40, 22);
    // bounds() is used because SizeButton::size(), the window size, hides the size() of
    // BasicButton.
    looks.add(ToggleButton::plate("ToggleActive", bounds().width()), {}, Opacity::ActiveOnly);
    looks.add(ToggleButton::plate("ToggleNotActive", bounds().width()), {}, {0, 1, 0.3});
    // Every icon needs a second picture with the suffix: `WindowSize3` and `WindowSize3Sel`.
    looks.add(poolBmp(m_icon + "Sel"), IconPos, Opacity::ActiveOnly);
    looks.add(poolBmp(m_icon), IconPos, Opacity::UnlessActive);
}

Guide2Button::Guide2Button(qreal width, qreal height)
    : PictureButton(width, height, "QuestionButton")
{
}

ScrollerButton::ScrollerButton(qreal width, qreal height, QString picture)
    : BasicButton(width, height)
    , m_picture(std::move(picture))
{
}

void ScrollerButton::buildAll(ButtonLooks &looks) const
{
    looks.add(poolBmp(m_picture), {4, 4}, Opacity::FadesWhenPressed);
}

SettingsIconButton::SettingsIconButton(qreal width, qreal height, QString icon)
    : BasicButton(width, height)
    , m_icon(std::move(icon))
{
}

void SettingsIconButton::buildAll(ButtonLooks &looks) const
{
    addTabIcon(looks, m_icon, {46, 38}, Opacity::FadesWithState);
}

SettingsActiveIconButton::SettingsActiveIconButton(qreal width, qreal height, QString background, QString icon)
    : BasicButton(width, height)
    , m_background(std::move(background))
    , m_icon(std::move(icon))
{
}

void SettingsActiveIconButton::buildAll(ButtonLooks &looks) const
{
    looks.add(poolBmp(m_background));
    addTabIcon(looks, m_icon, {34, 58}, Opacity::Always);
}
