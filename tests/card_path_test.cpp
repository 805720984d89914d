/*
 * Tests AppendSeparator and the card paths built on it: NIKON/IPTC and NCIPTC01.NMS under the
 * chosen card folder. They also test CreateFolderPath, which makes each missing level, succeeds on
 * levels that already exist and fails where a file stands. FileInTheWay names the first file met
 * along a path. The filesystem tests work inside a ScratchFolder.
 */
#include "card_path.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "test_support.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

using ScratchFolder = test::ScratchDir;

struct SeparatorCase {
    const char* path;
    const char* expected;
};

TEST(AppendSeparator, AddsOneSlashOnlyWhenMissing) {
    // A slash is added only when the path does not already end with one. An empty path becomes
    // "/", and doubled slashes are left as they are.
    constexpr SeparatorCase kCases[] = {
        {"", "/"},           {"/", "/"},     {"a", "a/"},
        {"a/", "a/"},        {"a//", "a//"}, {"/Volumes/CARD", "/Volumes/CARD/"},
        {"dir.d", "dir.d/"},
    };
    for (const SeparatorCase& c : kCases) {
        EXPECT_EQ(AppendSeparator(c.path), c.expected) << "path \"" << c.path << "\"";
    }
}

struct CardCase {
    const char* cardDir;
    const char* folder;
    const char* file;
};

TEST(CardPaths, FolderAndFileBelowTheChosenFolder) {
    // The card folder and the subfolders are joined through one separator, so "/" and "" both give
    // /NIKON/IPTC, and a relative card gives a relative path.
    constexpr CardCase kCases[] = {
        {"/Volumes/CARD", "/Volumes/CARD/NIKON/IPTC", "/Volumes/CARD/NIKON/IPTC/NCIPTC01.NMS"},
        {"/Volumes/CARD/", "/Volumes/CARD/NIKON/IPTC", "/Volumes/CARD/NIKON/IPTC/NCIPTC01.NMS"},
        {"/", "/NIKON/IPTC", "/NIKON/IPTC/NCIPTC01.NMS"},
        {"", "/NIKON/IPTC", "/NIKON/IPTC/NCIPTC01.NMS"},
        {"card", "card/NIKON/IPTC", "card/NIKON/IPTC/NCIPTC01.NMS"},
    };
    for (const CardCase& c : kCases) {
        EXPECT_EQ(CardFolderPath(c.cardDir), c.folder) << "card \"" << c.cardDir << "\"";
        EXPECT_EQ(CardFilePath(c.cardDir), c.file) << "card \"" << c.cardDir << "\"";
    }
}

TEST(CreateFolderPath, CreatesEveryMissingLevel) {
    const ScratchFolder scratch;
    const std::string target = scratch / "CARD/NIKON/IPTC";
    ASSERT_TRUE(CreateFolderPath(target));
    EXPECT_TRUE(fs::is_directory(scratch / "CARD"));
    EXPECT_TRUE(fs::is_directory(target));
}

TEST(CreateFolderPath, AcceptsDoubledAndTrailingSeparators) {
    const ScratchFolder scratch;
    // Empty levels from doubled slashes and a trailing slash are passed over, not treated as
    // names.
    ASSERT_TRUE(CreateFolderPath(scratch.path().string() + "//x//y/"));
    EXPECT_TRUE(fs::is_directory(scratch / "x/y"));
}

TEST(CreateFolderPath, ExistingFolderSucceedsAndLeavesItAsItWas) {
    const ScratchFolder scratch;
    fs::create_directories(scratch / "NIKON/IPTC");
    std::ofstream(scratch / "NIKON/IPTC/NCIPTC01.NMS") << "old";
    // An existing folder, or the root itself, counts as success, and the file inside stays in
    // place.
    EXPECT_TRUE(CreateFolderPath(scratch / "NIKON/IPTC"));
    EXPECT_TRUE(CreateFolderPath("/"));
    EXPECT_TRUE(fs::exists(scratch / "NIKON/IPTC/NCIPTC01.NMS"));
}

TEST(CreateFolderPath, FailsWhereAFileStandsInPlaceOfALevel) {
    const ScratchFolder scratch;
    std::ofstream(scratch / "NIKON") << "not a folder";
    // The file blocks both levels beneath it and its own level, and it is left a regular file.
    EXPECT_FALSE(CreateFolderPath(scratch / "NIKON/IPTC"));
    EXPECT_FALSE(CreateFolderPath(scratch / "NIKON"));
    EXPECT_TRUE(fs::is_regular_file(scratch / "NIKON"));
}

TEST(CreateFolderPath, LevelsCreatedBeforeAFailureStay) {
    const ScratchFolder scratch;
    const std::string tooLong(300, 'n');  // longer than any file system allows for one name
    // No step is rolled back: "made" exists even though the overlong level after it could not be
    // created.
    EXPECT_FALSE(CreateFolderPath(scratch / ("made/" + tooLong + "/IPTC")));
    EXPECT_TRUE(fs::is_directory(scratch / "made"));
}

TEST(CreateFolderPath, EmptyPathFails) {
    EXPECT_FALSE(CreateFolderPath(""));
}

// The level a file takes, wherever on the way it stands; nothing where every level is a folder
// or missing.
TEST(FileInTheWay, NamesTheOutermostFileOnThePath) {
    const ScratchFolder scratch;
    const std::string card = scratch.path().string();
    fs::create_directories(scratch / "A/NIKON");
    std::ofstream(scratch / "A/NIKON/IPTC") << "not a folder";
    std::ofstream(scratch / "B") << "not a folder";
    fs::create_directory(scratch / "C");
    fs::create_symlink(scratch / "B", scratch / "C/NIKON");
    // The returned path keeps the separators exactly as given, doubled ones included. A link named
    // as a level counts as a file when it leads to one, and the link's own path is returned. The
    // search stops with an empty result at a missing level, or when every level is a folder.
    EXPECT_EQ(FileInTheWay(card + "/A/NIKON/IPTC"), card + "/A/NIKON/IPTC");
    EXPECT_EQ(FileInTheWay(card + "/B/NIKON/IPTC"), card + "/B");
    EXPECT_EQ(FileInTheWay(card + "//B//NIKON/"), card + "//B");
    EXPECT_EQ(FileInTheWay(card + "/C/NIKON/IPTC"), card + "/C/NIKON");
    EXPECT_EQ(FileInTheWay(card + "/A/NIKON"), "");
    EXPECT_EQ(FileInTheWay(card + "/missing/B/IPTC"), "");
    EXPECT_EQ(FileInTheWay(""), "");
}

}  // namespace
}  // namespace quorvane
