#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QPromise>
#include <QThreadPool>

#include <functional>
#include <memory>

/// The threads that read and decode for the application. Qt's painting spreads its larger pieces of work over the
/// global pool and waits for them, so they must not queue there behind a picture or a sound being decoded.
QThreadPool &backgroundPool();

/// Runs `band` on bands of the rows from 0 to `rows`, on this thread and on threads of the global pool, as Qt's
/// painting spreads its larger pieces of work, and returns once each band is done. A band goes to whichever thread
/// is free first, so a busy pool leaves more of them to this thread and delays none.
void inBands(int rows, const std::function<void(int first, int end)> &band);

/// Lets go of `image` on a thread of backgroundPool() where it is large: the kernel takes a while to take back the
/// memory of a large picture, and what is drawn next need not wait for it.
void releaseInBackground(QImage &&image);

/// Runs `work` on a thread of backgroundPool(), and gives its result to `done` through the event loop, unless
/// `context` has ended by then. `work` may outlive its caller, so it must hold copies only.
template<class Work, class Done>
void inBackground(QObject *context, Work work, Done done)
{
    using Result = std::invoke_result_t<Work>;
    if (!context)
        return;
    const auto promise = std::make_shared<QPromise<Result>>();
    auto *watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(promise->future());
    promise->start();
    backgroundPool().start([promise, work] {
        promise->addResult(work());
        promise->finish();
    });
}
