// IIM text through import and apply, read back by ExifTool: the character set a photo declares
// or leaves out, values cut to their dataset's limit, and lists without empty items.

#include <gtest/gtest.h>

#include "cli_harness.h"
#include "nms_writer.h"
#include "photo_harness.h"
#include "photo_presets.h"

namespace quorvane::cli::test {
namespace {

// A copy of landscape.jpg without XMP, its IIM edited by ExifTool as `edits` say. The fixture's
// IIM is Latin-1 without a coded character set: Credit "Agence Dupré", Keywords "Straße".
struct SourceCase {
    const char* name;
    std::vector<std::string> edits;
    std::string declared;  // the coded character set ExifTool leaves, "" for none
    const char* city;
    const char* headline;
    const char* byline;
};

const SourceCase kSources[] = {
    {"undeclared UTF-8 beside Latin-1",
     {"-charset", "iptc=UTF8", "-IPTC:City=Krak\xc3\xb3w",
      "-IPTC:Headline=Stra\xc3\x9f"
      "e \xe2\x80\x93 dawn",
      "-IPTC:By-line=\xc5\x81ucja"},
     "",
     "Krak\xc3\xb3w",
     "Stra\xc3\x9f"
     "e \xe2\x80\x93 dawn",
     "\xc5\x81ucja"},
    {"undeclared Windows-1252",
     {"-charset", "iptc=cp1252",
      "-IPTC:City=\xe2\x82\xac"
      "uro",
      "-IPTC:Headline=\xe2\x80\x9cLake\xe2\x80\x9d \xe2\x80\x94 dawn",
      "-IPTC:By-line=\xc5\x92uvre"},
     "",
     "\xe2\x82\xac"
     "uro",
     "\xe2\x80\x9cLake\xe2\x80\x9d \xe2\x80\x94 dawn",
     "\xc5\x92uvre"},
    // Told the IIM is UTF-8, ExifTool writes the bytes it is given unchanged: here ISO 8859-15.
    {"declared ISO 8859-15",
     {"-charset", "iptc=UTF8", "-IPTC:CodedCharacterSet=ESC - b", "-IPTC:City=\xa4uro \xbc",
      "-IPTC:Headline=Caf\xe9",
      "-IPTC:By-line=\xa6"
      "a"},
     "\x1b-b",
     "\xe2\x82\xac"
     "uro \xc5\x92",
     "Caf\xc3\xa9",
     "\xc5\xa0"
     "a"},
};

std::string SourcePhoto(const ScratchDir& scratch, const SourceCase& c) {
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "landscape.jpg");
    std::vector<std::string> edits{"-XMP:all=", "-EXIF:Artist="};
    edits.insert(edits.end(), c.edits.begin(), c.edits.end());
    EditWithExifTool(photo, edits);
    EXPECT_EQ(TagText(ReadTagsWithExifTool(photo), "IPTC:CodedCharacterSet"), c.declared) << c.name;
    return photo;
}

std::string PresetFile(const ScratchDir& scratch, const PresetRecord& record) {
    const std::string path = scratch / "preset.nms";
    WriteBytes(path, FormatPresetText(record));
    return path;
}

TEST(CliIimText, ImportReadsEachDatasetInItsDeclaredSetElseAsUtf8OrWindows1252) {
    for (const SourceCase& c : kSources) {
        const ScratchDir scratch;
        const CliResult result = RunCli({"import", SourcePhoto(scratch, c)});
        ASSERT_EQ(result.status, 0) << c.name << ": " << result.err;
        const PresetRecord record = ParsePresetText(result.out);
        EXPECT_EQ(record.Get(PresetField::City), c.city) << c.name;
        EXPECT_EQ(record.Get(PresetField::Headline), c.headline) << c.name;
        EXPECT_EQ(record.Get(PresetField::Byline), c.byline) << c.name;
        EXPECT_EQ(record.Get(PresetField::Credit), "Agence Dupr\xc3\xa9") << c.name;
    }
}

// A preset in ASCII leaves the record's character set and every other dataset as they were.
// One that is not marks IIM UTF-8, and the datasets the preset does not set must still say
// what they said.
TEST(CliIimText, OtherDatasetsKeepTheirBytesUnlessTheSetMustBecomeUtf8) {
    for (const SourceCase& c : kSources) {
        for (const std::string source : {"Own work", "\xc5\x81\xc3\xb3\x64\xc5\xba"}) {
            const ScratchDir scratch;
            const std::string photo = SourcePhoto(scratch, c);
            const nlohmann::json before = ReadTagsWithExifTool(photo);
            PresetRecord preset;
            preset.Set(PresetField::Source, source);
            const CliResult result = RunCli({"apply", PresetFile(scratch, preset), photo});
            ASSERT_EQ(result.status, 0) << c.name << ": " << result.err;
            const nlohmann::json tags = ReadTagsWithExifTool(photo);
            EXPECT_EQ(TagText(tags, "IPTC:Source"), source) << c.name;
            if (source == "Own work") {
                for (const char* tag : {"IPTC:CodedCharacterSet", "IPTC:City", "IPTC:Headline",
                                        "IPTC:By-line", "IPTC:Credit", "IPTC:Keywords"}) {
                    EXPECT_EQ(TagText(tags, tag), TagText(before, tag)) << c.name << ": " << tag;
                }
                continue;
            }
            EXPECT_EQ(TagText(tags, "IPTC:CodedCharacterSet"), "\x1b%G") << c.name;
            EXPECT_EQ(TagText(tags, "IPTC:City"), c.city) << c.name;
            EXPECT_EQ(TagText(tags, "IPTC:Headline"), c.headline) << c.name;
            EXPECT_EQ(TagText(tags, "IPTC:By-line"), c.byline) << c.name;
            EXPECT_EQ(TagText(tags, "IPTC:Credit"), "Agence Dupr\xc3\xa9") << c.name;
            EXPECT_EQ(TagText(tags, "IPTC:Keywords"),
                      "Gletscher; Stra\xc3\x9f"
                      "e")
                << c.name;
        }
    }
}

TEST(CliIimText, OverLongValueIsCutOnACharacterInIimAndWholeInXmp) {
    const ScratchDir scratch;
    const std::string a30(30, 'a');
    const std::string b31(31, 'b');
    PresetRecord preset;
    preset.Set(PresetField::City, a30 +
                                      "\xe2\x82\xac"
                                      "c");  // 34 bytes, the € across 32
    preset.Set(PresetField::Byline, "Anna Nowak; " + b31 + "\xc3\xa9");  // 33 bytes, é across 32
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "landscape.jpg");

