#pragma once

#include "mobile/core/component/BasicButton.h"

// The buttons of the location screens.

/// Starts the automatic location. On a tablet its plate is part of the background.
class LocAutoButton : public BasicButton
{
public:
    explicit LocAutoButton(qreal width = 304, qreal height = 90);

private:
    void buildAll(ButtonLooks &looks) const override;
};

/// A continent's tab in landscape. It is the selected one when it is not active.
class LocContinentButton : public BasicButton
{
public:
    /// The `code` "eu" marks the first tab of the row, which shows the whole of its picture.
    LocContinentButton(qreal width, qreal height, const QString &label, const QString &code = {});

private:
    void buildAll(ButtonLooks &looks) const override;

    bool m_first;
};

/// A continent's tab in portrait: a label over the screen's tab art, which shows the selection.
class LocPContinentButton : public BasicButton
{
public:
    LocPContinentButton(qreal width, qreal height, const QString &label);

private:
    void buildAll(ButtonLooks &looks) const override;
};

/// Stands for the map of Asia in portrait.
class IndiaButton : public BasicButton
{
public:
    IndiaButton(qreal width, qreal height, const QString &label);

private:
    void buildAll(ButtonLooks &looks) const override;
};
