#include "platform/base/Background.h"

Q_GLOBAL_STATIC(QThreadPool, pool)

QThreadPool &backgroundPool()
{
    return *pool;
}

void releaseInBackground(QImage &&image)
{
    constexpr qsizetype LargeBytes = 4 << 20;
    if (image.sizeInBytes() < LargeBytes)
        return;
    backgroundPool().start([image = std::exchange(image, {})]() mutable { image = {}; });
}
