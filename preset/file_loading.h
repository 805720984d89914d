#pragma once
// Loading a preset file from disk into its lines, and the page hints for the large buffers that
// loading fills once from start to end.

#include <cstddef>
#include <string>

#include "line_list.h"

namespace quorvane {

// The most bytes a preset file may hold to be loaded: far above any real preset (a few hundred
// bytes, at most a few kilobytes), low enough that no file can exhaust memory.
inline constexpr std::size_t kPresetFileLimit = std::size_t{16} << 20;  // 16 MiB

// Reads the whole file at `path` under a shared non-blocking lock and splits it into lines.
// Throws FileOpenError when the file cannot be opened, locked (another process holds an
// exclusive lock) or read, e.g. a directory; its reason is the system's, or kLockedReason, or
// kTooLargeReason when it holds more than `limit` bytes: a regular file is refused before it is
// read, a device or FIFO that never ends (/dev/zero) as soon as the limit is passed.
LineList LoadPresetFromFile(const std::string& path, std::size_t limit = kPresetFileLimit);

// As LoadPresetFromFile, for a program that must never wait on what it opens (the window): the
// file is opened without blocking, and anything but a regular file (a FIFO, a device, a folder)
// is refused with FileOpenError and NotRegularFileReason before a byte is read, as photos are.
LineList LoadPresetFromRegularFile(const std::string& path, std::size_t limit = kPresetFileLimit);

inline constexpr std::size_t kHugePageSize = std::size_t{2} << 20;
inline constexpr std::size_t kSmallPageSize = 4096;

// The capacity to allocate for a buffer of `bytes` that AdviseHugePages is to cover. A huge page
// (2 MiB) can back only a stretch that is aligned and wholly inside one mapping; a whole number
// of huge pages less one page (the allocator's header goes in that page) makes the allocator's
// mapping a whole number of huge pages, which the kernel places on a 2 MiB boundary. Small
// buffers keep their size.
constexpr std::size_t HugePageCapacity(std::size_t bytes) {
    if (bytes < 4 * kHugePageSize) {
        return bytes;
    }
    return (bytes + kSmallPageSize + kHugePageSize - 1) / kHugePageSize * kHugePageSize -
           kSmallPageSize;
}

// Asks the system to back the large buffer [data, data + size) with huge pages: it is about to
// be filled once, and on a virtual machine each 4 KiB page fault is dear. Only a hint; where it
// is refused, or the system has no such pages (anything but Linux), nothing changes.
void AdviseHugePages(const void* data, std::size_t size);

}  // namespace quorvane
