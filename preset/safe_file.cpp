#include "safe_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#if defined(__linux__)
#include <sys/sendfile.h>
#endif
#if defined(__linux__)
#include <sys/vfs.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>  // renameat2
#include <utility>

#include "file_attributes.h"
#include "file_closer.h"
#include "preset_error.h"
#include "whole_file.h"

namespace quorvane {
namespace {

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

// The name a chain of symbolic links ends at: that name is the one replaced, so the links stay
// links. Only a name: the file is opened through the path itself, so that the kernel follows the
// links and applies its protections, and the two are then checked to be the same file.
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

// The `size` bytes of `source` from its start, written to `fd`: by the system alone on Linux,
// through a buffer elsewhere.
bool CopyFile(int source, std::uint64_t size, int fd) {
    std::uint64_t done = 0;
#if defined(__linux__)
    off_t offset = 0;
    while (done < size) {
        const ssize_t put = ::sendfile(
            fd, source, &offset,
            static_cast<std::size_t>(std::min<std::uint64_t>(size - done, std::uint64_t{1} << 30)));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0) {
            return false;
        }
        if (put == 0) {
            errno = EIO;  // the source ended before its size
            return false;
        }
        done += static_cast<std::uint64_t>(put);
    }
    return true;
#else
    std::string buffer(std::size_t{1} << 20, '\0');
    while (done < size) {
        const ssize_t got =
            ::pread(source, buffer.data(),
                    static_cast<std::size_t>(std::min<std::uint64_t>(size - done, buffer.size())),
                    static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            errno = EIO;
            return false;
        }
        if (!WriteAll(fd, std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
            return false;
        }
        done += static_cast<std::uint64_t>(got);
    }
    return true;
#endif
}

bool WriteContents(int fd, const NewContents& contents) {
    return contents.source < 0 ? WriteAll(fd, contents.bytes)
                               : CopyFile(contents.source, contents.size, fd);
}

// Devices and pipes cannot be synced (EINVAL); that is not a lost write.
bool FlushToMedium(int fd) {
    return ::fsync(fd) == 0 || errno == EINVAL;
}

constexpr std::string_view kNewFileSuffix = ".quorvane.tmp";
constexpr std::size_t kLongestName = 255;

// The new file is named after the one it replaces (".NAME.quorvane.tmp"), so that a leftover of
// a killed run is found by the next write of the same file. An over-long name is cut on a
// character boundary.
std::string NewFileNameFor(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::size_t room = kLongestName - 1 - kNewFileSuffix.size();
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        name.resize(cut);
    }
    return FolderOf(target) + "/." + name + std::string(kNewFileSuffix);
}

// A lock another process holds; a medium that keeps no locks is no reason to refuse.
bool LockedElsewhere(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

bool StillNamedBy(int fd, const std::string& name) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Creating the new file needs a folder we may write in; the file itself may well be writable.
UserText ReadOnlyFolderReason(const std::string& folder) {
    return {Translatable("FileReason", "Its folder \"%1\" is read-only"),
            {UserText::Verbatim(folder)}};
}

UserText InTheWay(const std::string& name) {
    return {Translatable("FileReason", "Something else named \"%1\" is in the way"),
            {UserText::Verbatim(name)}};
}

// A file of the new file's name that no process holds locked is what a killed write left;
// only such a file is removed, never a link or anything else of that name.
void RemoveLeftover(const std::string& name, const std::string& path) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return;
        }
        throw FileOpenError(path, InTheWay(name));
    }
    FileCloser closer(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        throw FileOpenError(path, InTheWay(name));
    }
    if (LockedElsewhere(fd)) {
        throw FileOpenError(path, kLockedReason);
    }
    if (StillNamedBy(fd, name)) {
        ::unlink(name.c_str());
    }
}

// Creates the new file and locks it: its lock is the right to its name until the rename. A
// replacement starts private (0600) and is given the old file's mode before a byte is written,
// so no one who may not read the old file can open the new one; a file that is new gets 0666
// less the umask, as any new file.
int CreateNewFile(const std::string& name, const std::string& path, mode_t mode) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd =
            ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            if (!LockedElsewhere(fd) && StillNamedBy(fd, name)) {
                return fd;
            }
            ::close(fd);  // another write took it for a leftover; it removes it
            break;
        }
        if (errno == ENOSPC || errno == EDQUOT) {
            throw MediumFullError(path, ReasonFromErrno(errno));
        }
        if (errno == EACCES || errno == EPERM) {
            throw FileOpenError(path, ReadOnlyFolderReason(FolderOf(name)));
        }
        if (errno != EEXIST) {
            throw FileOpenError(path, ReasonFromErrno(errno));
        }
        RemoveLeftover(name, path);
    }
    throw FileOpenError(path, kLockedReason);
}

