/*
 * Tests ReadJpegLayout, which walks a JPEG's segments from the start marker up to the first scan,
 * and SegmentsWithSignature, which filters that list by marker and leading bytes. Fill bytes and
 * standalone markers are stepped over. Input that stops being segments ends the list, keeping only
 * the complete segments before it, and leaves no scan start.
 */
#include "jpeg_segments.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::photo {
namespace {

// The two length bytes count themselves, so 4 data bytes give a length of 6.
std::string Segment(unsigned char marker, const std::string& data) {
    std::string bytes{'\xFF', static_cast<char>(marker)};
    bytes += static_cast<char>((data.size() + 2) >> 8);
    bytes += static_cast<char>((data.size() + 2) & 0xFF);
    return bytes + data;
}

const std::string kSoi = "\xFF\xD8";
const std::string kScan = "\xFF\xDA\x00\x02scan";

TEST(JpegSegments, ListsEachSegmentUpToTheScanPastFillBytesAndStandaloneMarkers) {
    const std::string app2 = Segment(0xE2, std::string("MPF\0index", 9));
    const std::string bytes = kSoi + Segment(0xE0, "JFIF") + "\xFF\xFF" + "\xFF\xD0" + app2 +
                              Segment(0xE2, "ICC_PROFILE") + kScan;
    const JpegLayout layout = ReadJpegLayout(bytes);
    ASSERT_EQ(layout.segments.size(), 3u);
    EXPECT_EQ(layout.segments[1].marker, 0xE2);
    // Start-of-image (2) plus the 8-byte first segment, the 2 fill bytes and the 2-byte standalone
    // marker put the second listed segment at offset 14.
    EXPECT_EQ(layout.segments[1].start, 2u + 8u + 2u + 2u);
    EXPECT_EQ(bytes.substr(layout.segments[1].dataStart, layout.segments[1].dataSize),
              std::string("MPF\0index", 9));
    EXPECT_EQ(layout.scanStart, bytes.find("\xFF\xDA"));
    // Both later segments share a marker, but only the one whose data begins with the given
    // signature is returned.
    const auto mpf = SegmentsWithSignature(layout, bytes, 0xE2, std::string_view("MPF\0", 4));
    ASSERT_EQ(mpf.size(), 1u);
    EXPECT_EQ(mpf[0].start, layout.segments[1].start);
}

TEST(JpegSegments, ListEndsWithoutAScanWhereTheBytesStopBeingSegments) {
    const std::string whole = kSoi + Segment(0xE1, "Exif") + Segment(0xED, "Photoshop") + kScan;
    const struct {
        const char* name;
        std::string bytes;
        std::size_t segments;
    } cases[] = {
        {"not a JPEG", "GIF89a", 0},
        {"cut inside a segment", whole.substr(0, 14), 1},
        {"cut inside a length", whole.substr(0, 11), 1},
        {"no marker where one belongs", kSoi + Segment(0xE1, "Exif") + "xx" + kScan, 1},
    };
    for (const auto& c : cases) {
        const JpegLayout layout = ReadJpegLayout(c.bytes);
        EXPECT_EQ(layout.segments.size(), c.segments) << c.name;
        EXPECT_FALSE(layout.scanStart) << c.name;
    }
}

}  // namespace
}  // namespace quorvane::photo
