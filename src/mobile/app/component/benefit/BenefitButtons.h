#pragma once

#include "mobile/app/component/button/Buttons.h"

/// A large picture with a white label across its lower part.
class CaptionedButton : public BasicButton
{
protected:
    CaptionedButton(qreal width, qreal height, const QString &label, QString picture);

private:
    void buildAll(ButtonLooks &looks) const override;

    QString m_picture;
};

/// Leads to the store page of the acoustic app.
class AppButton : public CaptionedButton
{
public:
    explicit AppButton(qreal width = 276, qreal height = 234, const QString &label = {})
        : CaptionedButton(width, height, label, "AppButton")
    {
    }
};

/// Leads to the acoustic simulator.
class ExperienceButton : public CaptionedButton
{
public:
    explicit ExperienceButton(qreal width = 276, qreal height = 234, const QString &label = {})
        : CaptionedButton(width, height, label, "ExperienceButton")
    {
    }
};

class CloseButton : public PictureButton
{
public:
    explicit CloseButton(qreal width = 86, qreal height = 86)
        : PictureButton(width, height, "CloseButton")
    {
    }
};

/// The title of a section of a benefit's texts. It is active while the section is open.
class BenefitInfoTitleButton : public BasicButton
{
public:
    explicit BenefitInfoTitleButton(qreal width = 530, qreal height = 100, const QString &label = {});

private:
    void buildAll(ButtonLooks &looks) const override;
};
