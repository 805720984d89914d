#include "background_work.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>
#include <chrono>
#include <thread>

namespace {

// How often `wanted` is asked: often enough that a closed window's work ends at once.
constexpr std::chrono::milliseconds kWantedCheck{50};

}  // namespace

void RunWhileHandlingEvents(const std::function<void(std::stop_token)>& work,
                            const std::function<bool()>& wanted) {
    QEventLoop loop;
    // The end is told through the loop's own queue, so it is heard even when it comes before the
    // loop runs; the thread is asked to stop and joined before the loop goes away.
    std::jthread worker([&loop, &work](std::stop_token stop) noexcept {
        work(std::move(stop));
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&worker, &wanted] {
        if (!wanted()) {
            worker.request_stop();
        }
    });
    check.start(kWantedCheck);
    loop.exec();
}
