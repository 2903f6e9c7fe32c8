#pragma once

#include "mobile/core/component/BasicButton.h"

// The buttons that are used across the screens.

/// A label alone; with an empty one, an invisible tap zone.
class BlankButton : public BasicButton
{
public:
    explicit BlankButton(qreal width = 280, qreal height = 86, const QString &label = {});

private:
    void buildAll(ButtonLooks &looks) const override;
};

/// A screen's main button: next, back, accept.
class OverflowBottomButton : public BasicButton
{
public:
    explicit OverflowBottomButton(qreal width = 238, qreal height = 90, const QString &label = {});

private:
    void buildAll(ButtonLooks &looks) const override;
};

/// Shows the current choice of a pick list, which its owner opens.
class DropdownButton : public BasicButton
{
public:
    explicit DropdownButton(qreal width = 280, qreal height = 80, const QString &label = {});

private:
    void buildAll(ButtonLooks &looks) const override;
};

/// One picture, which fades under the finger.
class PictureButton : public BasicButton
{
public:
    PictureButton(qreal width, qreal height, QString picture, PictureSet set = PictureSet::Tablet);

private:
    void buildAll(ButtonLooks &looks) const override;

    QString m_picture;
    PictureSet m_set;
};

class GuideButton : public PictureButton
{
public:
    explicit GuideButton(qreal width = 86, qreal height = 86);
};

/// The "?" of the phone screens.
class QuestionButton : public PictureButton
{
public:
    explicit QuestionButton(qreal width = 200, qreal height = 106);
};

/// On a phone it is 200 by 106, whatever is asked.
class HomeButton : public PictureButton
{
public:
    explicit HomeButton(qreal width = 180, qreal height = 106);
};

class ArrowNextButton : public BasicButton
{
public:
    explicit ArrowNextButton(qreal width = 160, qreal height = 180);

private:
    void buildAll(ButtonLooks &looks) const override;
};

class ArrowPreviousButton : public BasicButton
{
public:
    explicit ArrowPreviousButton(qreal width = 160, qreal height = 180);

private:
    void buildAll(ButtonLooks &looks) const override;
};

/// One choice in a row of choices; the active look is the chosen one.
class ToggleButton : public BasicButton
{
public:
    static constexpr qreal PlateHeight = 82;

    explicit ToggleButton(qreal width = 280, qreal height = PlateHeight, const QString &label = {});

    /// A toggle's background: `picture` stretched over the whole width, so that neighbours in a row join.
    static DisplayObject *plate(const QString &picture, qreal width);

protected:
    virtual QString activePicture() const { return "ToggleActive"; }

private:
    void buildAll(ButtonLooks &looks) const override;
};

/// The white frame of the arrow buttons and of many rows, at any size.
Bitmap *buttonFrame(qreal width, qreal height);
