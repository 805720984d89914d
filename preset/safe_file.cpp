#include "safe_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>

#include "file_closer.h"
#include "preset_error.h"

namespace quorvane {
namespace {

// Removes the new file unless the rename has put it in place.
class NewFileRemover {
  public:
    explicit NewFileRemover(std::string path) : path_(std::move(path)) {}
    NewFileRemover(const NewFileRemover&) = delete;
    NewFileRemover& operator=(const NewFileRemover&) = delete;
    ~NewFileRemover() {
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    void Keep() { path_.clear(); }

  private:
    std::string path_;
};

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

struct LinkEnd {
    std::string path;  // where a chain of symbolic links ends; need not exist yet
    bool isStream;     // a link of /proc (as /dev/stdout is) names an open stream, not a file
};

bool IsProcessLink(const std::string& path) {
    return path.starts_with("/proc/");
}

// The file a chain of symbolic links ends at: that file is the one replaced, so the links
// stay links.
LinkEnd FollowLinks(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return {current, false};
        }
        if (IsProcessLink(current)) {
            return {current, true};
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof target) {
            return {current, false};  // the open below reports what is wrong with it
        }
        std::string next(target, static_cast<std::size_t>(length));
        if (next.front() != '/' && current.find('/') != std::string::npos) {
            next = FolderOf(current) + "/" + next;
        }
        current = std::move(next);
    }
    return {current, false};
}

// False for a device node such as macOS's /dev/stdout, which hands out the stream behind it
// even when that stream is a regular file.
bool NamesARegularFile(const std::string& path) {
    struct stat named {};
    return ::lstat(path.c_str(), &named) == 0 && S_ISREG(named.st_mode);
}

// Another process holding either kind of lock makes the save refuse rather than wait. A medium
// that keeps no record locks (some network and FUSE file systems) is no reason to refuse.
bool LockExclusively(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        return false;
    }
    struct flock record {};
    record.l_type = F_WRLCK;
    record.l_whence = SEEK_SET;
    return ::fcntl(fd, F_SETLK, &record) == 0 || (errno != EAGAIN && errno != EACCES);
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
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Devices and pipes cannot be synced (EINVAL); that is not a lost write.
bool FlushToMedium(int fd) {
    return ::fsync(fd) == 0 || errno == EINVAL;
}

std::string NewFileName(const std::string& folder, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const unsigned long long salt = static_cast<unsigned long long>(ticks) ^
                                    (static_cast<unsigned long long>(::getpid()) << 20) ^
                                    (counter++ * 2654435761ULL) ^ attempt;
    return folder + "/.quorvane-" + std::to_string(salt % 100000000000ULL) + ".tmp";
}

// Creates a file in `folder` that no one else has, mode 0666 less the umask as any new file.
int CreateNewFile(const std::string& folder, std::string& name) {
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        name = NewFileName(folder, attempt);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// A medium without permission bits (a FAT card) gives every file the same ones and may not
// implement changing them; that is no failure.
bool KeepPermissions(int fd, mode_t mode) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (st.st_mode & 07777) == (mode & 07777)) {
        return true;
    }
    return ::fchmod(fd, mode & 07777) == 0 || errno == EPERM || errno == ENOTSUP || errno == ENOSYS;
}

// Keeps the owner where we may (root saving a user's file); elsewhere the file becomes ours,
// as any new file would, and FAT has no owners at all.
void TryToKeepOwner(int fd, const struct stat& existing) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (st.st_uid != existing.st_uid || st.st_gid != existing.st_gid)) {
        (void)::fchown(fd, existing.st_uid, existing.st_gid);
    }
}

void FlushFolder(const std::string& folder, const std::string& path) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;  // a folder we may not read: the rename is done, the kernel flushes it later
    }
    FileCloser closer(fd);
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        throw FileWriteError(path, ReasonFromErrno(errno));
    }
}

// A file behind standard output ("> log", ">> log") is written where the stream stands, as
// any program's output would be: after what is already there, never over it.
void WriteInPlace(int fd, FileCloser& closer, const struct stat& st, std::string_view bytes,
                  const std::string& path) {
    if (S_ISREG(st.st_mode) && ::fcntl(fd, F_SETFL, O_APPEND) != 0) {
        throw FileWriteError(path, ReasonFromErrno(errno));
    }
    if (!WriteAll(fd, bytes) || !FlushToMedium(fd) || !closer.Close()) {
        throw FileWriteError(path, ReasonFromErrno(errno));
    }
}

void WriteBesideAndRename(const std::string& target, const struct stat* existing,
                          std::string_view bytes, const std::string& path) {
    const std::string folder = FolderOf(target);
    std::string name;
    const int fd = CreateNewFile(folder, name);
    if (fd < 0) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
    NewFileRemover remover(name);
    FileCloser closer(fd);
    if (existing != nullptr) {
        TryToKeepOwner(fd, *existing);
    }
    if ((existing != nullptr && !KeepPermissions(fd, existing->st_mode)) || !WriteAll(fd, bytes) ||
        ::fsync(fd) != 0 || !closer.Close() || ::rename(name.c_str(), target.c_str()) != 0) {
        throw FileWriteError(path, ReasonFromErrno(errno));
    }
    remover.Keep();
    FlushFolder(folder, path);
}

}  // namespace

void ReplaceFileContents(const std::string& path, std::string_view bytes) {
    const LinkEnd end = FollowLinks(path);
    const int fd = ::open(end.isStream ? path.c_str() : end.path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT || end.isStream) {
            throw FileOpenError(path, ReasonFromErrno(errno));
        }
        WriteBesideAndRename(end.path, nullptr, bytes, path);
        return;
    }
    FileCloser closer(fd);
    if (!LockExclusively(fd)) {
        throw FileOpenError(path, std::string(kLockedReason));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
    if (!S_ISREG(st.st_mode) || end.isStream || !NamesARegularFile(end.path)) {
        WriteInPlace(fd, closer, st, bytes, path);
        return;
    }
    // The lock stays held on the old file until the new one has taken its name.
    WriteBesideAndRename(end.path, &st, bytes, path);
}

void ReportOversizeWritesAsErrors() {
    ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace quorvane
