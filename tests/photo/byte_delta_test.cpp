// The delta undo keeps: it must give the old bytes back exactly, and stay small where a
// rewrite changed only metadata, whatever moved.

#include "byte_delta.h"

#include <gtest/gtest.h>

#include <random>

namespace quorvane::photo {
namespace {

std::string Noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

struct Case {
    const char* name;
    std::string oldBytes;
    std::string newBytes;
    std::size_t ownAtMost;  // how many old bytes the delta may hold itself
};

std::vector<Case> Cases() {
    const std::string image = Noise(200000, 1);
    const std::string header = Noise(300, 2);
    const std::string oldXmp = Noise(3000, 3);
    const std::string newXmp = Noise(3500, 4);
    // A TIFF-like rewrite: two entries repointed in place, their values appended at the end.
    std::string tiffOld = header + image;
    std::string tiffNew = tiffOld;
    tiffNew.replace(40, 4, "\x01\x02\x03\x04");
    tiffNew.replace(52, 4, "\x05\x06\x07\x08");
    tiffNew += Noise(120, 5);
    // A JPEG-like rewrite: a segment's length changed in place, an entry repointed, text
    // appended to it, the metadata after it replaced, the image moved along.
    std::string exif = Noise(2000, 6);
    std::string exifNew = exif;
    exifNew.replace(0, 2, "\x07\xE0");
    exifNew.replace(900, 4, "\x11\x22\x33\x44");
    exifNew += "Boats in the harbour";
    return {
        {"same bytes", image, image, 0},
        {"tiff entries repointed, values appended", tiffOld, tiffNew, 16},
        {"jpeg metadata rewritten, image moved", "\xFF\xD8" + exif + oldXmp + image,
         "\xFF\xD8" + exifNew + newXmp + image, oldXmp.size() + 64},
        {"new file shorter", header + oldXmp + image, header + image, oldXmp.size()},
        {"every byte differs", Noise(5000, 7), Noise(6000, 8), 5000},
        {"old file empty", "", image, 0},
        {"new file empty", header, "", header.size()},
    };
}

TEST(ByteDeltaTest, GivesTheOldBytesBackAndHoldsLittleOfThem) {
    for (const Case& item : Cases()) {
        SCOPED_TRACE(item.name);
        const ByteDelta delta = DeltaBetween(item.newBytes, item.oldBytes);
        EXPECT_TRUE(DeltaGives(delta, item.newBytes, item.oldBytes));
        const std::optional<std::string> old = ApplyDelta(delta, item.newBytes);
        ASSERT_TRUE(old.has_value());
        EXPECT_EQ(DigestOf(*old), DigestOf(item.oldBytes));
        EXPECT_EQ(*old, item.oldBytes);
        EXPECT_LE(delta.OwnBytes(), item.ownAtMost);
    }
}

TEST(ByteDeltaTest, RefusesNewBytesItWasNotMadeFrom) {
    const std::string oldBytes = Noise(10000, 9);
    std::string newBytes = oldBytes;
    newBytes.replace(5000, 10, "0123456789");
    const ByteDelta delta = DeltaBetween(newBytes, oldBytes);
    EXPECT_FALSE(DeltaGives(delta, newBytes.substr(0, 9000), oldBytes));
    EXPECT_FALSE(ApplyDelta(delta, newBytes.substr(0, 9000)).has_value());
    std::string other = newBytes;
    other[100] ^= 1;
    EXPECT_FALSE(DeltaGives(delta, other, oldBytes));
}

TEST(ByteDeltaTest, DigestIsSha256) {
    const Digest digest = DigestOf("abc");
    static const unsigned char kExpected[4] = {0xba, 0x78, 0x16, 0xbf};
    EXPECT_TRUE(std::equal(kExpected, kExpected + 4, digest.begin()));
    EXPECT_EQ(digest[31], 0xad);
}

}  // namespace
}  // namespace quorvane::photo
