/*
 * Reads whole regular files, or their first bytes, through descriptors opened without blocking,
 * and writes buffers in full. ReadRegularFile checks the type at the path before the open and the
 * type of the open file after it. ReadOpenFile then sizes a buffer from fstat and fills it with
 * pread from offset 0. NotRegularFileReason gives the reason shown when the type is wrong.
 */
#include "whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "file_closer.h"
#include "preset_error.h"

namespace quorvane {

// Empty for a regular file. Otherwise it names the kind: EISDIR's system text for a folder, and
// kNotRegularFileReason for any type not listed.
UserText NotRegularFileReason(mode_t mode) {
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISDIR(mode)) {
        return ReasonFromErrno(EISDIR);
    }
    if (S_ISFIFO(mode)) {
        return {Translatable("FileReason", "Is a FIFO (named pipe), not a regular file")};
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return {Translatable("FileReason", "Is a device, not a regular file")};
    }
    if (S_ISSOCK(mode)) {
        return {Translatable("FileReason", "Is a socket, not a regular file")};
    }
    return kNotRegularFileReason;
}

std::string ReadOpenFile(int fd, const std::string& path, std::size_t limit) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
    // The limit is checked against the size before any memory is taken for the buffer.
    if (static_cast<std::uintmax_t>(st.st_size) > limit) {
        throw FileOpenError(path, kTooLargeReason);
    }
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got =
            ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw FileOpenError(path, ReasonFromErrno(errno));
        }
        // The file shrank after fstat: the bytes read so far are kept and the resize below drops
        // the rest. Bytes added after fstat are never read.
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

std::string ReadRegularFile(const std::string& path, std::size_t limit) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
    if (!S_ISREG(st.st_mode)) {
        throw FileOpenError(path, NotRegularFileReason(st.st_mode));
    }
    // Non-blocking, so that a FIFO put in the file's place since the look cannot hang the run.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
    FileCloser closer(fd);
    if (::fstat(fd, &st) != 0) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
    // Checked again on the descriptor, since the path may by now name another file than the one
    // stat saw.
    if (!S_ISREG(st.st_mode)) {
        throw FileOpenError(path, NotRegularFileReason(st.st_mode));
    }
    return ReadOpenFile(fd, path, limit);
}

std::optional<std::string> ReadRegularFileHead(const std::string& path, std::size_t size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    FileCloser closer(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    // A single pread: fewer than size bytes may come back even when the file holds more, and a
    // shorter file gives a shorter head.
    std::string head(size, '\0');
    ssize_t got = -1;
    do {
        got = ::pread(fd, head.data(), head.size(), 0);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        return std::nullopt;
    }
    head.resize(static_cast<std::size_t>(got));
    return head;
}

// Writes all of `bytes`, continuing after short writes; false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write of zero bytes with bytes still left would loop forever, so it is reported as a
        // full medium.
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace quorvane
