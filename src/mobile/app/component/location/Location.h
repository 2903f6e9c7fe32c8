#pragma once

#include "mobile/core/component/BasicComponent.h"

/// The pick lists of country, region and city, one under the other. A choice goes to the model;
/// the buttons show whatever location the model announces, from any source.
class Location : public BasicComponent
{
public:
    Location();

private:
    template<class Record>
    struct Level;

    template<class Record>
    void addLevel(const Level<Record> &level, qreal y);
    template<class Record>
    void openList(const Level<Record> &level);
};