    const CliResult result = RunCli({"apply", PresetFile(scratch, preset), photo});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_FALSE(result.err.empty());  // a warning, whatever its words
    const nlohmann::json tags = ReadTagsWithExifTool(photo);
    EXPECT_EQ(TagText(tags, "IPTC:City"), a30);
    EXPECT_EQ(TagText(tags, "XMP-photoshop:City"), a30 +
                                                       "\xe2\x82\xac"
                                                       "c");
    EXPECT_EQ(tags.at("IPTC:By-line"), nlohmann::json::array({"Anna Nowak", b31}));
    EXPECT_EQ(tags.at("XMP-dc:Creator"), nlohmann::json::array({"Anna Nowak", b31 + "\xc3\xa9"}));
    EXPECT_EQ(TagText(tags, "IPTC:Credit"), "Agence Dupr\xc3\xa9");
    // ExifTool's validation names any IIM value over its limit ("IPTC City too long").
    const CliResult validation = RunProgram("exiftool", {"-validate", "-warning", "-a", photo});
    EXPECT_EQ(validation.out.find("IPTC"), std::string::npos) << validation.out;
}

TEST(CliIimText, ListWithEmptyItemsGivesOnlyItsNonEmptyOnes) {
    const ScratchDir scratch;
    PresetRecord preset;
    preset.Set(PresetField::Byline, "Ann; ; Bob; ");
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "landscape.jpg");

    const CliResult result = RunCli({"apply", PresetFile(scratch, preset), photo});
    EXPECT_EQ(result.status, 0) << result.err;
    const nlohmann::json tags = ReadTagsWithExifTool(photo);
    EXPECT_EQ(tags.at("IPTC:By-line"), nlohmann::json::array({"Ann", "Bob"}));
    EXPECT_EQ(tags.at("XMP-dc:Creator"), nlohmann::json::array({"Ann", "Bob"}));

    const CliResult imported = RunCli({"import", photo});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(ParsePresetText(imported.out).Get(PresetField::Byline), "Ann; Bob");
}

}  // namespace
}  // namespace quorvane::cli::test
