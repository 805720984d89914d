/*
 * Tests ReplacementBatch, which gathers FileReplacement objects with their new contents and
 * replaces them together on Commit. Each test builds three photos in two folders with OldFiles and
 * stages them with StageAll. It then checks the disk: nothing changes before Commit, and a file
 * another program changed is reported per file rather than overwritten. Dropping, rolling back,
 * taking back or destroying a batch must leave no new file behind.
 */
#include "replacement_batch.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "preset_error.h"
#include "test_support.h"

namespace quorvane {
namespace {

using test::ReadBytes;
using test::ScratchDir;
using test::WriteBytes;

// Collects regular files only, named relative to the scratch folder, so the set compares with
// literals such as "a/1.JPG"; staged new files count too, which the size checks rely on.
std::set<std::string> FilesUnder(const ScratchDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        if (entry.is_regular_file()) {
            names.insert(std::filesystem::relative(entry.path(), dir.path()).string());
        }
    }
    return names;
}

// Photos in two folders, each holding "old <name>".
std::vector<std::string> OldFiles(const ScratchDir& dir) {
    std::filesystem::create_directory(dir / "a");
    std::filesystem::create_directory(dir / "b");
    std::vector<std::string> paths;
    for (const char* name : {"a/1.JPG", "a/2.JPG", "b/3.JPG"}) {
        paths.push_back(dir / name);
        // The contents start with "old ", so later checks can tell an untouched file by that
        // prefix.
        WriteBytes(paths.back(), std::string("old ") + name);
    }
    return paths;
}

void StageAll(ReplacementBatch& batch, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        auto file =
            std::make_unique<FileReplacement>(path, FileReplacement::Accept::RegularFileOnly);
        // Each file is read before it is staged; the 1 MiB limit is far above these few bytes.
        file->ReadAll(1 << 20);
        // The new contents are "new " plus the path, so each file adds 4 bytes plus its path
        // length to stagedBytes.
        batch.Stage(std::move(file), "new " + path);
    }
}

TEST(ReplacementBatch, CommitReplacesEveryFileAndSaysWhichOneAnotherProgramChanged) {
    ScratchDir dir;
    const std::vector<std::string> paths = OldFiles(dir);
    ReplacementBatch batch;
    StageAll(batch, paths);
    EXPECT_EQ(batch.size(), 3u);
    // Three files at 4 bytes of "new " each give the 12; each path's length is added to that.
    EXPECT_EQ(batch.stagedBytes(), 12 + paths[0].size() + paths[1].size() + paths[2].size());
    for (const std::string& path : paths) {
        EXPECT_EQ(ReadBytes(path).rfind("old ", 0), 0u) << "touched before the commit: " << path;
    }
    // The change comes after staging, so Commit must notice that the file differs from what was
    // read.
    WriteBytes(paths[1], "theirs");  // another program, between staging and commit

    const std::vector<ReplacementBatch::Result> results = batch.Commit();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results[0].error);
    EXPECT_FALSE(results[2].error);
    // Result.error holds an exception_ptr; rethrowing it is how its type gets checked.
    EXPECT_THROW(std::rethrow_exception(results[1].error), FileChangedError);
    EXPECT_EQ(ReadBytes(paths[0]), "new " + paths[0]);
    EXPECT_EQ(ReadBytes(paths[1]), "theirs");
    EXPECT_EQ(ReadBytes(paths[2]), "new " + paths[2]);
    // No staged new file is left beside the originals after Commit.
    EXPECT_EQ(FilesUnder(dir), (std::set<std::string>{"a/1.JPG", "a/2.JPG", "b/3.JPG"}));
    // Commit empties the batch whether each file succeeded or failed.
    EXPECT_EQ(batch.size(), 0u);
}

