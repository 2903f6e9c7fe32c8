#pragma once

#include "mobile/app/vo/Records.h"

#include <optional>

/// The choice of one product for the whole house, in the countries with candidate products.
struct CandidateChoice
{
    PerFacade<QList<Result>> candidates; ///< the same index is the same product on every façade
    PerFacade<bool> hasWindows{};
    bool bySash = false; ///< by the performance of the future sash
    bool airco = false;
    bool highPerformance = false;
    quint32 futurWindows = FuturWindows::Basic;
    quint32 summerLevel = SummerLevel::Low;

    /// The most powerful product whose relative gain lies in the summer level's band.
    /// North always names the product, also when it has no windows. None when nothing can be picked.
    std::optional<PerFacade<Result>> pick() const;
};
