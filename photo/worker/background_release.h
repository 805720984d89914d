#pragma once
// Letting go of photos' bytes on a thread of its own: closing the last descriptor of a memory
// file frees its pages, a cost the engine need not wait for before it stages the next photo.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "shared_bytes.h"

namespace quorvane::photo {

class BackgroundRelease {
  public:
    BackgroundRelease();
    // Waits until everything handed over is released.
    ~BackgroundRelease();
    BackgroundRelease(const BackgroundRelease&) = delete;
    BackgroundRelease& operator=(const BackgroundRelease&) = delete;

    // Takes `bytes`, to be released soon on the thread of its own.
    void Release(PhotoBytes bytes);

  private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<PhotoBytes> pending_;
    bool ending_ = false;
    std::thread thread_;  // last, so that it starts once the rest is there
};

}  // namespace quorvane::photo