// A file behind standard output ("> log", ">> log") is written where the stream stands, as
// any program's output would be: after what is already there, never over it.
void WriteInPlace(int fd, const struct stat& st, std::string_view bytes, const std::string& path) {
    if (S_ISREG(st.st_mode) && ::fcntl(fd, F_SETFL, O_APPEND) != 0) {
        throw FileWriteError(path, ReasonFromErrno(errno));
    }
    if (!WriteAll(fd, bytes) || !FlushToMedium(fd)) {
        throw FileWriteError(path, ReasonFromErrno(errno));
    }
}

// Asks the system to begin writing the new file out now, so that a later flush of many files
// waits for all of them at once rather than for each in turn. Only a hint: elsewhere the flush
// itself writes.
void StartWriteBack([[maybe_unused]] int fd) {
#if defined(__linux__)
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

const struct timespec& ChangeTimeOf(const struct stat& st) {
#if defined(__APPLE__)
    return st.st_ctimespec;
#else
    return st.st_ctim;
#endif
}

// The same file, unchanged: a rename over it gives another inode, a write in place another size
// or change time.
bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           ChangeTimeOf(a).tv_sec == ChangeTimeOf(b).tv_sec &&
           ChangeTimeOf(a).tv_nsec == ChangeTimeOf(b).tv_nsec;
}

// Writing clears a file's set-user-ID and set-group-ID bits; the old file's come back.
bool KeepSetIdBits(int fd, mode_t mode) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || (st.st_mode & 07000) == (mode & 07000)) {
        return true;
    }
    return ::fchmod(fd, mode & 07777) == 0 || errno == EPERM;
}

const struct timespec& ModificationTimeOf(const struct stat& st) {
#if defined(__APPLE__)
    return st.st_mtimespec;
#else
    return st.st_mtim;
#endif
}

bool KeepModificationTimeOf(int fd, const struct stat& old) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, ModificationTimeOf(old)};
    return ::futimens(fd, times) == 0;
}

// A file that is new takes a name that nothing holds, never one that appeared meanwhile (a
// link planted there would be replaced); a replacement takes the old file's name.
bool RenameInto(const std::string& from, const std::string& to, bool replacing) {
#if defined(__linux__)
    if (!replacing) {
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
            return true;
        }
        if (errno != EINVAL && errno != ENOSYS) {
            return false;
        }
    }
#endif
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Opens the file a replacement is about to read, or FIFO or device it writes in place.
int OpenTarget(const std::string& name, bool inPlace) {
    // A regular file is opened without blocking: a FIFO put in its place cannot hang the run.
    return ::open(name.c_str(), (inPlace ? O_WRONLY : O_RDWR | O_NONBLOCK) | O_CLOEXEC);
}

}  // namespace

void RefuseDanglingLink(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode) || ::stat(path.c_str(), &st) == 0) {
        return;
    }
    throw FileOpenError(path,
                        {Translatable("FileReason", "It is a link to \"%1\", which does not exist"),
                         {UserText::Verbatim(FollowLinks(path).path)}});
}

bool IsNewFileName(std::string_view name) {
    return name.size() > kNewFileSuffix.size() + 1 && name.front() == '.' &&
           name.ends_with(kNewFileSuffix);
}

MediumFullError::MediumFullError(const std::string& path, UserText reason)
    : FileWriteError(path, std::move(reason)) {}

UserText OwnerNotKeptWarning(const std::string& path) {
    return {Translatable("FileWarning",
                         "\"%1\" could not keep its owner or group; the new file belongs to the "
                         "user who wrote it"),
            {UserText::Verbatim(path)}};
}

UserText AttributesDroppedWarning(const std::string& path) {
    return {Translatable("FileWarning",
                         "\"%1\" could not keep its access control list or security label"),
            {UserText::Verbatim(path)}};
}

