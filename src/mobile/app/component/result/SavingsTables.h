#pragma once

#include "mobile/core/component/BasicComponent.h"

// The figures of the last calculation, laid out. Each table is built at once, and anew by refresh().

/// The summer-comfort sentence for `comfortSummer` of the figures.
QString comfortSentence(const QString &comfortSummer);

/// The tablet's table: the savings and the comfort, each under its title, as far as the country has them.
class Table : public BasicComponent
{
public:
    Table() { refresh(); }

    void refresh();

private:
    /// Returns the title's tap area.
    DisplayObject *addTitle(const QString &text, qreal y);
};

/// The phone's savings.
class Savings : public BasicComponent
{
public:
    Savings() { refresh(); }

    void refresh();
};

/// The phone's comfort. Its one row begins RowTop below its origin.
class Comfort_Tab : public BasicComponent
{
public:
    static constexpr qreal RowTop = 172;

    Comfort_Tab() { refresh(); }

    void refresh();
};
