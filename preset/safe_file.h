#pragma once
// Replacing a user's file so that no failure, crash or full medium can leave it half-written.

#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "preset_error.h"
#include "user_text.h"

namespace quorvane {

// What a replacement did besides putting the new bytes in place, for the caller to tell.
struct ReplaceOutcome {
    // The file had other names (hard links): they still name the old contents.
    bool otherNamesKeptOldContents = false;
    // The new file could not be given the old one's owner or group (not run as root, another
    // user's file): it belongs to whoever wrote it.
    bool ownerNotKept = false;
    // An access control list or security label the old file had could not be given to the new
    // one. Extended attributes the medium cannot hold at all are left out without a word.
    bool accessListDropped = false;
    bool labelDropped = false;
};

// A write or creation that found no room on the medium (or over the user's quota): a batch
// makes room by committing what it holds and tries again.
class MediumFullError : public FileWriteError {
  public:
    MediumFullError(const std::string& path, UserText reason);
};

// The sentences that tell the user so: ""<path>" was replaced by a new file; its other names
// (hard links) keep the old contents",
UserText OtherNamesWarning(const std::string& path);
// ""<path>" could not keep its owner or group; the new file belongs to the user who wrote it",
UserText OwnerNotKeptWarning(const std::string& path);
// ""<path>" could not keep its access control list or security label".
UserText AttributesDroppedWarning(const std::string& path);
// Every warning `outcome` calls for, for the file at `path`, in the order above.
std::vector<UserText> ReplacementWarnings(const std::string& path, const ReplaceOutcome& outcome);

// What a new file is to hold: `bytes`, or the `size` bytes the open file `source` holds from its
// start, which the system copies without passing them through this process where it can.
struct NewContents {
    // In memory: only viewed, so it must outlive the call it is given to.
    NewContents(std::string_view inMemory) : bytes(inMemory), size(inMemory.size()) {}     // NOLINT
    NewContents(const std::string& inMemory) : NewContents(std::string_view(inMemory)) {}  // NOLINT
    NewContents(const char* inMemory) : NewContents(std::string_view(inMemory)) {}         // NOLINT
    NewContents(int file, std::uint64_t fileSize) : source(file), size(fileSize) {}

    std::string_view bytes;
    int source = -1;
    std::uint64_t size = 0;
};

// True for the name (last component) of a new file a replacement writes beside its target
// (".NAME.quorvane.tmp"), which a run that was killed may have left behind.
bool IsNewFileName(std::string_view name);

// A user's file, opened and locked from before it is read until its replacement has taken its
// name, so that no other program's change in between is overwritten. Symbolic links are
// followed by the kernel, under its protections, and the name they end at is the one replaced,
// once checked to be the file opened; the file need not exist yet. Devices and FIFOs (/dev/stdout,
// a pipe) are written in place, unless the caller asked for a regular file only.
class FileReplacement {
  public:
    enum class Accept { AnyFile, RegularFileOnly };

    // Opens and locks the file at `path` without ever blocking. Throws FileOpenError when it
    // cannot be opened or locked (kLockedReason when another process holds a lock; the system's
    // reason for a link the kernel's protections refuse to follow), and, for RegularFileOnly,
    // when it is a folder, FIFO, device or socket (the reason names which) or a link to nothing
    // (RefuseDanglingLink: no file is created through it); FileChangedError
    // when a link was moved between the look at it and the open.
    FileReplacement(const std::string& path, Accept accept);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    bool Exists() const { return fd_ >= 0; }

    // The locked file, open for reading (-1 when it does not exist), for a caller that reads it
    // once more without a copy, such as to record what its replacement changes.
    int descriptor() const { return inPlace_ ? -1 : fd_; }
    // Where the links end: the name that is replaced.
    const std::string& target() const { return target_; }

    // True when `fd` is open on the very file this replacement opened and locked, so that what
    // is read through it is what the lock holds.
    bool Holds(int fd) const;

    // Every byte of the locked file. Throws FileOpenError with kTooLargeReason, before reading,
    // when it holds more than `limit` bytes, and with the system's reason when a read fails.
    std::string ReadAll(std::size_t limit);