std::vector<UserText> ReplacementWarnings(const std::string& path, const ReplaceOutcome& outcome) {
    std::vector<UserText> warnings;
    if (outcome.otherNamesKeptOldContents) {
        warnings.push_back(OtherNamesWarning(path));
    }
    if (outcome.ownerNotKept) {
        warnings.push_back(OwnerNotKeptWarning(path));
    }
    if (outcome.accessListDropped || outcome.labelDropped) {
        warnings.push_back(AttributesDroppedWarning(path));
    }
    return warnings;
}

UserText OtherNamesWarning(const std::string& path) {
    return {Translatable("FileWarning",
                         "\"%1\" was replaced by a new file; its other names (hard links) keep "
                         "the old contents"),
            {UserText::Verbatim(path)}};
}

FileReplacement::FileReplacement(const std::string& path, Accept accept) : path_(path) {
    const LinkEnd end = FollowLinks(path);
    target_ = end.isStream ? path : end.path;
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        if (errno != ENOENT || end.isStream) {
            throw FileOpenError(path, ReasonFromErrno(errno));
        }
        if (accept == Accept::RegularFileOnly) {
            RefuseDanglingLink(path);
        }
        return;  // a new file
    }
    const bool regular = S_ISREG(named.st_mode) && !end.isStream && NamesARegularFile(target_);
    if (!regular && accept == Accept::RegularFileOnly) {
        throw FileOpenError(path, S_ISREG(named.st_mode) ? UserText(kNotRegularFileReason)
                                                         : NotRegularFileReason(named.st_mode));
    }
    inPlace_ = !regular;
    const int fd = OpenTarget(path, inPlace_);
    if (fd < 0) {
        if (errno == ENOENT && !inPlace_) {
            return;  // removed since the look: a new file after all
        }
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
    fd_ = fd;
    try {
        CheckOpened();
    } catch (...) {
        ::close(std::exchange(fd_, -1));  // no destructor runs for a constructor that throws
        throw;
    }
}

void FileReplacement::CheckOpened() {
    if (!LockExclusively(fd_)) {
        throw FileOpenError(path_, kLockedReason);
    }
    if (::fstat(fd_, &opened_) != 0) {
        throw FileOpenError(path_, ReasonFromErrno(errno));
    }
    if (!inPlace_ && !S_ISREG(opened_.st_mode)) {
        throw FileOpenError(path_, NotRegularFileReason(opened_.st_mode));
    }
    if (!inPlace_ && !StillNamedBy(fd_, target_)) {
        throw FileChangedError(path_);  // a link was moved between our look and the kernel's
    }
}

FileReplacement::~FileReplacement() {
    DropNewFile();
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void FileReplacement::Unstage() {
    DropNewFile();
}

// Unlinked before it is closed: while we hold it open, no other write takes it for a leftover.
void FileReplacement::DropNewFile() {
    if (newFd_ < 0) {
        return;
    }
    if (!newName_.empty()) {
        ::unlink(newName_.c_str());
    }
    ::close(newFd_);
    newFd_ = -1;
    newName_.clear();
}

std::string FileReplacement::folder() const {
    return FolderOf(target_);
}

bool FileReplacement::Holds(int fd) const {
    struct stat st {};
    return fd_ >= 0 && ::fstat(fd, &st) == 0 && st.st_dev == opened_.st_dev &&
           st.st_ino == opened_.st_ino;
}

std::string FileReplacement::ReadAll(std::size_t limit) {
    if (fd_ < 0 || inPlace_) {
        return {};
    }
    if (::fstat(fd_, &opened_) != 0) {
        throw FileOpenError(path_, ReasonFromErrno(errno));
    }
    std::string bytes = ReadOpenFile(fd_, path_, limit);
    struct stat read {};
    if (::fstat(fd_, &read) != 0 || !SameFile(read, opened_)) {
        throw FileChangedError(path_);  // written to by another program while we read it
    }
    return bytes;
}

ReplaceOutcome FileReplacement::Replace(std::string_view bytes) {
    if (inPlace_) {
        WriteInPlace(fd_, opened_, bytes, path_);
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0) {
            throw FileWriteError(path_, ReasonFromErrno(errno));
        }
        return {};
    }
    Stage(bytes);
    Flush();
    const ReplaceOutcome outcome = Install();
    FlushFolderOf(folder(), path_);
    return outcome;
}

