#include "tiff_directory.h"

#include <gtest/gtest.h>

#include "../test_support.h"

namespace quorvane::photo {
namespace {

// scan.tif as ExifTool lists it: a little-endian TIFF whose strip starts at 2998.
TEST(TiffDirectory, ReadsTheEntriesOfAFixtureTiff) {
    const std::string tiff = quorvane::test::ReadBytes(quorvane::test::DataFile("photo/scan.tif"));
    const auto header = ReadTiffHeader(tiff);
    ASSERT_TRUE(header);
    EXPECT_FALSE(header->bigEndian);
    const auto entries = ReadTiffDirectory(tiff, header->bigEndian, header->firstDirectory);
    ASSERT_TRUE(entries);
    const TiffEntry* strip = FindTiffEntry(*entries, 0x0111);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->dataSize, 4u);
    EXPECT_EQ(ReadUint32(tiff, strip->dataStart, false), 2998u);
    const TiffEntry* model = FindTiffEntry(*entries, 0x0110);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(tiff.substr(model->dataStart, model->dataSize), std::string("Coolscan\0", 9));
    EXPECT_EQ(FindTiffEntry(*entries, 33723), nullptr);
}

// A big-endian directory of two entries: one whose data lies past the end is left out.
TEST(TiffDirectory, BigEndianAndEntriesRunningPastTheEnd) {
    std::string tiff("MM\0*\0\0\0\x08\0\x02", 10);
    tiff += std::string(
        "\x01\x10\0\x02\0\0\0\x03"
        "ab\0\0",
        12);                                                        // ASCII "ab" inside
    tiff += std::string("\x01\x31\0\x02\0\0\0\x40\0\0\0\x30", 12);  // 64 bytes at 48: past end
    const auto header = ReadTiffHeader(tiff);
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->bigEndian);
    const auto entries = ReadTiffDirectory(tiff, true, header->firstDirectory);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ(tiff.substr((*entries)[0].dataStart, 2), "ab");
    EXPECT_FALSE(ReadTiffDirectory(tiff.substr(0, 20), true, 8));  // fewer entries than its count
    EXPECT_FALSE(ReadTiffHeader(std::string_view("MM\0+\0\0\0\x08", 8)));
}

TEST(TiffDirectory, WritesUint32InEitherByteOrder) {
    std::string bytes(8, '\0');
    WriteUint32(bytes, 0, 0x01020304, false);
    WriteUint32(bytes, 4, 0x01020304, true);
    EXPECT_EQ(bytes, "\x04\x03\x02\x01\x01\x02\x03\x04");
    EXPECT_EQ(ReadUint32(bytes, 0, false), 0x01020304u);
    EXPECT_EQ(ReadUint32(bytes, 4, true), 0x01020304u);
}

}  // namespace
}  // namespace quorvane::photo
