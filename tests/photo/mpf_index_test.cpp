/*
 * Tests MendMpfIndex, which takes the original JPEG and its rewritten bytes and adjusts the
 * multi-picture index inside the rewrite so its entries still find the same preview. The fixture
 * is cut into four parts with Split and put back together in new orders, sometimes with comment
 * segments added. ListedPreview then follows the mended index to see where the preview is found.
 * Files without an index must come back unchanged. An index that cannot be mended must raise
 * FileWriteError with a reason and leave the written bytes exactly as they were.
 */
#include "mpf_index.h"

#include <gtest/gtest.h>

#include "../test_support.h"
#include "jpeg_segments.h"
#include "preset_error.h"

namespace quorvane::photo {
namespace {

// mpf.jpg as make_mpf.py builds it: JFIF, the index, an ICC profile, then the scan; its
// second entry lists the 670-byte preview at the end of the file.
constexpr std::size_t kPreviewSize = 670;
// The sum is 74. ListedPreview reads four bytes from here as a little-endian offset, so the
// fixture's index is taken to be little-endian.
constexpr std::size_t kPreviewOffsetField = 50 + 16 + 8;  // from the index's header

// Concatenating the four fields in order rebuilds the file byte for byte, because each slice
// starts where the one before it ends.
struct Parts {
    std::string head;  // start marker and JFIF segment
    std::string index;
    std::string icc;
    std::string rest;  // from the first segment after the profile to the end
};

// Segments 1 and 2 are taken as the index and the profile only because of the fixture's fixed
// order. at() throws if the layout has fewer than three segments. The index slice runs up to the
// profile's start, so it holds anything that lies between the two.
Parts Split(const std::string& jpeg) {
    const JpegLayout layout = ReadJpegLayout(jpeg);
    const auto& index = layout.segments.at(1);
    const auto& icc = layout.segments.at(2);
    const std::size_t restStart = icc.dataStart + icc.dataSize;
    return {jpeg.substr(0, index.start), jpeg.substr(index.start, icc.start - index.start),
            jpeg.substr(icc.start, restStart - icc.start), jpeg.substr(restStart)};
}

std::string Fixture() {
    return quorvane::test::ReadBytes(quorvane::test::DataFile("photo/mpf.jpg"));
}

// Builds a JPEG comment segment whose big-endian length counts its own two bytes. For example,
// size 300 gives 302 = 0x012E, so the bytes are 0x01 then 0x2E. Sizes above 65533 would not fit in
// that field; the tests use at most 5000.
std::string Comment(std::size_t size) {
    return std::string("\xFF\xFE", 2) + static_cast<char>((size + 2) >> 8) +
           static_cast<char>((size + 2) & 0xFF) + std::string(size, 'c');
}

// The preview the index of `jpeg` points at, read by the fixture's fixed layout.
std::string ListedPreview(const std::string& jpeg) {
    // Offsets in the index are counted from just past the first "MPF\0", which is the header.
    const std::size_t header = jpeg.find(std::string("MPF\0", 4)) + 4;
    std::uint32_t offset = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        offset |= std::uint32_t{static_cast<unsigned char>(jpeg[header + kPreviewOffsetField + i])}
                  << (8 * i);
    }
    // The offset is added to the header position, not to the file start.
    return jpeg.substr(header + offset, kPreviewSize);
}

struct MoveCase {
    const char* name;
    std::string written;
};

// Each case is mended, then the preview is looked up again. The size check makes sure mending only
// overwrites bytes and never adds or drops any.
TEST(MpfIndex, EntriesFollowTheSegmentsTheRewriteMoved) {
    const std::string original = Fixture();
    const Parts p = Split(original);
    // The preview is the file's last 670 bytes. The assertion confirms the unmoved index already
    // points there before anything is moved.
    const std::string preview = original.substr(original.size() - kPreviewSize);
    ASSERT_EQ(ListedPreview(original), preview);
    // In the last case the comment shifts the index and the preview by the same amount, so the
    // header-relative offsets stay correct.
    const MoveCase cases[] = {
        {"profile moved ahead of the index", p.head + p.icc + p.index + p.rest},
        {"segment grown after the index", p.head + p.index + p.icc + Comment(300) + p.rest},
        {"both", p.head + p.icc + Comment(5000) + p.index + Comment(900) + p.rest},
        {"segment grown before the index, nothing to mend",
         p.head + Comment(50) + p.index + p.icc + p.rest},
    };
    for (const MoveCase& c : cases) {
        std::string written = c.written;
        MendMpfIndex(original, written, "mpf.jpg");
        EXPECT_EQ(ListedPreview(written), preview) << c.name;
        EXPECT_EQ(written.size(), c.written.size()) << c.name;
    }
}

// landscape.jpg has no index, yet the 10-byte comment added after its start marker still changes
// the layout, and mending must leave it alone.
TEST(MpfIndex, JpegWithoutAnIndexIsLeftAsItIs) {
    const std::string original =
        quorvane::test::ReadBytes(quorvane::test::DataFile("photo/landscape.jpg"));
    std::string written = original.substr(0, 2) + Comment(10) + original.substr(2);
    const std::string before = written;
    MendMpfIndex(original, written, "landscape.jpg");
    EXPECT_EQ(written, before);
}

struct RefusalCase {
    const char* name;
    std::string original;
    std::string written;
    const char* reason;
};

// Works on a by-value copy and returns it. There is no bounds check on `at`.
std::string WithByte(std::string bytes, std::size_t at, char value) {
    bytes[at] = value;
    return bytes;
}

TEST(MpfIndex, IndexThatCannotBeMendedIsRefusedAndWrittenLeftWhole) {
    const std::string fixture = Fixture();
    const Parts p = Split(fixture);
    // Byte 8 of the index segment is its byte order mark; 8 + 4 + the field, the preview's
    // offset.
    const Parts unreadable{p.head, WithByte(p.index, 8, 'X'), p.icc, p.rest};
    // The result is 82: 4 bytes of marker and length, then 4 of "MPF\0", then the field. Because
    // the offset is read little-endian, adding 1 here moves the entry one byte off.
    const std::size_t offsetLow = 4 + 4 + kPreviewOffsetField;
    const Parts astray{p.head,
                       WithByte(p.index, offsetLow, static_cast<char>(p.index[offsetLow] + 1)),
                       p.icc, p.rest};
    const auto join = [](const Parts& x) { return x.head + x.index + x.icc + x.rest; };
    // Swapping the index and the profile moves the preview relative to the header, so this
    // arrangement always needs mending.
    const auto moved = [](const Parts& x) { return x.head + x.icc + x.index + x.rest; };
    // In "image data changed", moved(p) is the same size as the fixture, so the flipped byte lies
    // 10 bytes before the end, inside the preview.
    const RefusalCase cases[] = {
        {"unreadable index", join(unreadable), moved(unreadable),
         "Its multi-picture index cannot be read, so its previews could not be found after "
         "rewriting"},
        {"entry astray", join(astray), moved(astray),
         "Its multi-picture index points where no image begins"},
        {"index lost", fixture, p.head + p.icc + p.rest,
         "Rewriting it would lose its multi-picture index"},
        {"image data changed", fixture, WithByte(moved(p), fixture.size() - 10, 'x'),
         "Rewriting it would change its image data or its multi-picture index"},
    };
    for (const RefusalCase& c : cases) {
        std::string written = c.written;
        try {
            MendMpfIndex(c.original, written, "mpf.jpg");
            // This line is reached only if MendMpfIndex returned without throwing.
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const FileWriteError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write file \"mpf.jpg\"") << c.name;
            EXPECT_EQ(error.reason(), c.reason) << c.name;
        }
        // Checked whether or not the call threw, so a refusal that half-rewrote the bytes would
        // also fail.
        EXPECT_EQ(written, c.written) << c.name;
    }
}

}  // namespace
}  // namespace quorvane::photo
