// Feeds the readers of the maps services' answers any bytes.

#include "mobile/app/model/MapsAnswers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray xml(reinterpret_cast<const char *>(data), qsizetype(size));
    MapsAnswers::readPlace(xml);
    const MapsAnswers::Distance distance = MapsAnswers::readDistance(xml);
    if (distance.metres && !std::isfinite(*distance.metres))
        std::abort(); // a distance is always a usable number
    return 0;
}
