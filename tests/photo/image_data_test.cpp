// The engine's own look at a worker's rewrite: a JPEG's or TIFF's image data is the old one,
// whatever became of its metadata; the old photo read from memory and through a descriptor alike.
#include "image_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "../test_support.h"

namespace quorvane::photo {
namespace {

// Reads a fixture from the test data's photo directory as raw bytes.
std::string Fixture(const std::string& name) {
    return quorvane::test::ReadBytes(quorvane::test::DataFile("photo/" + name));
}

// Returns a copy that differs from the input only in the lowest bit of the byte at `at`, so each
// case changes exactly one known offset; `at` must lie inside the string.
std::string Flipped(std::string bytes, std::size_t at) {
    bytes[at] ^= 0x01;
    return bytes;
}

// Four bytes, most significant first, as the AFCP trailer stores its sizes and offsets.
std::string BigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// An AFCP trailer for a file of `size` bytes before it: header, one entry, end pointing back.
std::string AfcpTrailer(std::uint32_t size) {
    // The trailer is 40 bytes: a 12-byte header, a 12-byte entry, the 4 data bytes "iptc", and a
    // 12-byte end record. The data therefore sits at size + 24. For a 1000-byte file, the entry
    // points at 1024 and the end record holds 1000, pointing back to where the trailer starts.
    return "AXS!" + std::string("\x00\x01\x00\x01", 4) + std::string(4, '\0') + "IPTC" +
           BigEndian32(4) + BigEndian32(size + 24) + "iptc" + "AXS!" + BigEndian32(size) +
           std::string(4, '\0');
}

using Compare = std::function<bool(ByteSource&, ByteSource&)>;

// The comparison with the old bytes in memory and in a file read through its descriptor, which
// must agree.
bool Same(const Compare& compare, const std::string& before, const std::string& after) {
    ByteSource oldInMemory(before);
    ByteSource newBytes(after);
    const bool inMemory = compare(oldInMemory, newBytes);
    // Writes the old bytes into a temporary file so the same comparison can run against a
    // ByteSource that reads through a descriptor.
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    EXPECT_EQ(std::fwrite(before.data(), 1, before.size(), file), before.size());
    // Flushes stdio's buffer so the bytes reach the descriptor before ByteSource reads them
    // through fileno; otherwise they could still sit unwritten.
    std::fflush(file);
    ByteSource oldInFile(::fileno(file), before.size());
    // The new bytes get a fresh ByteSource for the second run rather than reusing newBytes from
    // the first.
    ByteSource newAgain(after);
    const bool inFile = compare(oldInFile, newAgain);
    // A tmpfile is removed when closed, so it stays open until the descriptor-backed comparison
    // has finished.
    std::fclose(file);
    // The memory and descriptor paths must give the same answer; the memory result is the one
    // returned.
    EXPECT_EQ(inMemory, inFile);
    return inMemory;
}

TEST(ImageData, AJpegKeepsItsTablesFrameAndScanWhateverItsApplicationSegments) {
    const std::string jpeg = Fixture("landscape.jpg");
    const std::size_t tables = jpeg.find("\xFF\xDB");
    const std::size_t scan = jpeg.find("\xFF\xDA");
    ASSERT_NE(tables, std::string::npos);
    ASSERT_NE(scan, std::string::npos);
    // The length field 0x0010 is 16: two bytes for the length itself plus the 14-byte signature
    // with its terminating zero, for 18 bytes in all with the marker.
    const std::string app13("\xFF\xED\x00\x10Photoshop 3.0\0", 18);
    // The new segment goes straight after the two-byte start-of-image marker, ahead of every
    // existing segment.
    const std::string withApp = jpeg.substr(0, 2) + app13 + jpeg.substr(2);
    const struct {
        const char* name;
        std::string before;
        std::string after;
        bool same;
    } cases[] = {
        {"as it was", jpeg, jpeg, true},
        {"an application segment added", jpeg, withApp, true},
        {"an application segment changed", jpeg, Flipped(jpeg, 30), true},
        {"a quantisation table changed", jpeg, Flipped(jpeg, tables + 10), false},
        {"a scan byte changed", jpeg, Flipped(jpeg, scan + 20), false},
        {"its last byte changed", jpeg, Flipped(jpeg, jpeg.size() - 1), false},
        {"bytes added after its end", jpeg, jpeg + "x", false},
        {"cut short", jpeg, jpeg.substr(0, jpeg.size() - 1), false},
        {"a comment added", jpeg,
         jpeg.substr(0, scan) + std::string("\xFF\xFE\x00\x03x", 5) + jpeg.substr(scan), false},
        {"a shell script", jpeg, "#!/bin/sh\nexit 0\n", false},
        {"no scan at all", jpeg.substr(0, scan), jpeg.substr(0, scan), false},
        {"an AFCP trailer's offsets following a new segment",
         jpeg + AfcpTrailer(static_cast<std::uint32_t>(jpeg.size())),
         withApp + AfcpTrailer(static_cast<std::uint32_t>(withApp.size())), true},
        {"an AFCP trailer grown", jpeg + AfcpTrailer(static_cast<std::uint32_t>(jpeg.size())),
         withApp + "x" + AfcpTrailer(static_cast<std::uint32_t>(withApp.size() + 1)), false},
    };
    // Only application segments and an AFCP trailer that is rebuilt for the new size may differ. A
    // comment segment, trailing bytes, a missing scan, or a grown trailer all count as changed
    // image data.
    for (const auto& c : cases) {
        EXPECT_EQ(Same(SameJpegImageData, c.before, c.after), c.same) << c.name;
    }
}

TEST(ImageData, ATiffKeepsTheBytesOfItsStripsWhereverItsDirectoryGoes) {
    const std::string tiff = Fixture("scan.tif");  // little-endian, one strip at 2998
    const std::size_t strip = 2998;
    // The first directory copied to the end and the header pointed at it, as a rewrite does.
    const std::size_t entries = static_cast<unsigned char>(tiff[8]);
    // Copies the whole directory: 2 count bytes, 12 bytes per entry and the 4-byte next-directory
    // offset. For 10 entries, that is 126 bytes. The entries' offsets are absolute, so they still
    // reach the strip at its old place.
    std::string moved = tiff + tiff.substr(8, 2 + entries * 12 + 4);
    const auto at = static_cast<std::uint32_t>(tiff.size());
    // Writes the copy's offset, low byte first, into header bytes 4 to 7, where the first
    // directory's offset is stored.
    moved.replace(4, 4,
                  {static_cast<char>(at), static_cast<char>(at >> 8), static_cast<char>(at >> 16),
                   static_cast<char>(at >> 24)});
    std::string countChanged = tiff;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = 10 + i * 12;
        // Tag 279 stored low byte first. For a single strip, its count sits inline at entry + 8,
        // and lowering its low byte by one makes the strip claim one byte fewer while its bytes
        // stay the same.
        if (tiff[entry] == '\x17' && tiff[entry + 1] == '\x01') {  // StripByteCounts, 279
            countChanged[entry + 8] = static_cast<char>(countChanged[entry + 8] - 1);
        }
    }
    const struct {
        const char* name;
        std::string after;
        bool same;
    } cases[] = {
        {"as it was, with bytes added at its end", tiff + std::string(16, '\0'), true},
        {"its first directory moved to the end", moved, true},
        {"a strip byte changed", Flipped(tiff, strip + 5), false},
        {"a strip's byte count changed", countChanged, false},
        {"the other byte order", "MM" + tiff.substr(2), false},
        {"a JPEG instead", Fixture("landscape.jpg"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Same(SameTiffImageData, tiff, c.after), c.same) << c.name;
    }
}

}  // namespace
}  // namespace quorvane::photo
