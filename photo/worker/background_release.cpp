/*
 * Frees PhotoBytes on a thread of its own. Release queues them under the mutex and wakes Serve,
 * which takes the whole queue and destroys it unlocked. The destructor sets ending_ and joins the
 * thread; Serve returns only once the queue is empty, so everything queued is released first.
 */
#include "background_release.h"

#include <utility>

namespace quorvane::photo {

BackgroundRelease::BackgroundRelease() : thread_([this] { Serve(); }) {}

BackgroundRelease::~BackgroundRelease() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BackgroundRelease::Release(PhotoBytes bytes) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back(std::move(bytes));
    }
    wake_.notify_one();
}

void BackgroundRelease::Serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || !pending_.empty(); });
        if (pending_.empty()) {
            return;  // ending, and nothing is left
        }
        std::deque<PhotoBytes> taken;
        // Taking the whole queue at once keeps Release callers from waiting while the bytes are
        // freed.
        taken.swap(pending_);
        lock.unlock();
        taken.clear();  // the closes, outside the lock
        lock.lock();
    }
}

}  // namespace quorvane::photo
