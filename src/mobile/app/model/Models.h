#pragma once

#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/AutoLocatorModel.h"
#include "mobile/app/model/CalculatorModel.h"
#include "mobile/app/model/DataModel.h"
#include "mobile/app/model/PacksModel.h"

/// Owns every model. Their static accessors work for as long as this object lives.
struct Models
{
    DataModel data;
    ApplicationModel application;
    CalculatorModel calculator;
    PacksModel packs;
    AutoLocatorModel autoLocator;
};
