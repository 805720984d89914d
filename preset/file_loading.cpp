#include "file_loading.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/mman.h>  // MADV_COLLAPSE, newer than the C library
#include <sys/mman.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <span>
#include <utility>

#include "file_closer.h"
#include "preset_error.h"
#include "whole_file.h"

namespace quorvane {

namespace {

LineList LoadOpenedPreset(int fd, const std::string& path, std::size_t limit) {
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        throw FileOpenError(path, errno == EWOULDBLOCK ? kLockedReason : ReasonFromErrno(errno));
    }
    struct stat st {};
    std::size_t expected = LineListBuilder::kSlice;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        if (static_cast<std::uintmax_t>(st.st_size) > limit) {
            throw FileOpenError(path, kTooLargeReason);
        }
        expected = static_cast<std::size_t>(st.st_size) + 1;  // + 1 to meet the end at once
    }
    // Reads at most one byte past the limit: enough to know the file is too large.
    const std::size_t most = limit < SIZE_MAX ? limit + 1 : limit;
    LineListBuilder builder(std::min(expected, most));
    std::size_t total = 0;
    for (;;) {
        const std::span<char> room = builder.Room(std::min(LineListBuilder::kSlice, most - total));
        const ssize_t n = ::read(fd, room.data(), room.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw FileOpenError(path, ReasonFromErrno(errno));
        }
        if (n == 0) {
            return std::move(builder).Finish();
        }
        total += static_cast<std::size_t>(n);
        if (total > limit) {
            throw FileOpenError(path, kTooLargeReason);
        }
        builder.Commit(static_cast<std::size_t>(n));
    }
}

}  // namespace

LineList LoadPresetFromFile(const std::string& path, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
    FileCloser closer(fd);
    return LoadOpenedPreset(fd, path, limit);
}

LineList LoadPresetFromRegularFile(const std::string& path, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
    FileCloser closer(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
    if (!S_ISREG(st.st_mode)) {
        throw FileOpenError(path, NotRegularFileReason(st.st_mode));
    }
    return LoadOpenedPreset(fd, path, limit);
}

// The hints cover the pages that `data` touches. The allocator has already written its header
// into the first page, which keeps the first 2 MiB stretch on small pages unless it is
// collapsed into a huge page now.
void AdviseHugePages([[maybe_unused]] const void* data, [[maybe_unused]] std::size_t size) {
#if defined(__linux__)
    if (size < 4 * kHugePageSize) {
        return;
    }
    const auto first = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = first & ~std::uintptr_t{kSmallPageSize - 1};
    const std::uintptr_t end =
        (first + size + kSmallPageSize - 1) & ~std::uintptr_t{kSmallPageSize - 1};
    ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    if ((first & (kHugePageSize - 1)) < kSmallPageSize) {
        // The stretch begins in the buffer's own first page, so it is all ours to collapse.
        ::madvise(reinterpret_cast<void*>(begin), kHugePageSize, MADV_COLLAPSE);
    }
#endif
}

}  // namespace quorvane
