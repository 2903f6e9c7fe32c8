#pragma once

#include "mobile/app/vo/Records.h"
#include "mobile/core/component/BasicComponent.h"

/// One glazing as a row: direction, colour, name and number of panes.
class ResultPart : public BasicComponent
{
public:
    enum class Look { Wide, Tall };

    ResultPart(const Result &result, Look look, Facade::Index facade = Facade::North);

    QString url() const { return m_url; }

private:
    void addDirection(Facade::Index facade, qreal middle);

    QString m_url;
};

/// A stack of rows, wide in landscape and tall in portrait. A tap on one opens its product sheet.
class GlazingRows : public BasicComponent
{
public:
    /// Shows the newest proposals, in the look of the present orientation.
    void refresh();

protected:
    explicit GlazingRows(QList<Facade::Index> facades);

private:
    QList<Facade::Index> m_facades;
};

/// A row for each façade.
class Results : public GlazingRows
{
public:
    Results()
        : GlazingRows({Facade::North, Facade::East, Facade::South, Facade::West})
    {
    }
};

/// The one row of the countries where north stands for the whole house.
class OneResult : public GlazingRows
{
public:
    OneResult()
        : GlazingRows({Facade::North})
    {
    }
};
