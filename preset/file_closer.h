#pragma once
// Closing a file descriptor on every way out of a function.

#include <unistd.h>

namespace quorvane {

// Closes fd when it goes out of scope unless Close() already did.
class FileCloser {
  public:
    explicit FileCloser(int fd) : fd_(fd) {}
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;
    ~FileCloser() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // Closes now; false when close() reports an error (a write that did not reach the file).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

}  // namespace quorvane
