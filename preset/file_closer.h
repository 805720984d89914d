#pragma once
// Closing a file descriptor on every way out of a function, or handing it on to a new owner.

#include <unistd.h>

#include <utility>

namespace quorvane {

// Owns fd: closes it when it goes out of scope unless Close() already did or it was moved on.
class FileCloser {
  public:
    FileCloser() = default;
    explicit FileCloser(int fd) : fd_(fd) {}
    FileCloser(FileCloser&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileCloser& operator=(FileCloser&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;
    ~FileCloser() { Close(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

    // Closes now; false when close() reports an error (a write that did not reach the file).
    bool Close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_ = -1;
};

}  // namespace quorvane
