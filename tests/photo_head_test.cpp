/*
 * Tests the photo detection helpers. HeadLooksLikePhoto judges a file by its first bytes.
 * LinesLookLikePhoto must give the same answer from the file split into lines by SplitFileLines.
 * IsRawPhotoName judges a path by its last extension alone. Tables of cases drive each test, and
 * every failure message prints the input that broke it.
 */
#include "photo_head.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "line_list.h"

namespace quorvane {
namespace {

using namespace std::string_literals;

// One input for HeadLooksLikePhoto and the answer it must give; the head may hold NUL bytes, which
// the "s" literals keep.
struct HeadCase {
    std::string head;
    bool photo;
};

// Each photo signature, and near misses a preset or another file could begin with.
const HeadCase kHeadCases[] = {
    {"\xFF\xD8\xFF\xE0\x00\x10JFIF"s, true},
    {"II*\0\x08\0\0\0"s, true},
    {"MM\0*\0\0\0\x08"s, true},
    {"\0\0\0\x18"
     "ftypheic\0\0\0\0mif1heic"s,
     true},
    {"\0\0\0\x1c"
     "ftypavif\0\0\0\0"s,
     true},
    {"\0\0\0\x18"
     "ftypcrx \0\0\0\x01"s,
     true},
    {"<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>", true},
    {"\xEF\xBB\xBF\r\n  \t<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">", true},
    {"\0\0\0\x18"
     "ftypmp42\0\0\0\0isom"s,
     false},  // a video
    {"\0\0\0\x18"
     "ftyp"s,
     false},  // cut before its brand
    {"\xFF", false},
    {"II*", false},
    {"IIRO", false},
    {"#comment\nProfileName\tTrip\n", false},
    {"<xmp>", false},
    {"", false},
};

TEST(HeadLooksLikePhoto, KnowsEachSignature) {
    for (const HeadCase& c : kHeadCases) {
        EXPECT_EQ(HeadLooksLikePhoto(c.head), c.photo) << "head \"" << c.head << "\"";
    }
}

// The lines of a file tell what its head would: breaks and blank lines before an XMP packet,
// and a first line longer than the head, change nothing.
TEST(LinesLookLikePhoto, AgreesWithTheHead) {
    // This is twice kPhotoHeadSize, so the head cut from this file holds only 'x' and the XMP line
    // after it falls outside the head.
    const std::string longLine(2 * kPhotoHeadSize, 'x');
    const std::string cases[] = {
        "\xFF\xD8\xFF\xE1\r\nExif\0\0"s,
        "\r\n\r\n<?xpacket begin?>\r\n<x:xmpmeta>\r\n"s,
        "\n\r\n\t\n<x:xmpmeta>"s,
        "ProfileName\tTrip\n<?xpacket begin?>\n"s,
        longLine + "\n<?xpacket begin?>",
        "\0\0\0\x18"
        "ftypheic\0\0\0\0mif1"s,
        ""s,
    };
    for (const std::string& bytes : cases) {
        // The expected answer comes from the first kPhotoHeadSize bytes; substr also copes with
        // files shorter than that, down to the empty one.
        EXPECT_EQ(LinesLookLikePhoto(SplitFileLines(bytes)),
                  HeadLooksLikePhoto(std::string_view(bytes).substr(0, kPhotoHeadSize)))
            << "file \"" << bytes << "\"";
    }
    // Agreement alone could pass if both said false, so this pins the real answer: a packet after
    // blank CRLF lines, with no closing break, is a photo.
    EXPECT_TRUE(LinesLookLikePhoto(SplitFileLines("\r\n\r\n<?xpacket begin?>")));
}

constexpr const char* kRawExtensions[] = {
    "3fr", "ari", "arw", "cr2", "cr3", "crw", "dcr", "dng", "erf", "iiq", "k25", "kdc",
    "mef", "mos", "mrw", "nef", "nrw", "orf", "pef", "raf", "rw2", "rwl", "srw", "x3f",
};

// Upper-cases a copy byte by byte; the cast to unsigned char keeps toupper defined for bytes above
// 127.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

TEST(IsRawPhotoName, EveryRawExtensionInEitherCaseIsRaw) {
    // Each entry is taken as a std::string by value, so "+" can join it with a literal.
    for (const std::string extension : kRawExtensions) {
        EXPECT_TRUE(IsRawPhotoName("/card/DSC_0001." + extension)) << extension;
        EXPECT_TRUE(IsRawPhotoName("DSC_0001." + UpperCase(extension))) << extension;
    }
    // Near misses: another extension, a raw extension that is not last, a bare extension with no
    // dot, a dot with no stem, and a raw-looking folder name.
    for (const char* name : {"DSC_0001.JPG", "scan.tif", "DSC_0001.NEF.xmp", "nef", ".nef",
                             "photos.nef/DSC_0001", "DSC_0001.NEF.jpg"}) {
        EXPECT_FALSE(IsRawPhotoName(name)) << name;
    }
}

}  // namespace
}  // namespace quorvane
