#pragma once

#include "mobile/app/component/button/Buttons.h"

// The buttons of the parameter editors and of the settings panel.

/// One window size, as a picture on a toggle's plate.
class SizeButton : public BasicButton
{
public:
    /// `code` chooses the picture: "NO", "S", "M", "L" or "XL", in either case.
    explicit SizeButton(qreal width = 280, qreal height = 80, quint32 size = 0, const QString &code = {});

    /// The window size that the button stands for.
    quint32 size() const { return m_size; }

private:
    void buildAll(ButtonLooks &looks) const override;

    quint32 m_size;
    QString m_icon;
};

/// The "?" of an editor.
class Guide2Button : public PictureButton
{
public:
    explicit Guide2Button(qreal width = 86, qreal height = 86);
};

/// The minus and the plus beside a slider.
class ScrollerButton : public BasicButton
{
public:
    ScrollerButton(qreal width, qreal height, QString picture);

private:
    void buildAll(ButtonLooks &looks) const override;

    QString m_picture;
};

/// A tab of the settings panel. In portrait its icon is turned, to stand upright on the turned panel.
class SettingsIconButton : public BasicButton
{
public:
    SettingsIconButton(qreal width, qreal height, QString icon);

private:
    void buildAll(ButtonLooks &looks) const override;

    QString m_icon;
};

/// What stands in place of the current tab.
class SettingsActiveIconButton : public BasicButton
{
public:
    SettingsActiveIconButton(qreal width, qreal height, QString background, QString icon);

private:
    void buildAll(ButtonLooks &looks) const override;

    QString m_background;
    QString m_icon;
};