void FileReplacement::Stage(NewContents contents) {
    DropNewFile();
    const bool existed = fd_ >= 0;
    const std::string name = NewFileNameFor(target_);
    newFd_ = CreateNewFile(name, path_, existed ? 0600 : 0666);
    newName_ = name;
    kept_ = {};
    int error = 0;
    if (existed) {
        const AttributeLoss loss = GiveAttributesOf(fd_, opened_, newFd_);
        kept_.ownerNotKept = loss.owner;
        kept_.accessListDropped = loss.accessList;
        kept_.labelDropped = loss.label;
        error = loss.modeError;
    }
    if (error == 0 && !WriteContents(newFd_, contents)) {
        error = errno;
    }
    if (error == 0 && existed && !KeepSetIdBits(newFd_, opened_.st_mode)) {
        error = errno;
    }
    if (error == 0 && existed && keepTime_ && !KeepModificationTimeOf(newFd_, opened_)) {
        error = errno;
    }
    if (error != 0) {
        DropNewFile();
        if (error == ENOSPC || error == EDQUOT) {
            throw MediumFullError(path_, ReasonFromErrno(error));
        }
        throw FileWriteError(path_, ReasonFromErrno(error));
    }
    StartWriteBack(newFd_);
}

void FileReplacement::Flush() {
    if (::fsync(newFd_) != 0) {
        const int error = errno;
        DropNewFile();
        throw FileWriteError(path_, ReasonFromErrno(error));
    }
}

#if defined(__linux__)
namespace {

// Local filesystems whose syncfs writes every dirty file and commits their metadata with a
// flush of the medium's cache, as fsync would for each.
bool SyncfsReachesMedium(int fd) {
    constexpr long kExt4 = 0xEF53;
    constexpr long kXfs = 0x58465342;
    constexpr long kBtrfs = 0x9123683E;
    struct statfs fs {};
    return ::fstatfs(fd, &fs) == 0 &&
           (fs.f_type == kExt4 || fs.f_type == kXfs || fs.f_type == kBtrfs);
}

}  // namespace
#endif

bool FileReplacement::FlushWithFilesystem([[maybe_unused]] std::vector<dev_t>& synced) {
#if defined(__linux__)
    struct stat st {};
    if (newFd_ < 0 || ::fstat(newFd_, &st) != 0) {
        return false;
    }
    if (std::find(synced.begin(), synced.end(), st.st_dev) == synced.end()) {
        if (!SyncfsReachesMedium(newFd_) || ::syncfs(newFd_) != 0) {
            return false;
        }
        synced.push_back(st.st_dev);
    }
    // syncfs says only that some file failed; this file's own write error is reported here.
    constexpr unsigned kWaitForWriteBack =
        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
    if (::sync_file_range(newFd_, 0, 0, kWaitForWriteBack) != 0) {
        const int error = errno;
        DropNewFile();
        throw FileWriteError(path_, ReasonFromErrno(error));
    }
    return true;
#else
    return false;
#endif
}

ReplaceOutcome FileReplacement::Install() {
    const bool existed = fd_ >= 0;
    struct stat now {};
    const bool present = ::lstat(target_.c_str(), &now) == 0;
    if (present != existed || (existed && !SameFile(now, opened_))) {
        DropNewFile();
        throw FileChangedError(path_);
    }
    if (!RenameInto(newName_, target_, existed)) {
        const int error = errno;
        DropNewFile();
        if (error == EEXIST) {
            throw FileChangedError(path_);
        }
        throw FileWriteError(path_, ReasonFromErrno(error));
    }
    newName_.clear();  // the name is the target's now; closing the file is all that is left
    DropNewFile();
    ReplaceOutcome outcome = kept_;
    outcome.otherNamesKeptOldContents = existed && opened_.st_nlink > 1;
    return outcome;
}

void FlushFolderOf(const std::string& folder, const std::string& path) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;  // a folder we may not read: the rename is done, the kernel flushes it later
    }
    FileCloser closer(fd);
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        throw FolderFlushError(path, ReasonFromErrno(errno));
    }
}

ReplaceOutcome ReplaceFileContents(const std::string& path, std::string_view bytes) {
    FileReplacement file(path, FileReplacement::Accept::AnyFile);
    return file.Replace(bytes);
}

void ReportOversizeWritesAsErrors() {
    ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace quorvane
