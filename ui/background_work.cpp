#include "background_work.h"

#include <QEventLoop>
#include <QMetaObject>
#include <thread>

void RunWhileHandlingEvents(const std::function<void()>& work) {
    QEventLoop loop;
    // The end is told through the loop's own queue, so it is heard even when it comes before the
    // loop runs; the thread is joined before the loop goes away.
    std::jthread worker([&loop, &work]() noexcept {
        work();
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
}