    // Writes `bytes` to a new hidden file beside the target (named after it: a leftover of a
    // killed run is removed here, under the lock), flushes it, checks that the path still names
    // the file that was opened and read (device, inode, size, change time), renames it over the
    // target and flushes the folder: Stage, Flush, Install, then FlushFolderOf. The new file is
    // created private and given the old one's owner, group, access control list, extended
    // attributes and permission bits before it is written; a new one gets 0666 less the umask.
    // A device or FIFO is written in place instead. Call it once.
    // Throws FileOpenError when the new file cannot be created (kLockedReason when another
    // write of the same file is under way, the folder named when it is read-only),
    // MediumFullError when the medium has no room, FileWriteError when writing, flushing or
    // renaming fails, and FileChangedError when another program changed the file: in all three
    // cases the target holds what it held before and no new file is left. Throws FolderFlushError
    // when only the folder's flush failed: the file then holds the new bytes.
    ReplaceOutcome Replace(std::string_view bytes);

    // The steps of Replace for a regular file, so that many replacements can share one flush.
    // Stage writes the new file and starts its write-back to the medium; Flush waits until it is
    // there; Install checks and renames. Until Install the target is untouched, and a
    // replacement destroyed before it removes its new file. Each throws as Replace does for its
    // step; after a throw the new file is gone.
    // A source that ends before its size fails as a write does (Input/output error).
    void Stage(NewContents contents);
    void Flush();
    ReplaceOutcome Install();
    // Removes the staged new file; the target stays locked and may be staged again.
    void Unstage();

    // The new file gets the old one's modification time, so photos sorted by it keep their
    // order. Call it before Stage.
    void KeepModificationTime() { keepTime_ = true; }

    // Flush for a batch whose new files are all staged: where the system allows, syncs the
    // whole filesystem the new file is on once (Linux's syncfs: every file's data and metadata,
    // then the medium's cache) unless `synced` already names it, then waits for this file's own
    // write-back and throws its error as Flush does. False, with nothing done, where that is not
    // known to reach the medium (other systems; filesystems other than ext4, XFS and Btrfs, such
    // as FUSE and network ones) or the sync fails: then Flush.
    bool FlushWithFilesystem(std::vector<dev_t>& synced);

    // The path as the caller named it, and the folder that holds the file replaced.
    const std::string& path() const { return path_; }
    std::string folder() const;

  private:
    void CheckOpened();
    void DropNewFile();

    std::string path_;       // as the caller named it, for messages
    std::string target_;     // where the links end: the name that is replaced
    bool inPlace_ = false;   // a stream, device or FIFO, written where it stands
    int fd_ = -1;            // the locked file, -1 when it does not exist
    struct stat opened_ {};  // the file as opened, then as read
    std::string newName_;    // the staged new file, until it is installed
    int newFd_ = -1;         // held open, and so locked, until the rename
    bool keepTime_ = false;
    ReplaceOutcome kept_;  // what the staged new file could not be given
};

// Throws FileOpenError for `path` when it is a symbolic link to nothing: a file created there
// would appear wherever the link points, outside the folder it seems to be in.
void RefuseDanglingLink(const std::string& path);

// Flushes `folder` to the medium after a rename into it. A folder that cannot be opened is left
// to the system. Throws FolderFlushError naming `path` when the flush fails.
void FlushFolderOf(const std::string& folder, const std::string& path);

// Replaces the contents of the file at `path` with `bytes` through a FileReplacement that
// accepts any file: locked (flock and POSIX record locks both honoured), written beside,
// flushed, renamed over, folder flushed; a device or FIFO is written in place and never renamed
// over. Throws as FileReplacement's constructor and Replace do.
ReplaceOutcome ReplaceFileContents(const std::string& path, std::string_view bytes);

// Makes a write past the process's file size limit (`ulimit -f`) fail as a full medium does, so
// the save is reported and its new file removed, instead of the system ending the process with
// SIGXFSZ between the two. A program that saves calls it once at start.
void ReportOversizeWritesAsErrors();

}  // namespace quorvane