TEST(ReplacementBatch, WhatIsDroppedRolledBackOrNeverCommittedLeavesNoTrace) {
    ScratchDir dir;
    const std::vector<std::string> paths = OldFiles(dir);
    const std::set<std::string> before = FilesUnder(dir);
    {
        ReplacementBatch batch;
        StageAll(batch, paths);
        // Drops the entries from index 1 on, so only the first stays staged; its new file already
        // exists on disk, as the count below shows.
        batch.DropFrom(1);
        EXPECT_EQ(batch.size(), 1u);
        EXPECT_EQ(batch.stagedBytes(), 4 + paths[0].size());
        EXPECT_EQ(FilesUnder(dir).size(), before.size() + 1);  // the first one's new file
        // RollBack removes the remaining staged new file and leaves the original untouched.
        batch.RollBack();
        EXPECT_EQ(FilesUnder(dir), before);
        // Staged again and left uncommitted: the batch's destructor at the closing brace must
        // clean up just as RollBack did.
        StageAll(batch, paths);
    }  // dropped uncommitted
    EXPECT_EQ(FilesUnder(dir), before);
    for (const std::string& path : paths) {
        EXPECT_EQ(ReadBytes(path).rfind("old ", 0), 0u) << path;
    }
}

// Whether a lock on `path` is held through another open of it (this process's or another's).
bool LockedElsewhere(const std::string& path) {
    // Opens a fresh descriptor. flock locks belong to the open file description, so this one
    // conflicts with a lock held through any other open of the file, even one in this process.
    const int fd = ::open(path.c_str(), O_RDONLY);
    // Only a non-blocking exclusive attempt failing with EWOULDBLOCK counts as locked, and any
    // other failure as not; closing the descriptor drops the lock if this attempt took it.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

// The files taken back are the caller's again, still locked and unstaged, and can be staged in
// another batch; a stage that fails leaves its file with the caller too.
TEST(ReplacementBatch, FilesTakenBackStayLockedAndCanBeStagedAgain) {
    ScratchDir dir;
    const std::vector<std::string> paths = OldFiles(dir);
    const std::set<std::string> before = FilesUnder(dir);
    ReplacementBatch batch;
    StageAll(batch, paths);
    // Returns the entries from index 1 on, in staging order, and the caller now owns them.
    std::vector<std::unique_ptr<FileReplacement>> back = batch.TakeBackFrom(1);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->path(), paths[1]);
    EXPECT_EQ(back[1]->path(), paths[2]);
    EXPECT_EQ(batch.size(), 1u);
    EXPECT_EQ(batch.stagedBytes(), 4 + paths[0].size());
    EXPECT_EQ(FilesUnder(dir).size(), before.size() + 1);  // only the first one's new file
    // No batch holds paths[1] any more, yet its lock must still be in force.
    EXPECT_TRUE(LockedElsewhere(paths[1])) << "taken back unlocked";

    ReplacementBatch again;
    for (std::unique_ptr<FileReplacement>& file : back) {
        again.Stage(std::move(file), "again");
        // Stage took ownership, which leaves the moved-from pointer null.
        EXPECT_EQ(file, nullptr);
    }
    // The first batch still holds paths[0] and commits it on its own.
    EXPECT_FALSE(batch.Commit()[0].error);
    for (const ReplacementBatch::Result& result : again.Commit()) {
        EXPECT_FALSE(result.error);
    }
    EXPECT_EQ(ReadBytes(paths[0]), "new " + paths[0]);
    EXPECT_EQ(ReadBytes(paths[1]), "again");
    EXPECT_EQ(ReadBytes(paths[2]), "again");
    EXPECT_EQ(FilesUnder(dir), before);

    // A folder gone since the file was opened: the stage fails and the file stays the caller's.
    auto file =
        std::make_unique<FileReplacement>(paths[2], FileReplacement::Accept::RegularFileOnly);
    file->ReadAll(1 << 20);
    // The folder of paths[2] no longer exists under its old name when Stage runs.
    std::filesystem::rename(dir / "b", dir / "moved");
    EXPECT_THROW(again.Stage(std::move(file), "lost"), FileOpenError);
    // A Stage that throws does not take the pointer: the caller still owns the file.
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->path(), paths[2]);
    EXPECT_EQ(again.size(), 0u);
}

}  // namespace
}  // namespace quorvane
