#include "replacement_batch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "preset_error.h"
#include "test_support.h"

namespace quorvane {
namespace {

using test::ReadBytes;
using test::ScratchDir;
using test::WriteBytes;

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
        WriteBytes(paths.back(), std::string("old ") + name);
    }
    return paths;
}

void StageAll(ReplacementBatch& batch, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        auto file =
            std::make_unique<FileReplacement>(path, FileReplacement::Accept::RegularFileOnly);
        file->ReadAll(1 << 20);
        batch.Stage(std::move(file), "new " + path);
    }
}

TEST(ReplacementBatch, CommitReplacesEveryFileAndSaysWhichOneAnotherProgramChanged) {
    ScratchDir dir;
    const std::vector<std::string> paths = OldFiles(dir);
    ReplacementBatch batch;
    StageAll(batch, paths);
    EXPECT_EQ(batch.size(), 3u);
    EXPECT_EQ(batch.stagedBytes(), 12 + paths[0].size() + paths[1].size() + paths[2].size());
    for (const std::string& path : paths) {
        EXPECT_EQ(ReadBytes(path).rfind("old ", 0), 0u) << "touched before the commit: " << path;
    }
    WriteBytes(paths[1], "theirs");  // another program, between staging and commit

    const std::vector<ReplacementBatch::Result> results = batch.Commit();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results[0].error);
    EXPECT_FALSE(results[2].error);
    EXPECT_THROW(std::rethrow_exception(results[1].error), FileChangedError);
    EXPECT_EQ(ReadBytes(paths[0]), "new " + paths[0]);
    EXPECT_EQ(ReadBytes(paths[1]), "theirs");
    EXPECT_EQ(ReadBytes(paths[2]), "new " + paths[2]);
    EXPECT_EQ(FilesUnder(dir), (std::set<std::string>{"a/1.JPG", "a/2.JPG", "b/3.JPG"}));
    EXPECT_EQ(batch.size(), 0u);
}

TEST(ReplacementBatch, WhatIsDroppedRolledBackOrNeverCommittedLeavesNoTrace) {
    ScratchDir dir;
    const std::vector<std::string> paths = OldFiles(dir);
    const std::set<std::string> before = FilesUnder(dir);
    {
        ReplacementBatch batch;
        StageAll(batch, paths);
        batch.DropFrom(1);
        EXPECT_EQ(batch.size(), 1u);
        EXPECT_EQ(batch.stagedBytes(), 4 + paths[0].size());
        EXPECT_EQ(FilesUnder(dir).size(), before.size() + 1);  // the first one's new file
        batch.RollBack();
        EXPECT_EQ(FilesUnder(dir), before);
        StageAll(batch, paths);
    }  // dropped uncommitted
    EXPECT_EQ(FilesUnder(dir), before);
    for (const std::string& path : paths) {
        EXPECT_EQ(ReadBytes(path).rfind("old ", 0), 0u) << path;
    }
}

}  // namespace
}  // namespace quorvane
