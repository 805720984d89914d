// import (photo or sidecar to preset) and export (preset to sidecar), read back both ways.

#include <gtest/gtest.h>

#include "cli_harness.h"
#include "nms_writer.h"
#include "photo_harness.h"
#include "photo_presets.h"

namespace quorvane::cli::test {
namespace {

TEST(CliImport, SidecarGivesEveryFieldNamedAfterTheFile) {
    const CliResult result = RunCli({"import", PhotoFixture("template.xmp")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, FormatPresetText(PresetWithEveryField("template")));
}

struct ImportCase {
    const char* name;
    std::vector<std::string> edits;  // ExifTool arguments applied to a copy of landscape.jpg
    const char* city;
    const char* headline;
    const char* credit;
};

// The fixture's XMP and its Latin-1 IIM disagree on City and Headline; Credit and Byline are
// in IIM alone. Its EXIF Artist names the first creator, and is read first, as MWG readers do.
const ImportCase kImportCases[] = {
    {"XMP wins over IIM", {}, "Gen\xc3\xa8ve", "Lake at dawn", "Agence Dupr\xc3\xa9"},
    {"IIM only, Latin-1", {"-XMP:all="}, "Z\xc3\xbcrich", "Old headline", "Agence Dupr\xc3\xa9"},
    {"IIM only, UTF-8",
     {"-XMP:all=", "-IPTC:CodedCharacterSet=UTF8", "-IPTC:City=Krak\xc3\xb3w",
      "-IPTC:Credit=\xc3\x89"
      "ditions"},
     "Krak\xc3\xb3w",
     "Old headline",
     "\xc3\x89"
     "ditions"},
};

TEST(CliImport, EachFieldFromXmpElseFromIimInItsCharacterSet) {
    for (const ImportCase& c : kImportCases) {
        const ScratchDir scratch;
        const std::string photo = CopyPhoto(scratch, "landscape.jpg", "landscape.jpg");
        EditWithExifTool(photo, c.edits);
        const CliResult result = RunCli({"import", photo});
        ASSERT_EQ(result.status, 0) << c.name << ": " << result.err;
        const PresetRecord record = ParsePresetText(result.out);
        EXPECT_EQ(record.Get(PresetField::Profile), "landscape") << c.name;
        EXPECT_EQ(record.Get(PresetField::City), c.city) << c.name;
        EXPECT_EQ(record.Get(PresetField::Headline), c.headline) << c.name;
        EXPECT_EQ(record.Get(PresetField::Credit), c.credit) << c.name;
        EXPECT_EQ(record.Get(PresetField::Byline), "Anna Nowak") << c.name;
    }
}

TEST(CliImport, PrintsTheCheckFindingsOnStandardError) {
    const CliResult result = RunCli({"import", PhotoFixture("landscape.jpg")});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.err.find("landscape.jpg: City: 1 character the camera cannot edit: "
                              "\"\xc3\xa8\"\n"),
              std::string::npos)
        << result.err;
}

TEST(CliImport, AsciiProfileAndOutputFile) {
    const ScratchDir scratch;
    const CliResult result = RunCli({"import", PhotoFixture("landscape.jpg"), "--ascii",
                                     "--profile", "Lake", "-o", scratch / "lake.nms"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");  // nothing left that the camera cannot take
    const PresetRecord record = ParsePresetText(ReadBytes(scratch / "lake.nms"));
    EXPECT_EQ(record.Get(PresetField::Profile), "Lake");
    EXPECT_EQ(record.Get(PresetField::City), "Geneve");
    EXPECT_EQ(record.Get(PresetField::Credit), "Agence Dupre");
}

TEST(CliImport, SourceWithoutPresetValuesIsRefused) {
    const ScratchDir scratch;
    const CliResult result = RunCli({"import", PhotoFixture("scan.tif"), "-o", scratch / "x.nms"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("holds none of the values a preset takes"), std::string::npos);
    EXPECT_FALSE(fs::exists(scratch / "x.nms"));
}

TEST(CliImport, UnreadableSourceExitsTwo) {
    const ScratchDir scratch;
    WriteBytes(scratch / "notes.txt", "not a photo\n");
    const std::string missing = scratch / "missing.jpg";
    const std::string notes = scratch / "notes.txt";
    for (const auto& [source, error] :
         {std::pair{missing, "Unable to open file \"" + missing + "\": No such file or directory"},
          std::pair{notes, "\"" + notes + "\" is not a photo"}}) {
        const CliResult result = RunCli({"import", source});
        EXPECT_EQ(result.status, 2) << source;
        EXPECT_EQ(result.out, "") << source;
        EXPECT_EQ(result.err, "quorvane-cli: " + error + "\n");
    }
}

TEST(CliExport, ImportOfTheSidecarGivesBackEveryField) {
    const ScratchDir scratch;
    const PresetRecord preset = PresetWithEveryField("Harbour");
    WriteBytes(scratch / "harbour.nms", FormatPresetText(preset));
    const CliResult exported = RunCli({"export", scratch / "harbour.nms", "-o", scratch / "t.xmp"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(RunCli({"export", scratch / "harbour.nms"}).out, ReadBytes(scratch / "t.xmp"));

    const CliResult imported = RunCli({"import", scratch / "t.xmp", "--profile", "Harbour"});
    EXPECT_EQ(imported.status, 0);
    EXPECT_EQ(imported.out, FormatPresetText(preset));

    const nlohmann::json tags = ReadTagsWithExifTool(scratch / "t.xmp");
    EXPECT_EQ(TagText(tags, "XMP-dc:Creator"), "Anna Nowak; Jan Kowalski");
    EXPECT_EQ(TagText(tags, "XMP-dc:Description"), "Boats in the harbour\nsecond line");
    EXPECT_EQ(TagText(tags, "XMP-iptcExt:Event"), "Festival of the Sea");
}

// As apply does: what follows the stop would be missing from the sidecar, and an existing one
// would lose it.
TEST(CliExport, PartlyReadPresetIsRefusedAndNothingWritten) {
    const ScratchDir scratch;
    const std::string sidecar = scratch / "t.xmp";
    WriteBytes(sidecar, "old");
    const CliResult result = RunCli({"export", Fixture("description_last.nms"), "-o", sidecar});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              ErrorLine("List index (3) out of bounds; the preset was read only in part and is "
                        "not used"));
    EXPECT_EQ(ReadBytes(sidecar), "old");
    EXPECT_EQ(FilesIn(scratch.path()), std::vector<std::string>{sidecar});
}

}  // namespace
}  // namespace quorvane::cli::test
