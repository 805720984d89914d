// Files told by their content, whatever their names: videos and documents among photos are
// refused and left byte for byte, raw and HEIF photos get sidecars and are never rewritten, and
// metadata far larger than any real photo's is refused before it is parsed.

#include <gtest/gtest.h>

#include <map>

#include "../made_photos.h"
#include "cli_harness.h"
#include "photo_harness.h"
#include "photo_presets.h"

namespace quorvane::cli::test {
namespace {

using quorvane::test::MadeHeif;
using quorvane::test::MadeMov;
using quorvane::test::MadeMp4;
using quorvane::test::MadeNefLike;
using quorvane::test::MadePdf;
using quorvane::test::MadePng;

// The two copies of landscape.jpg are given first and last, around the other files, so a refusal
// in the middle is seen not to stop the run; the run's status is 1 only because some files are
// refused.
TEST(CliPhotoContent, VideoAndPdfRefusedRawHeifAndPngGetSidecarsAmongPhotos) {
    const ScratchDir scratch;
    const PresetRecord preset = PresetWithEveryField("Harbour");
    const std::string first = CopyPhoto(scratch, "landscape.jpg", "a.jpg");
    const std::string last = CopyPhoto(scratch, "landscape.jpg", "z.jpg");
    // A damaged movie's first bytes are enough to tell it; a raw-named movie is a movie still.
    const std::map<std::string, std::string> others = {
        {scratch / "clip.mp4", MadeMp4() + std::string(60, '\x07')},
        {scratch / "clip.MOV", MadeMov()},
        {scratch / "DSC_0003.NEF", MadeMp4()},
        {scratch / "notes.pdf", MadePdf()},
        {scratch / "DSC_0001", MadeNefLike()},
        {scratch / "DSC_0002.HIF", MadeHeif()},
        {scratch / "scan.png", MadePng()},
    };
    for (const auto& [path, bytes] : others) {
        WriteBytes(path, bytes);
    }

    const CliResult result =
        RunCli({"apply", PresetFile(scratch, preset), first, scratch / "clip.mp4",
                scratch / "clip.MOV", scratch / "DSC_0001", scratch / "DSC_0003.NEF",
                scratch / "notes.pdf", scratch / "DSC_0002.HIF", scratch / "scan.png", last});
    EXPECT_EQ(result.status, 1);
    // Only the two videos, the movie named as a NEF and the PDF are refused, one line each, in the
    // order they were given; the raw-like, HEIF and PNG files produce no line.
    EXPECT_EQ(WithoutSummary(result.err), "quorvane-cli: \"" + scratch / "clip.mp4" +
                                              "\" is a video, not a photo\n"
                                              "quorvane-cli: \"" +
                                              scratch / "clip.MOV" +
                                              "\" is a video, not a photo\n"
                                              "quorvane-cli: \"" +
                                              scratch / "DSC_0003.NEF" +
                                              "\" is a video, not a photo\n"
                                              "quorvane-cli: \"" +
                                              scratch / "notes.pdf" + "\" is not a photo\n");
    // Every non-JPEG file keeps its bytes, whether it was refused or got a sidecar.
    for (const auto& [path, bytes] : others) {
        EXPECT_EQ(ReadBytes(path), bytes) << path;
    }
    // For each refused file, both sidecar namings (stem plus .xmp and full name plus .xmp) are
    // checked, so no sidecar of either kind slips through.
    for (const char* none : {"clip.mp4.xmp", "clip.xmp", "clip.MOV.xmp", "DSC_0003.xmp",
                             "DSC_0003.NEF.xmp", "notes.pdf.xmp", "notes.xmp"}) {
        EXPECT_FALSE(fs::exists(scratch / none)) << none;
    }
    // The JPEGs are rewritten in place, and the raw-like, HEIF and PNG files are read back through
    // their sidecars; all must carry the preset's Headline and Creator.
    for (const std::string& written : {first, last, scratch / "DSC_0001.xmp",
                                       scratch / "DSC_0002.HIF.xmp", scratch / "scan.png.xmp"}) {
        const nlohmann::json tags = ReadTagsWithExifTool(written);
        EXPECT_EQ(TagText(tags, "XMP-photoshop:Headline"), "Harbour at night") << written;
        EXPECT_EQ(TagText(tags, "XMP-dc:Creator"), "Anna Nowak; Jan Kowalski") << written;
    }
}

// Bytes that begin as a still image does but that the photo library cannot place (a BigTIFF):
// apply gives them a sidecar and leaves them byte for byte, import names the library's reason.
TEST(CliPhotoContent, PhotoTheLibraryCannotReadIsLeftAsItIs) {
    const ScratchDir scratch;
    const std::string odd = scratch / "big.tif";
    // Giving the length 8 keeps the embedded zero bytes, which would otherwise end the literal at
    // its first zero.
    const std::string bytes = std::string("II+\0\x08\0\0\0", 8) + " a BigTIFF header and no more";
    WriteBytes(odd, bytes);
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "b.jpg");
    const CliResult applied = RunCli({"apply", CityPresetFile(scratch), odd, photo});
    // Status 0: a file the library cannot read still counts as done once it has its sidecar.
    EXPECT_EQ(applied.status, 0) << applied.err;
    EXPECT_EQ(ReadBytes(odd), bytes);
    EXPECT_EQ(TagText(ReadTagsWithExifTool(scratch / "big.tif.xmp"), "XMP-photoshop:City"), "Lyon");
    EXPECT_EQ(TagText(ReadTagsWithExifTool(photo), "XMP-photoshop:City"), "Lyon");
    // import needs the library to read the file itself, so it fails with status 2 and the
    // library's own message.
    const CliResult imported = RunCli({"import", odd});
    EXPECT_EQ(imported.status, 2);
    EXPECT_EQ(WithoutSummary(imported.err),
              "quorvane-cli: Unable to open file \"" + odd +
                  "\": The memory contains data of an unknown image type\n");
}

TEST(CliPhotoContent, SidecarOverTheLimitIsRefusedAndKeepsItsBytes) {
    const ScratchDir scratch;
    PresetRecord preset;
    preset.Set(PresetField::City, "Lyon");
    const std::string raw = scratch / "DSC_0004.NEF";
    WriteBytes(raw, MadeNefLike());
    std::string big = ReadBytes(PhotoFixture("template.xmp"));
    const std::size_t end = big.rfind("<?xpacket end");
    // The padding is one byte over 16 MiB and is inserted before the packet's end marker, so only
    // the size makes this sidecar wrong.
    big.insert(end, std::string((std::size_t{16} << 20) + 1, ' '));  // padding, as XMP allows
    // The sidecar is named from the raw file's stem, and apply takes it up as DSC_0004.NEF's
    // existing sidecar.
    const std::string sidecar = scratch / "DSC_0004.xmp";
    WriteBytes(sidecar, big);
    const std::string presetFile = PresetFile(scratch, preset);
    // A snapshot to prove that the refused run leaves no new or temporary file behind.
    const std::vector<std::string> filesBefore = FilesIn(scratch.path());

    const CliResult result = RunCli({"apply", presetFile, raw});
    EXPECT_EQ(result.status, 1);
    // For apply the refusal is a failed file (status 1); for import of the same sidecar below it
    // is status 2.
    EXPECT_EQ(WithoutSummary(result.err), "quorvane-cli: Unable to open file \"" + sidecar +
                                              "\": Its XMP is larger than 16 MiB\n");
    EXPECT_EQ(ReadBytes(sidecar), big);
    EXPECT_EQ(ReadBytes(raw), MadeNefLike());
    EXPECT_EQ(FilesIn(scratch.path()), filesBefore);

    const CliResult imported = RunCli({"import", sidecar});
    EXPECT_EQ(imported.status, 2);
    EXPECT_EQ(WithoutSummary(imported.err), "quorvane-cli: Unable to open file \"" + sidecar +
                                                "\": Its XMP is larger than 16 MiB\n");
}

// A photo is passed to its worker unread: there, as for a sidecar, metadata past its limit is
// refused before the library sees it.
TEST(CliPhotoContent, PhotoWithMetadataOverTheLimitIsRefusedAndKeepsItsBytes) {
    // total is the number of bytes the segments must pass, and reason is the line apply must print
    // for that metadata kind.
    struct Case {
        unsigned char marker;
        std::string signature;
        std::size_t total;
        std::string reason;
    };
    const Case cases[] = {
        {0xE1, std::string("http://ns.adobe.com/xmp/extension/\0", 35), std::size_t{16} << 20,
         "Its XMP is larger than 16 MiB"},
        {0xED, std::string("Photoshop 3.0\0", 14), std::size_t{4} << 20,
         "Its IIM data is larger than 4 MiB"},
    };
    for (const Case& c : cases) {
        const ScratchDir scratch;
        const std::string landscape = ReadBytes(PhotoFixture("landscape.jpg"));
        std::string segments;
        constexpr std::size_t kData = 65000;
        // With kData 65000 and total 16 MiB (16777216), done runs 0, 65000, … 16770000, giving 259
        // segments and 16835000 data bytes; for 4 MiB the loop gives 65 segments and 4225000
        // bytes, in both cases just over the limit.
        for (std::size_t done = 0; done <= c.total; done += kData) {
            // A JPEG segment's two-byte big-endian length counts itself, so 65000 + 2 = 65002 is
            // written as 253 and 234; each segment's data is the signature plus filler, kData
            // bytes in all.
            segments += std::string{'\xFF', static_cast<char>(c.marker),
                                    static_cast<char>((kData + 2) >> 8),
                                    static_cast<char>((kData + 2) & 0xFF)} +
                        c.signature + std::string(kData - c.signature.size(), 'm');
        }
        const std::string photo = scratch / "DSC_0001.JPG";
        // The segments go right after the first two bytes, the JPEG start marker, ahead of the
        // photo's own segments.
        const std::string bytes = landscape.substr(0, 2) + segments + landscape.substr(2);
        WriteBytes(photo, bytes);
        const std::string presetFile = CityPresetFile(scratch);

        const CliResult result = RunCli({"apply", presetFile, photo});
        EXPECT_EQ(result.status, 1) << c.reason;
        EXPECT_EQ(WithoutSummary(result.err),
                  "quorvane-cli: Unable to open file \"" + photo + "\": " + c.reason + "\n");
        // EXPECT_TRUE instead of EXPECT_EQ keeps a failure from printing both multi-megabyte
        // values.
        EXPECT_TRUE(ReadBytes(photo) == bytes) << c.reason;
        // Only the photo and the preset remain: no sidecar and no temporary file was made for the
        // refused photo.
        EXPECT_EQ(FilesIn(scratch.path()), (std::vector<std::string>{photo, presetFile}));
    }
}

TEST(CliPhotoContent, ImportOfAVideoIsRefusedWithTheReason) {
    const ScratchDir scratch;
    const std::string clip = scratch / "clip.mp4";
    WriteBytes(clip, MadeMp4());
    // import refuses a video with status 2 rather than 1, and the -o target is never created.
    const CliResult result = RunCli({"import", clip, "-o", scratch / "clip.nms"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(WithoutSummary(result.err),
              "quorvane-cli: \"" + clip + "\" is a video, not a photo\n");
    EXPECT_FALSE(fs::exists(scratch / "clip.nms"));
}

}  // namespace
}  // namespace quorvane::cli::test
