#pragma once

#include "mobile/app/vo/Records.h"
#include "mobile/core/component/BasicComponent.h"

/// A tile for a benefit that a pack gives at the level `value`. A tap opens the benefit's details.
class PackBenefitPart : public BasicComponent
{
public:
    PackBenefitPart(const Ref<Benefit> &benefit, quint32 value);
};

/// The tiles of the current pack. A tablet shows twelve at a time, a phone all of them.
class PackBenefits : public BasicComponent
{
public:
    explicit PackBenefits(int columns);
};
