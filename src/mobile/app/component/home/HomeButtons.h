#pragma once

#include "mobile/app/component/button/Buttons.h"

// The entries of the home screens. They carry texts only: their boxes lie in the background art.

/// The calculator and packs entries. The width picks the arrangement.
class HomeMainButton : public BasicButton
{
public:
    HomeMainButton(QSizeF size, const QString &title, const QString &subtitle);

    Backdrop backdrop() const override;

private:
    void buildAll(ButtonLooks &looks) const override;
};

class HomeSubButton : public BasicButton
{
public:
    HomeSubButton(qreal width, qreal height, const QString &label);

    Backdrop backdrop() const override;

private:
    void buildAll(ButtonLooks &looks) const override;
};

class Smart_HomeMainButton : public BasicButton
{
public:
    Smart_HomeMainButton(qreal width, qreal height, const QString &label);

private:
    void buildAll(ButtonLooks &looks) const override;
};

class Smart_HomeSubButton : public BasicButton
{
public:
    Smart_HomeSubButton(qreal width, qreal height, const QString &label);

private:
    void buildAll(ButtonLooks &looks) const override;
};

/// The certification mark, which on a tablet is part of the art.
class HomeTUVButton : public BasicButton
{
public:
    using BasicButton::BasicButton;

private:
    void buildAll(ButtonLooks &looks) const override;
};

/// Labelled with country, region and city; without labels, a tap zone.
class LocationButton : public BasicButton
{
public:
    using BasicButton::BasicButton;

private:
    void buildAll(ButtonLooks &looks) const override;
};

class GuideHomeButton : public PictureButton
{
public:
    GuideHomeButton();
};

class SettingsHomeButton : public PictureButton
{
public:
    SettingsHomeButton();
};
