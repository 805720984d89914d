#include "input_limits.h"

#include <gtest/gtest.h>

#include "../made_photos.h"
#include "../test_support.h"
#include "jpeg_segments.h"

namespace quorvane::photo {
namespace {

using namespace std::string_literals;

// A JPEG whose metadata segments (`marker`, data after `signature`) hold `size` bytes in all,
// in as many segments as that takes.
std::string JpegWithSegments(unsigned char marker, const std::string& signature, std::size_t size) {
    constexpr std::size_t kMostData = 65533;
    std::string jpeg = "\xFF\xD8"s;
    while (size > 0) {
        const std::size_t data = std::min(size, kMostData);
        const std::size_t length = data + 2;
        std::string body = signature + std::string(data - signature.size(), 'x');
        jpeg += "\xFF"s + static_cast<char>(marker) + static_cast<char>(length >> 8) +
                static_cast<char>(length & 0xFF) + body;
        size -= data;
    }
    return jpeg + "\xFF\xDA\0\x02\xFF\xD9"s;
}

std::string BigEndian16(std::uint16_t value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
}

// A Photoshop file whose image resources hold one resource `id` of `size` bytes.
std::string PhotoshopWithResource(std::uint16_t id, std::size_t size) {
    const std::string resource = "8BIM" + BigEndian16(id) + "\0\0"s +
                                 test::BigEndian32(static_cast<std::uint32_t>(size)) +
                                 std::string(size + size % 2, 'x');
    return "8BPS\0\x01"s + std::string(20, '\0') + test::BigEndian32(0) +
           test::BigEndian32(static_cast<std::uint32_t>(resource.size())) + resource;
}

std::string TiffWithTag(std::uint16_t tag, std::size_t size) {
    return test::MadeTiff({{tag, 7, std::string(size, 'x')}});
}

struct LimitCase {
    const char* what;
    std::string bytes;
    const char* refusal;  // nullptr: taken
};

// A JPEG of `count` empty APP1 segments: each costs the file 4 bytes and a walk that keeps them
// all far more.
std::string JpegOfEmptySegments(std::size_t count) {
    std::string jpeg = "\xFF\xD8"s;
    for (std::size_t i = 0; i < count; ++i) {
        jpeg += "\xFF\xE1\x00\x02"s;
    }
    return jpeg + "\xFF\xDA\0\x02\xFF\xD9"s;
}

TEST(InputLimits, MetadataAboveItsLimitIsRefusedWithTheReason) {
    const char* xmpRefusal = "Unable to open file \"p\": Its XMP is larger than 16 MiB";
    const char* iimRefusal = "Unable to open file \"p\": Its IIM data is larger than 4 MiB";
    const std::string xmpSignature = "http://ns.adobe.com/xap/1.0/\0"s;
    const std::string extendedSignature = "http://ns.adobe.com/xmp/extension/\0"s;
    const std::string photoshop = "Photoshop 3.0\0"s;
    const LimitCase cases[] = {
        {"JPEG, XMP at the limit", JpegWithSegments(0xE1, xmpSignature, kXmpLimit), nullptr},
        {"JPEG, extended XMP past it", JpegWithSegments(0xE1, extendedSignature, kXmpLimit + 1),
         xmpRefusal},
        {"JPEG, EXIF of any size", JpegWithSegments(0xE1, "Exif\0\0"s, kXmpLimit + 1), nullptr},
        {"JPEG, APP13 at the limit", JpegWithSegments(0xED, photoshop, kIimLimit), nullptr},
        {"JPEG, APP13 past it", JpegWithSegments(0xED, photoshop, kIimLimit + 1), iimRefusal},
        {"TIFF, XMP tag past the limit", TiffWithTag(700, kXmpLimit + 1), xmpRefusal},
        {"TIFF, IIM tag past it", TiffWithTag(33723, kIimLimit + 1), iimRefusal},
        {"TIFF, Photoshop tag past it", TiffWithTag(34377, kIimLimit + 1), iimRefusal},
        {"TIFF, other tag of any size", TiffWithTag(37724, kXmpLimit + 1), nullptr},
        {"PSD, XMP resource past the limit", PhotoshopWithResource(0x0424, kXmpLimit + 1),
         xmpRefusal},
        {"PSD, IIM resource past it", PhotoshopWithResource(0x0404, kIimLimit + 1), iimRefusal},
        {"PSD, IIM resource within it", PhotoshopWithResource(0x0404, 1000), nullptr},
        {"sidecar at the limit", "<?xpacket begin=\"\"?>" + std::string(kXmpLimit - 20, ' '),
         nullptr},
        {"sidecar past it", "<?xpacket begin=\"\"?>" + std::string(kXmpLimit, ' '), xmpRefusal},
        {"JPEG, as many segments as one may have", JpegOfEmptySegments(kMostJpegSegments), nullptr},
        {"JPEG, one segment more", JpegOfEmptySegments(kMostJpegSegments + 1),
         "Unable to open file \"p\": It has more than 65536 JPEG segments"},
    };
    for (const LimitCase& c : cases) {
        if (c.refusal == nullptr) {
            EXPECT_NO_THROW(RequireReadablePhoto(c.bytes, "p")) << c.what;
            continue;
        }
        try {
            RequireReadablePhoto(c.bytes, "p");
            ADD_FAILURE() << c.what << " was taken";
        } catch (const FileOpenError& error) {
            EXPECT_STREQ(error.what(), "Unable to open file \"p\"") << c.what;
            EXPECT_EQ(TextWithReason(error).English(), c.refusal) << c.what;
        }
    }
}

// A resource or tag that claims more than the file holds is left to the library, which sees it
// cut; it must not make the walk read past the end.
TEST(InputLimits, SizesClaimedPastTheEndAreNotFollowed) {
    std::string psd = PhotoshopWithResource(0x0424, 100);
    psd.resize(psd.size() - 50);
    EXPECT_NO_THROW(RequireReadablePhoto(psd, "p"));
    std::string tiff = TiffWithTag(700, kXmpLimit + 1);
    tiff.resize(tiff.size() - 10);
    EXPECT_NO_THROW(RequireReadablePhoto(tiff, "p"));
}

TEST(InputLimits, AVideoIsRefusedBeforeItsSizesAreLookedAt) {
    EXPECT_THROW(RequireReadablePhoto(test::MadeMp4(), "clip.mp4"), NotAPhotoError);
}

// The photo library tries its movie readers before some image formats: bytes that begin as a
// photo does but that it would read as a movie never reach it, nor do HEIF and CR3 photos,
// which it reads so too.
TEST(InputLimits, WhatTheLibraryWouldReadAsAMovieIsRefused) {
    // Photoshop's signature, then a movie's first box.
    const std::string movie = "8BPSftypheix\0\0\0\0"s + std::string(64, '\0');
    EXPECT_EQ(KindOfBytes(movie), PhotoKind::OtherPhoto);
    EXPECT_THROW(RequireReadablePhoto(movie, "p"), NotAPhotoError);
    for (const std::string& photo : {test::MadeHeif(), test::MadeMediaHeader("crx ", "crx isom"),
                                     test::MadeMediaHeader("h@@@", "crx isom")}) {
        try {
            RequireReadablePhoto(photo, "p");
            ADD_FAILURE() << "an ISO media photo reached the library";
        } catch (const FileOpenError& error) {
            EXPECT_EQ(error.reason(), "Photos of this kind are read from their XMP sidecars only");
        }
    }
}

}  // namespace
}  // namespace quorvane::photo
