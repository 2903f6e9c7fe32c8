/*
 * Reads the calculated glazing from CalculatorModel and turns its data into colours, letters and
 * pictures.
 */
#include "mobile/app/component/result/Proposals.h"

#include "Images.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CalculatorModel.h"
#include "mobile/core/bitmap/BitmapPool.h"

std::optional<PerFacade<Result>> currentProposals()
{
    PerFacade<Result> proposals;
    for (const Facade::Index facade : Facade::All) {
        const Ref<Result> result = CalculatorModel::result(facade);
        // A single missing façade voids the whole set, so callers never get a partly filled one.
        if (!result)
            return std::nullopt;
        proposals[facade] = *result;
    }
    return proposals;
}

QColor colorOf(const Result &result)
{
    // Read as hexadecimal: "ff8000" gives 255, 128, 0. Text that does not parse gives 0, which is
    // black.
    return QColor::fromRgb(result.color.toUInt(nullptr, 16));
}

QString facadeLetter(Facade::Index facade)
{
    return PerFacade<QString>{lang().n, lang().e, lang().s, lang().w}[facade];
}

Bitmap *optionalPicture(const QString &key)
{
    return Images::registry().has(key) ? poolBmp(key) : new Bitmap;
}
