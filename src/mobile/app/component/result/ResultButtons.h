#pragma once

#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/dealer/DealerButtons.h"

// The buttons of the tablet result screen. The first two also stand on pack cards and side panels.

/// Leads to the details of a pack.
class InfoButton : public PictureButton
{
public:
    explicit InfoButton(qreal width = 102, qreal height = 102);
};

/// Leads to the results: from a pack card, or out of a side panel.
class PacksCompassButton : public BasicButton
{
public:
    explicit PacksCompassButton(qreal width = 324, qreal height = 94);

private:
    void buildAll(ButtonLooks &looks) const override;
};

class DealerButton : public ShareButton
{
public:
    using ShareButton::ShareButton;

private:
    QString icon() const override { return "DealerBtnIcon"; }
    qreal labelTop() const override;
};

/// A tab of the tab bar. It carries the icon only: the tab itself is the bar's picture.
class ResultsTabButton : public BasicButton
{
protected:
    ResultsTabButton(qreal width, qreal height, QString icon);

private:
    void buildAll(ButtonLooks &looks) const override;

    QString m_icon;
};

class ResultsSettingsButton : public ResultsTabButton
{
public:
    explicit ResultsSettingsButton(qreal width = 186, qreal height = 90);
};

class ResultsPacksButton : public ResultsTabButton
{
public:
    explicit ResultsPacksButton(qreal width = 186, qreal height = 90);
};

/// Raises the summer-comfort level.
class IncreaseButton : public BasicButton
{
public:
    explicit IncreaseButton(qreal width = 280, qreal height = 82, const QString &label = {});

private:
    void buildAll(ButtonLooks &looks) const override;
};

/// A tab in the style of the step bar: "a" and "b" are the halves of a pair, "c" stands alone.
class ResultBreadcrumbButton : public BasicButton
{
public:
    explicit ResultBreadcrumbButton(qreal width = 282, qreal height = 90, const QString &letter = "a");

private:
    void buildAll(ButtonLooks &looks) const override;
};
