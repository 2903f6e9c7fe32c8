#pragma once

#include "mobile/core/component/BasicButton.h"

/// A framed button with an icon at the left of its label. Its frame is 348 by 110, whatever is asked.
class ShareButton : public BasicButton
{
public:
    explicit ShareButton(qreal width = 348, qreal height = 110, const QString &label = {});

protected:
    virtual QString icon() const { return "ShareBtnIcon"; }
    virtual qreal labelTop() const { return 28; }

private:
    void buildAll(ButtonLooks &looks) const override;
};

/// One of a pair of choices on the reseller form; the active look is the chosen one.
class BButton : public BasicButton
{
public:
    explicit BButton(qreal width = 280, qreal height = 80, const QString &label = {});

private:
    void buildAll(ButtonLooks &looks) const override;
};

/// The button that leaves the reseller form.
class BackButton : public BasicButton
{
public:
    explicit BackButton(qreal width = 280, qreal height = 80, const QString &label = {});

private:
    void buildAll(ButtonLooks &looks) const override;
};
