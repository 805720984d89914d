#pragma once
// Reading a whole regular file, such as a photo, without ever blocking on a FIFO or device that
// stands where a file was expected; and writing bytes whole to an open file.

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "user_text.h"

namespace quorvane {

// The reason given for a path that names something a program cannot read as a file of its own.
inline constexpr TextSource kNotRegularFileReason =
    Translatable("FileReason", "Not a regular file");

// Why a file of `mode` (st_mode) is not read as a document: "Is a directory", "Is a FIFO (named
// pipe), not a regular file", "Is a device, not a regular file", "Is a socket, not a regular
// file". Empty for a regular file.
UserText NotRegularFileReason(mode_t mode);

// Every byte of the regular file open at `fd`, read from its start. Throws FileOpenError for
// `path` with kTooLargeReason, before reading, when it holds more than `limit` bytes, and with
// the system's reason when a read fails. A file that shrinks meanwhile gives what it holds.
std::string ReadOpenFile(int fd, const std::string& path, std::size_t limit);

// Looks at the file at `path` (following links) before opening it, opens it without blocking
// and reads it whole as ReadOpenFile does. Throws FileOpenError with NotRegularFileReason for
// anything but a regular file, and with the system's reason when it cannot be opened.
std::string ReadRegularFile(const std::string& path, std::size_t limit);

// At most the first `size` bytes of the regular file at `path`, opened without blocking; nothing
// for a FIFO, device, folder or socket, or a file that cannot be opened or read.
std::optional<std::string> ReadRegularFileHead(const std::string& path, std::size_t size);

// Writes all of `bytes` to the open file `fd`, continuing after short writes; false with errno
// set on failure (ENOSPC for a write that takes nothing).
bool WriteAll(int fd, std::string_view bytes);

}  // namespace quorvane
