// apply as a photographer points it at a card: values the photos hold kept on request, every
// run ending with what it did, folders searched, raw files' sidecars started from the raw's own
// values and read first on import. ExifTool with the MWG rules is the reader.

#include <gtest/gtest.h>

#include <map>

#include "../made_photos.h"
#include "cli_harness.h"
#include "photo_harness.h"
#include "photo_presets.h"

namespace quorvane::cli::test {
namespace {

// One tag's value as ExifTool gives it with the MWG rules in force.
std::string MwgValue(const std::string& path, const std::string& tag) {
    const CliResult result = RunProgram("exiftool", {"-use", "MWG", "-b", "-" + tag, path});
    EXPECT_EQ(result.status, 0) << result.err;
    return result.out;
}

PresetRecord TripPreset() {
    PresetRecord preset;
    preset.SetCaptionLines({"Trip caption"});
    preset.Set(PresetField::Country, "France");
    return preset;
}

// The last line a run printed on standard error.
std::string LastLine(const std::string& err) {
    std::string text = err;
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
}

TEST(CliApplyKeep, ACaptionThePhotoHoldsStaysAndIimXmpAndDigestAgree) {
    const struct {
        const char* fixture;
        const char* edit;  // how the photo got a caption of its own
        bool digest;
    } cases[] = {
        {"digest.jpg", "-XMP-dc:Description=Own caption", true},  // XMP only: IIM gets it too
        {"digest.tif", "-XMP-dc:Description=Own caption", true},
        {"landscape.jpg", "-IPTC:Caption-Abstract=Own caption", false},  // IIM only
    };
    for (const auto& c : cases) {
        const ScratchDir scratch;
        const std::string photo = CopyPhoto(scratch, c.fixture, c.fixture);
        EditWithExifTool(photo, {c.edit});

        const CliResult result =
            RunCli({"apply", "--keep-existing", PresetFile(scratch, TripPreset()), photo});
        EXPECT_EQ(result.status, 0) << c.fixture << ": " << result.err;

        EXPECT_EQ(MwgValue(photo, "MWG:Description"), "Own caption") << c.fixture;
        EXPECT_EQ(MwgValue(photo, "MWG:Country"), "France") << c.fixture;
        const nlohmann::json tags = ReadTagsWithExifTool(photo);
        EXPECT_EQ(TagText(tags, "IPTC:Caption-Abstract"), "Own caption") << c.fixture;
        EXPECT_EQ(TagText(tags, "IPTC:Country-PrimaryLocationName"), "France") << c.fixture;
        if (c.digest) {
            EXPECT_EQ(TagText(tags, "XMP-dc:Description"), "Own caption") << c.fixture;
            EXPECT_EQ(TagText(tags, "Photoshop:IPTCDigest"),
                      TagText(tags, "File:CurrentIPTCDigest"))
                << c.fixture;
        }
    }
}

// A photo that already holds every value asked for is not written at all, and counted so.
TEST(CliApplyKeep, APhotoThatHoldsEveryValueIsLeftByteForByte) {
    const ScratchDir scratch;
    const std::string kept = CopyPhoto(scratch, "digest.jpg", "kept.jpg");
    EditWithExifTool(kept, {"-XMP-dc:Description=Own caption", "-XMP-photoshop:Country=Peru"});
    const std::string again = CopyPhoto(scratch, "landscape.jpg", "again.jpg");
    const std::string preset = PresetFile(scratch, TripPreset());
    ASSERT_EQ(RunCli({"apply", preset, again}).status, 0);
    const std::string keptBytes = ReadBytes(kept);
    const std::string againBytes = ReadBytes(again);

    const CliResult keep = RunCli({"apply", "--keep-existing", preset, kept});
    EXPECT_EQ(keep.status, 0) << keep.err;
    EXPECT_EQ(ReadBytes(kept), keptBytes);
    EXPECT_EQ(keep.err,
              ErrorLine("1 photo. Written in place: 0. Sidecar written: 0. Left as it was: 1."));

    const CliResult repeated = RunCli({"apply", preset, again});  // the same preset once more
    EXPECT_EQ(repeated.status, 0) << repeated.err;
    EXPECT_EQ(ReadBytes(again), againBytes);
    EXPECT_EQ(LastLine(repeated.err),
              "quorvane-cli: 1 photo. Written in place: 0. Sidecar written: 0. Left as it was: 1.");
}

TEST(CliApplyKeep, DryRunShowsOnlyTheFieldsItWouldFill) {
    const ScratchDir scratch;
    const std::string photo = CopyPhoto(scratch, "digest.jpg", "digest.jpg");
    EditWithExifTool(photo, {"-XMP-dc:Description=Own caption"});
    const std::string bytes = ReadBytes(photo);
    const CliResult result =
        RunCli({"apply", "--keep-existing", "--dry-run", PresetFile(scratch, TripPreset()), photo});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, photo + ": Country: \"\" -> \"France\"\n");
    EXPECT_EQ(LastLine(result.err),
              "quorvane-cli: Dry run, 1 photo. Would be written in place: 1. Would get a sidecar: "
              "0. Would be "
              "left as it is: 0.");
    EXPECT_EQ(ReadBytes(photo), bytes);
}

// A card as the camera leaves it: photos two folders down, beside a movie, the camera's own
// hidden files, a sidecar, a leftover of a killed run and a text file, none of them photos.
TEST(CliApplyFolders, AFolderStandsForThePhotosInItAndItsSubfolders) {
    const ScratchDir scratch;
    const fs::path dcim = fs::path(scratch / "card") / "DCIM";
    fs::create_directories(dcim / "100NCZ_6");
    fs::create_directories(dcim / ".thumbs");
    const std::string jpeg = CopyPhoto(scratch, "landscape.jpg", "card/DCIM/100NCZ_6/DSC_0001.JPG");
    const std::string named = CopyPhoto(scratch, "landscape.jpg", "card/DCIM/100NCZ_6/DSC_0002");
    const std::string raw = (dcim / "100NCZ_6" / "DSC_0003.NEF").string();
    WriteBytes(raw, quorvane::test::MadeNefLike());
    const std::map<std::string, std::string> others{
        {(dcim / "100NCZ_6" / "DSC_0004.MOV").string(), quorvane::test::MadeMov()},
        {(dcim / "100NCZ_6" / ".DSC_0009.JPG.quorvane.tmp").string(),
         ReadBytes(PhotoFixture("landscape.jpg"))},
        {(dcim / ".thumbs" / "DSC_0001.JPG").string(), ReadBytes(PhotoFixture("landscape.jpg"))},
        {(dcim / "100NCZ_6" / "DSC_0005.JPG.xmp").string(),
         ReadBytes(PhotoFixture("template.xmp"))},
        {(dcim / "notes.txt").string(), "not a photo\n"},
    };
    for (const auto& [path, bytes] : others) {
        WriteBytes(path, bytes);
    }
    const std::string rawBytes = ReadBytes(raw);

    const CliResult result =
        RunCli({"apply", CityPresetFile(scratch), (fs::path(scratch / "card")).string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, ErrorLine("3 photos. Written in place: 2. Sidecars written: 1. Left as "
                                    "they were: 0."));
    EXPECT_EQ(TagText(ReadTagsWithExifTool(jpeg), "XMP-photoshop:City"), "Lyon");
    EXPECT_EQ(TagText(ReadTagsWithExifTool(named), "XMP-photoshop:City"), "Lyon");
    EXPECT_EQ(ReadBytes(raw), rawBytes);
    EXPECT_EQ(TagText(ReadTagsWithExifTool((dcim / "100NCZ_6" / "DSC_0003.xmp").string()),
                      "XMP-photoshop:City"),
              "Lyon");
    for (const auto& [path, bytes] : others) {
        EXPECT_EQ(ReadBytes(path), bytes) << path;
    }
}

// The raw's own XMP (with fields the preset does not set) and IIM start its new sidecar, so
// tools that read the sidecar instead of the raw lose nothing; import then reads the sidecar
// first, as they do, and the raw's values where the sidecar has none.
TEST(CliApplyRaw, ANewSidecarStartsFromTheRawsOwnValuesAndImportReadsItFirst) {
    const ScratchDir scratch;
    const std::string raw = scratch / "DSC_0007.NEF";
    WriteBytes(raw, quorvane::test::MadeNefLike());
    EditWithExifTool(raw, {"-XMP-photoshop:State=Bavaria", "-XMP-photoshop:Instructions=Embargo",
                           "-XMP-photoshop:City=Munich", "-IPTC:Source=Own archive"});
    const std::string rawBytes = ReadBytes(raw);

    const CliResult result = RunCli({"apply", CityPresetFile(scratch), raw});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(raw), rawBytes);
    const nlohmann::json sidecar = ReadTagsWithExifTool(scratch / "DSC_0007.xmp");
    EXPECT_EQ(TagText(sidecar, "XMP-photoshop:City"), "Lyon");
    EXPECT_EQ(TagText(sidecar, "XMP-photoshop:State"), "Bavaria");
    EXPECT_EQ(TagText(sidecar, "XMP-photoshop:Instructions"), "Embargo");
    EXPECT_EQ(TagText(sidecar, "XMP-photoshop:Source"), "Own archive");

    const CliResult imported = RunCli({"import", raw});
    EXPECT_EQ(imported.status, 0) << imported.err;
    const PresetRecord record = ParsePresetText(imported.out);
    EXPECT_EQ(record.Get(PresetField::City), "Lyon");
    EXPECT_EQ(record.Get(PresetField::State), "Bavaria");
    EXPECT_EQ(record.Get(PresetField::Source), "Own archive");
}

// A JPEG whose XMP is in UTF-16 is never rewritten; the refusal says what would serve it.
TEST(CliApplyRaw, APhotoWithUtf16XmpIsLeftAsItWasAndPointedToSidecars) {
    const ScratchDir scratch;
    const std::string packet =
        "<?xpacket begin='\xEF\xBB\xBF' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta "
        "xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-"
        "ns#'><rdf:Description rdf:about='' xmlns:photoshop='http://ns.adobe.com/photoshop/1.0/' "
        "photoshop:City='Bern'/></rdf:RDF></x:xmpmeta><?xpacket end='w'?>";
    std::string wide = "\xFE\xFF";  // UTF-16, big-endian
    for (const char c : packet) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            continue;  // the begin mark is written as the byte order mark above
        }
        wide += '\0';
        wide += c;
    }
    const std::string app1 = "http://ns.adobe.com/xap/1.0/" + std::string(1, '\0') + wide;
    const std::size_t length = app1.size() + 2;
    const std::string jpeg = ReadBytes(PhotoFixture("landscape.jpg"));
    const std::string bytes = jpeg.substr(0, 2) + "\xFF\xE1" + static_cast<char>(length >> 8) +
                              static_cast<char>(length & 0xFF) + app1 + jpeg.substr(2);
    const std::string photo = scratch / "wide.jpg";
    WriteBytes(photo, bytes);

    const CliResult result = RunCli({"apply", CityPresetFile(scratch), photo});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("UTF-16"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("use --sidecar"), std::string::npos) << result.err;
    EXPECT_EQ(ReadBytes(photo), bytes);

    const CliResult sidecar = RunCli({"apply", "--sidecar", CityPresetFile(scratch), photo});
    EXPECT_EQ(sidecar.status, 0) << sidecar.err;
    EXPECT_EQ(ReadBytes(photo), bytes);
    EXPECT_EQ(MwgValue(photo + ".xmp", "XMP-photoshop:City"), "Lyon");
}

}  // namespace
}  // namespace quorvane::cli::test
