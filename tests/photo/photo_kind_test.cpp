/*
 * Tests how a photo's kind is told. KindOfBytes judges from leading bytes alone, GetsSidecar maps
 * each kind to whether it gets a sidecar, and the TIFF directory walk must survive loops and
 * truncation. RequirePhoto must word its refusals by kind, and OpenPhotoFile must reject folders,
 * missing files and non-photos.
 */
#include "photo_kind.h"

#include <gtest/gtest.h>

#include "../made_photos.h"
#include "../test_support.h"

namespace quorvane::photo {
namespace {

using namespace std::string_literals;
using test::MadeMediaHeader;
using test::MadeTiff;

struct KindCase {
    const char* what;
    std::string bytes;
    PhotoKind kind;
};

TEST(PhotoKind, EachKindIsToldByItsBytes) {
    const std::string xmp = test::ReadBytes(test::DataFile("photo/template.xmp"));
    // Some cases pin boundaries. A TIFF with only a camera make is still a plain Tiff. An MP4 cut
    // to 12 bytes is still a video. An XML declaration followed by svg is not XMP. A media header
    // with an audio brand is not a photo, and empty input is not a photo either.
    const KindCase cases[] = {
        {"JPEG", "\xFF\xD8\xFF\xE0\0\x10JFIF\0"s, PhotoKind::Jpeg},
        {"plain TIFF", MadeTiff(), PhotoKind::Tiff},
        {"camera TIFF, not raw", MadeTiff({{271, 2, "NIKON\0"s}}), PhotoKind::Tiff},
        {"DNG", test::MadeDng(), PhotoKind::TiffRaw},
        {"NEF-like: mosaic in a sub-directory", test::MadeNefLike(), PhotoKind::TiffRaw},
        {"raw compression in the first directory", MadeTiff({{259, 3, test::Short(32767)}}),
         PhotoKind::TiffRaw},
        {"CR2", "II*\0\x10\0\0\0CR\x02\0\0\0\0\0"s, PhotoKind::TiffRaw},
        {"CRW", "II\x1A\0\0\0HEAPCCDR"s, PhotoKind::Raw},
        {"RAF", "FUJIFILMCCD-RAW 0201"s, PhotoKind::Raw},
        {"ORF", "IIRO\x08\0\0\0"s, PhotoKind::Raw},
        {"RW2", "IIU\0\x18\0\0\0"s, PhotoKind::Raw},
        {"CR3", MadeMediaHeader("crx ", "crx isom"), PhotoKind::Raw},
        {"HEIF of a camera", test::MadeHeif(), PhotoKind::Heif},
        {"HEIC", MadeMediaHeader("heic", "mif1heic", "meta"), PhotoKind::Heif},
        {"AVIF", MadeMediaHeader("avif", "avifmif1miaf", "meta"), PhotoKind::Heif},
        {"XMP packet", xmp, PhotoKind::XmpPacket},
        {"XMP after a declaration",
         "<?xml version=\"1.0\"?>\n<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">", PhotoKind::XmpPacket},
        {"PNG", "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"s, PhotoKind::OtherPhoto},
        {"WebP", "RIFF\x10\0\0\0WEBPVP8 "s, PhotoKind::OtherPhoto},
        {"PSD", "8BPS\0\x01"s, PhotoKind::OtherPhoto},
        {"MP4", test::MadeMp4(), PhotoKind::Video},
        {"MOV", test::MadeMov(), PhotoKind::Video},
        {"MP4 cut after its brand", test::MadeMp4().substr(0, 12), PhotoKind::Video},
        {"QuickTime without ftyp", "\0\0\0\x08wide\0\0\0\x10mdat"s, PhotoKind::Video},
        {"AVI", "RIFF\x10\0\0\0AVI LIST"s, PhotoKind::Video},
        {"Matroska", "\x1A\x45\xDF\xA3\x9F\x42\x86\x81"s, PhotoKind::Video},
        {"MPEG transport stream",
         "\x47" + std::string(187, '\xFF') + "\x47" + std::string(187, '\xFF') + "\x47" +
             std::string(187, '\xFF'),
         PhotoKind::Video},
        {"M4A audio", MadeMediaHeader("M4A ", "M4A mp42isom"), PhotoKind::NotAPhoto},
        {"WAV", "RIFF\x10\0\0\0WAVEfmt "s, PhotoKind::NotAPhoto},
        {"PDF", test::MadePdf(), PhotoKind::NotAPhoto},
        {"ZIP", "PK\x03\x04\x14\0"s, PhotoKind::NotAPhoto},
        {"SVG", "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>",
         PhotoKind::NotAPhoto},
        {"empty", "", PhotoKind::NotAPhoto},
        {"text", "Boats in the harbour\n", PhotoKind::NotAPhoto},
    };
    for (const KindCase& c : cases) {
        EXPECT_EQ(KindOfBytes(c.bytes), c.kind) << c.what;
    }
}

// TiffRaw shares the TIFF layout with Tiff but is sent to a sidecar. An XMP packet is written
// directly and gets no sidecar.
TEST(PhotoKind, OnlyJpegAndTiffAreRewrittenInPlace) {
    for (const PhotoKind kind :
         {PhotoKind::TiffRaw, PhotoKind::Raw, PhotoKind::Heif, PhotoKind::OtherPhoto}) {
        EXPECT_TRUE(GetsSidecar(kind));
    }
    for (const PhotoKind kind : {PhotoKind::Jpeg, PhotoKind::Tiff, PhotoKind::XmpPacket}) {
        EXPECT_FALSE(GetsSidecar(kind));
    }
}

// Directories that point back at themselves or past the end end the walk, not the program.
TEST(PhotoKind, LoopingAndCutDirectoriesGiveAPlainTiff) {
    std::string looping = MadeTiff();
    // The last four bytes of MadeTiff are its first directory's next pointer. Pointing them at 12
    // sends the walk back to a directory it has already visited.
    const std::size_t next = looping.size() - 4;  // the first directory's next pointer
    looping.replace(next, 4, test::Long(12));
    EXPECT_EQ(KindOfBytes(looping), PhotoKind::Tiff);
    const std::string nef = test::MadeNefLike();
    // Dropping the final 20 bytes cuts off the sub-directory that holds the mosaic, so no raw data
    // is found.
    EXPECT_EQ(KindOfBytes(nef.substr(0, nef.size() - 20)), PhotoKind::Tiff);
    // The first directory offset lies far past the eight bytes given.
    EXPECT_EQ(KindOfBytes("II*\0\xFF\xFF\xFF\xFF"s), PhotoKind::Tiff);
}

// A video is named as such in the message, while any other non-photo gets the plain wording. An
// accepted file returns its kind.
TEST(PhotoKind, RefusalNamesTheFileAndWhatItIs) {
    try {
        RequirePhoto(test::MadeMp4(), "card/clip.mp4");
        FAIL() << "a video was taken for a photo";
    } catch (const NotAPhotoError& error) {
        EXPECT_STREQ(error.what(), "\"card/clip.mp4\" is a video, not a photo");
    }
    try {
        RequirePhoto(test::MadePdf(), "notes.pdf");
        FAIL() << "a PDF was taken for a photo";
    } catch (const NotAPhotoError& error) {
        EXPECT_STREQ(error.what(), "\"notes.pdf\" is not a photo");
    }
    EXPECT_EQ(RequirePhoto(test::MadeDng(), "DSC_0001"), PhotoKind::TiffRaw);
}

TEST(PhotoKind, FileIsToldByItsFirstBytesAndAFolderIsRefused) {
    const test::ScratchDir scratch;
    const std::string raw = scratch / "DSC_0001";
    // The zero padding makes the file longer than kKindHeadBytes, so the kind must come from the
    // head alone, whatever follows.
    test::WriteBytes(raw, test::MadeNefLike() + std::string(kKindHeadBytes, '\0'));
    EXPECT_EQ(OpenPhotoFile(raw).kind, PhotoKind::TiffRaw);
    EXPECT_THROW(OpenPhotoFile(scratch / "missing.jpg"), FileOpenError);
    // A directory fails to open with the same error type as a missing file, which is thrown before
    // any kind is judged.
    EXPECT_THROW(OpenPhotoFile(scratch.path().string()), FileOpenError);
    test::WriteBytes(scratch / "clip", test::MadeMov());
    EXPECT_THROW(OpenPhotoFile(scratch / "clip"), NotAPhotoError);
}

}  // namespace
}  // namespace quorvane::photo
