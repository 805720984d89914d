/*
 * Tests loading preset files from disk. A record parsed from a data file must survive a save and a
 * load unchanged. Paths that cannot be opened, and files over a size limit, raise FileOpenError
 * with a fixed message and a reason. Another process's shared lock must not block a load.
 * LoadPresetFromFile returns the file's lines for ParsePresetLines to fill a PresetRecord, and
 * ScratchDir gives a directory whose path joins with "/".
 */
#include "file_loading.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "nms_reader.h"
#include "nms_writer.h"
#include "preset_error.h"
#include "test_support.h"

namespace quorvane {
namespace {

using test::DataFile;
using test::ReadBytes;
using test::ScratchDir;

TEST(LoadPresetFromFile, WrittenFileReadsBackToItsRecord) {
    ScratchDir dir;
    PresetRecord written;
    ParsePresetLines(SplitFileLines(ReadBytes(DataFile("full.nms"))), written);
    // Writing and reading back through a real file covers the writer, the file I/O and the reader
    // together. The caption check shows that quotes, an ampersand and the spaces around the last
    // line survive.
    SavePresetToFile(written, dir / "trip.NMS");
    PresetRecord read;
    ParsePresetLines(LoadPresetFromFile(dir / "trip.NMS"), read);
    EXPECT_EQ(read, written);
    EXPECT_EQ(read.CaptionLines(),
              (std::vector<std::string>{"Place Bellecour, early morning.",
                                        "Pigeons & \"tourists\".", " Second paragraph "}));
}

TEST(LoadPresetFromFile, UnreadableFilesAreOpenErrors) {
    ScratchDir dir;
    const std::string locked = dir / "locked.NMS";
    test::WriteBytes(locked, "0,nikon,profile,x\n");
    // Another process holds an exclusive lock through the whole loop. The third case expects an
    // error with kLockedReason, so a load that waited for the lock would hang the test.
    test::LockHolder holder(locked, LOCK_EX);
    // The first two reasons are the system's error texts for a missing path and for a directory.
    const std::pair<std::string, std::string> kCases[] = {
        {dir / "missing.NMS", "No such file or directory"},
        {dir.path().string(), "Is a directory"},
        {locked, std::string(kLockedReason.source)},
    };
    for (const auto& [path, reason] : kCases) {
        try {
            LoadPresetFromFile(path);
            // Reached only when the load returned. Any exception other than FileOpenError escapes
            // and fails the test.
            ADD_FAILURE() << path << " was read";
        } catch (const FileOpenError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to open file \"" + path + "\"");
            EXPECT_EQ(e.reason(), reason) << path;
        }
    }
}

// Returns the reason of the FileOpenError thrown, or "read" when the load succeeds, so a
// comparison with the too-large reason fails visibly.
std::string TooLargeReasonOf(const std::string& path, std::size_t limit) {
    try {
        LoadPresetFromFile(path, limit);
    } catch (const FileOpenError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to open file \"" + path + "\"");
        return e.reason();
    }
    return "read";
}

TEST(LoadPresetFromFile, FilesAboveTheLimitAreRefused) {
    ScratchDir dir;
    const std::string path = dir / "big.NMS";
    test::WriteBytes(path, std::string(1000, '\n'));
    // 1000 newlines split into 1000 empty lines. A file exactly at the limit is accepted, and a
    // limit of 999 refuses it.
    EXPECT_EQ(LoadPresetFromFile(path, 1000).size(), 1000u);
    EXPECT_EQ(TooLargeReasonOf(path, 999), kTooLargeReason.source);
    // A file far above the default limit, refused before a byte of it is read.
    const std::string sparse = dir / "sparse.NMS";
    test::WriteBytes(sparse, "");
    // Extends the empty file to 2^36 bytes as a sparse file, so its size is huge without filling
    // the disk.
    ASSERT_EQ(::truncate(sparse.c_str(), off_t{1} << 36), 0);
    EXPECT_EQ(TooLargeReasonOf(sparse, kPresetFileLimit), kTooLargeReason.source);
    // A device that never ends is stopped at the limit while it is read.
    EXPECT_EQ(TooLargeReasonOf("/dev/zero", kPresetFileLimit), kTooLargeReason.source);
}

TEST(LoadPresetFromFile, SharedLockOfAnotherReaderIsNoObstacle) {
    ScratchDir dir;
    const std::string path = dir / "shared.NMS";
    test::WriteBytes(path, "0,nikon,profile,x\r\n");
    test::LockHolder holder(path, LOCK_SH);
    EXPECT_EQ(LoadPresetFromFile(path), LineList{"0,nikon,profile,x"});
}

}  // namespace
}  // namespace quorvane
