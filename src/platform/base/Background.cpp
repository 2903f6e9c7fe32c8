#include "platform/base/Background.h"

#include <QThread>

#include <algorithm>

namespace {

// Half the cores: the rest are left to painting, and fewer pictures are decoded at once.
struct Pool : QThreadPool
{
    Pool() { setMaxThreadCount(std::max(2, QThread::idealThreadCount() / 2)); }
};

Q_GLOBAL_STATIC(Pool, pool)

} // namespace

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
