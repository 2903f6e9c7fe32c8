#include "platform/base/Background.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <latch>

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

void inBands(int rows, const std::function<void(int first, int end)> &band)
{
    constexpr int BandRows = 32; // enough work for a band to outweigh handing it to another thread
    const int bands = (rows + BandRows - 1) / BandRows;
    if (bands <= 1) {
        band(0, rows);
        return;
    }
    // A helper that starts after the last band is done finds none left, and needs nothing but this state.
    struct Shared
    {
        explicit Shared(int bands)
            : left(bands)
        {
        }
        std::atomic<int> next = 0;
        std::latch left;
    };
    const auto shared = std::make_shared<Shared>(bands);
    const auto work = [shared, bands, rows, &band] {
        for (int taken = shared->next++; taken < bands; taken = shared->next++) {
            band(taken * BandRows, std::min(rows, (taken + 1) * BandRows));
            shared->left.count_down();
        }
    };
    QThreadPool *pool = QThreadPool::globalInstance();
    for (int helper = std::min(bands, pool->maxThreadCount()) - 1; helper > 0; --helper)
        pool->start(work);
    work();
    shared->left.wait();
}
