#pragma once
// Many file replacements that share one flush: each new file is written beside its target and
// its write-back started, then one barrier waits for all of them, then the renames, then one
// flush for each folder. A version-control system commits many objects the same way: written
// and flushed together, made visible only afterwards.
//
// What each step guarantees, for every file of the batch:
//   Stage   the new file is written beside the target, under the target's lock; the target is
//           untouched. A batch dropped, rolled back or killed now leaves every target as it was
//           (a killed run's new files are removed by the next write of the same file).
//   Commit  1. barrier: every staged new file is on the medium; targets still untouched.
//           2. renames: each target is checked to be the file that was read, then replaced by
//              its new file in one rename; at every moment it is the old file or the new one,
//              whole. A target another program changed is left as it is.
//           3. folder flushes: once its folder is flushed, a replaced file is on the medium
//              under its name, and only then is it reported done.

#include <cstddef>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "safe_file.h"

namespace quorvane {

class ReplacementBatch {
  public:
    // What became of one staged file, in staging order.
    struct Result {
        ReplaceOutcome outcome;
        // Null when the file was replaced and its folder flushed; else the FileWriteError,
        // FileChangedError or FolderFlushError (the file then holds the new bytes) that says
        // why, to be rethrown where it is reported.
        std::exception_ptr error;
    };

    ReplacementBatch() = default;
    ReplacementBatch(const ReplacementBatch&) = delete;
    ReplacementBatch& operator=(const ReplacementBatch&) = delete;
    // Rolls back whatever is staged and not committed: its new files are removed.
    ~ReplacementBatch() = default;

    // Stages `contents` as the new contents of `file` (a regular file or a new one) and takes it.
    // Throws as FileReplacement::Stage does; `file` is then left with the caller, still locked,
    // and the rest of the batch stays.
    void Stage(std::unique_ptr<FileReplacement>&& file, NewContents contents);

    // Stages `contents` as a record of what the batch replaces (an undo journal), which is on
    // the medium before any other file of the batch is renamed: flushed by the same barrier,
    // then renamed and its folder flushed first. When that fails, no other file is renamed,
    // and each one's Result is that error. Throws as Stage does.
    void StageRecord(std::unique_ptr<FileReplacement>&& file, NewContents contents);

    // How many files are staged, and how many bytes their new contents hold.
    std::size_t size() const { return files_.size(); }
    std::size_t stagedBytes() const { return bytes_; }

    // Drops the files staged after the first `count`: their new files are removed and their
    // targets untouched. RollBack() drops them all.
    void DropFrom(std::size_t count);
    void RollBack() {
        DropFrom(0);
        records_.clear();
    }
    // Hands back the files staged after the first `count`, in staging order, with their new
    // files removed: still locked, to be staged again once the medium has room.
    std::vector<std::unique_ptr<FileReplacement>> TakeBackFrom(std::size_t count);

    // Runs the barrier, the renames and the folder flushes for every staged file and returns
    // what became of each; the batch is empty afterwards. One file's failure is its own Result.
    std::vector<Result> Commit();

  private:
    // Installs the records; the error that keeps the other files from being renamed, if any.
    std::exception_ptr InstallRecords();

    std::vector<std::unique_ptr<FileReplacement>> files_;
    std::vector<std::unique_ptr<FileReplacement>> records_;
    std::vector<std::size_t> sizes_;  // each staged file's new bytes
    std::size_t bytes_ = 0;
};

}  // namespace quorvane
