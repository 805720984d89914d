/*
 * Serves bounded views of a photo's bytes, either by slicing memory or through a cached window
 * filled with pread, so that small nearby reads reuse one file read.
 */
#include "byte_source.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quorvane::photo {

std::optional<std::string_view> ByteSource::View(std::uint64_t at, std::size_t length) {
    // Rejects views past the end without overflow by comparing size_ - at against length.
    if (length > kLongestView || at > size_ || size_ - at < length) {
        return std::nullopt;
    }
    if (fd_ < 0) {
        return memory_.substr(static_cast<std::size_t>(at), length);
    }
    // A view outside the current window refills the window from `at`, up to kLongestView bytes or
    // the end of the file.
    if (at < windowAt_ || at - windowAt_ + length > window_.size()) {
        // A whole window from `at` on, so that a walk of small steps reads few times.
        window_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kLongestView, size_ - at)));
        std::size_t got = 0;
        // Reading stops once `length` bytes are in. EINTR retries the read, while an error or end
        // of file clears the window and fails the view.
        while (got < length) {
            const ssize_t read = ::pread(fd_, window_.data() + got, window_.size() - got,
                                         static_cast<off_t>(at + got));
            if (read < 0 && errno == EINTR) {
                continue;
            }
            if (read <= 0) {
                window_.clear();
                return std::nullopt;
            }
            got += static_cast<std::size_t>(read);
        }
        window_.resize(got);
        windowAt_ = at;
    }
    return std::string_view(window_).substr(static_cast<std::size_t>(at - windowAt_), length);
}

std::optional<unsigned char> ByteSource::ByteAt(std::uint64_t at) {
    const std::optional<std::string_view> byte = View(at, 1);
    if (!byte) {
        return std::nullopt;
    }
    return static_cast<unsigned char>((*byte)[0]);
}

}  // namespace quorvane::photo
