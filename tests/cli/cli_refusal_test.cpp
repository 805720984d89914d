// What the saving verbs refuse: a caption that would not read back, a file that holds no
// preset, and cleaning away lines in place; --force saves anyway. What the reading verbs refuse:
// a photo given as a preset.

#include <gtest/gtest.h>

#include "cli_harness.h"
#include "nms_reader.h"
#include "nms_writer.h"
#include "preset_record.h"

namespace quorvane::cli::test {
namespace {

// A caption and the error lines that format and write must print for it, in caption line order.
struct HazardCase {
    std::vector<std::string> caption;
    std::vector<std::string> errors;  // one line each
};

// Ends every hazard message and names the option that gets past the refusal.
const std::string kForce = " (--force writes it anyway)";

const HazardCase kHazardCases[] = {
    {{"He said \"hi\"", "then left."},
     {"Caption line 1 ends with a quotation mark, which would be lost on reading" + kForce}},
    {{"", "after an empty line"},
     {"Caption line 1 is empty, so the whole caption would read back empty" + kForce}},
    {{"first", "#note", "x\"", "203,photoshop,City,Nice"},
     {"Caption line 2 begins with a key, so it would also be read as that key's line" + kForce,
      "Caption line 3 ends with a quotation mark, which would be lost on reading" + kForce,
      "Caption line 4 begins with a key, so it would also be read as that key's line" + kForce}},
};

std::string JsonWithCaption(const std::vector<std::string>& caption) {
    // Builds the JSON by hand and escapes only quotation marks, which is enough because no caption
    // here holds a backslash or a control character; the line He said "hi" becomes "He said
    // \"hi\"".
    std::string array;
    for (const std::string& line : caption) {
        std::string quoted;
        for (char c : line) {
            quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
        }
        // Items are separated by a comma and a space; an empty caption gives an empty array.
        array += (array.empty() ? "\"" : ", \"") + quoted + "\"";
    }
    return R"({"Profile": "P", "Caption": [)" + array + "]}";
}

// The record a forced run must produce: profile P, as in the JSON, and the caption lines exactly
// as given.
PresetRecord RecordWithCaption(const std::vector<std::string>& caption) {
    PresetRecord record;
    record.Set(PresetField::Profile, "P");
    record.SetCaptionLines(caption);
    return record;
}

std::string ErrorLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += ErrorLine(line);
    }
    return text;
}

TEST(CliRefusal, FormatAndWriteRefuseACaptionThatWouldNotReadBack) {
    for (const HazardCase& c : kHazardCases) {
        const std::string json = JsonWithCaption(c.caption);
        // format refuses with status 1 and prints only the error lines, nothing on standard
        // output.
        const CliResult format = RunCli({"format"}, json);
        EXPECT_EQ(format.status, 1) << json;
        EXPECT_EQ(format.out, "") << json;
        EXPECT_EQ(format.err, ErrorLines(c.errors)) << json;

        const ScratchDir scratch;
        WriteBytes(scratch / "kept.nms", "old contents\n");
        // write refuses too: an existing file keeps its old contents, and a new path is never
        // created.
        const CliResult existing = RunCli({"write", scratch / "kept.nms"}, json);
        EXPECT_EQ(existing.status, 1) << json;
        EXPECT_EQ(existing.err, ErrorLines(c.errors)) << json;
        EXPECT_EQ(ReadBytes(scratch / "kept.nms"), "old contents\n") << json;
        EXPECT_EQ(RunCli({"write", scratch / "new.nms"}, json).status, 1) << json;
        EXPECT_FALSE(fs::exists(scratch / "new.nms")) << json;
    }
}

TEST(CliRefusal, ForceWritesTheCaptionAsItIs) {
    for (const HazardCase& c : kHazardCases) {
        const std::string json = JsonWithCaption(c.caption);
        // The expected forced output is the plain formatting of the same record, hazards included.
        const std::string text = FormatPresetText(RecordWithCaption(c.caption));
        const CliResult format = RunCli({"format", "--force"}, json);
        EXPECT_EQ(format.status, 0) << json;
        EXPECT_EQ(format.err, "") << json;
        EXPECT_EQ(format.out, text) << json;

        const ScratchDir scratch;
        const CliResult write = RunCli({"write", "--force", scratch / "forced.nms"}, json);
        EXPECT_EQ(write.status, 0) << json;
        EXPECT_EQ(ReadBytes(scratch / "forced.nms"), text) << json;
    }
}

// The first caption line holds only a character that Clean removes, so the cleaned caption
// begins with an empty line: the hazard is Clean's own.
const std::string kCleanMakesHazard =
    "0,nikon,profile,P\n101,dc,description,\"\xc3\xa9\nsecond\"\n102,dc,title,\n";
const std::string kEmptyFirstLine =
    "Caption line 1 is empty, so the whole caption would read back empty" + kForce;

// Clean refuses both to a new file and in place, leaving the source untouched; only --force writes
// the caption with its empty first line.
TEST(CliRefusal, CleanRefusesTheHazardItWouldCreate) {
    const ScratchDir scratch;
    const std::string path = scratch / "trip.nms";
    WriteBytes(path, kCleanMakesHazard);

    const CliResult toOutput = RunCli({"clean", path, "-o", scratch / "out.nms"});
    EXPECT_EQ(toOutput.status, 1);
    EXPECT_EQ(toOutput.err, ErrorLine(kEmptyFirstLine));
    EXPECT_FALSE(fs::exists(scratch / "out.nms"));

    const CliResult inPlace = RunCli({"clean", path, "--in-place"});
    EXPECT_EQ(inPlace.status, 1);
    EXPECT_EQ(inPlace.err, ErrorLine(kEmptyFirstLine));
    EXPECT_EQ(ReadBytes(path), kCleanMakesHazard);

    const CliResult forced = RunCli({"clean", path, "--in-place", "--force"});
    EXPECT_EQ(forced.status, 0);
    EXPECT_EQ(forced.err, "");
    EXPECT_EQ(ReadBytes(path), FormatPresetText(RecordWithCaption({"", "second"})));
}

TEST(CliRefusal, CardRefusesACaptionThatWouldNotReadBack) {
    const ScratchDir scratch;
    // The middle line keeps one of its two closing quotation marks when read.
    const std::string preset =
        "0,nikon,profile,P\n101,dc,description,\"first\nmid\"\"\nlast\"\n102,dc,title,\n";
    WriteBytes(scratch / "trip.nms", preset);
    const std::string card = scratch / "CARD";
    fs::create_directory(card);

    // card refuses before creating anything, so no NIKON folder appears under the card directory.
    const CliResult refused = RunCli({"card", card, scratch / "trip.nms"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              ErrorLine("Caption line 2 ends with a quotation mark, which would be lost on "
                        "reading" +
                        kForce));
    EXPECT_FALSE(fs::exists(card + "/NIKON"));

    const CliResult forced = RunCli({"card", "--force", card, scratch / "trip.nms"});
    EXPECT_EQ(forced.status, 0);
    // Forced, the preset goes to NIKON/IPTC/NCIPTC01.NMS under the card, with the caption as it
    // was read, where mid keeps one quotation mark.
    EXPECT_EQ(ReadBytes(card + "/NIKON/IPTC/NCIPTC01.NMS"),
              FormatPresetText(RecordWithCaption({"first", "mid\"", "last"})));
}

TEST(CliRefusal, TextWithoutAnyKeyIsNotAPresetFile) {
    // No line in these texts, the empty one and the version line included, is taken to begin with
    // a key, so each is refused as not a preset.
    for (const std::string text : {"hello\nworld\n", "", "1,nikon,version,01.00\n"}) {
        const ScratchDir scratch;
        const std::string path = scratch / "notes.txt";
        WriteBytes(path, text);
        const std::string error =
            ErrorLine("\"" + path + "\" is not a preset file: no line begins with a key");

        const CliResult toOutput = RunCli({"clean", path, "-o", scratch / "out.nms"});
        EXPECT_EQ(toOutput.status, 1) << text;
        EXPECT_EQ(toOutput.err, error) << text;
        EXPECT_FALSE(fs::exists(scratch / "out.nms")) << text;

        // In place, the refusal holds even with --force, and the file keeps its bytes.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"clean", path, "--in-place"},
              std::vector<std::string>{"clean", path, "--in-place", "--force"}}) {
            const CliResult inPlace = RunCli(args);
            EXPECT_EQ(inPlace.status, 1) << text;
            EXPECT_EQ(inPlace.err, error) << text;
            EXPECT_EQ(ReadBytes(path), text) << text;
        }

        // card refuses the same way, and no NIKON folder is made in the scratch directory.
        const CliResult card = RunCli({"card", scratch.path().string(), path});
        EXPECT_EQ(card.status, 1) << text;
        EXPECT_EQ(card.out, "") << text;
        EXPECT_EQ(card.err, error) << text;
        EXPECT_FALSE(fs::exists(scratch / "NIKON")) << text;
    }
}

// several chooses the plural wording of the message.
struct DroppedCase {
    std::string extra;    // lines after the profile line
    std::string numbers;  // as the message lists them
    bool several;
};

TEST(CliRefusal, LinesThatMatchNoKeyAreNamedAndNeverCleanedAwayInPlace) {
    std::string twelve;
    // Twelve stray lines, numbered 2 to 13 after the profile line: the message names the first ten
    // and counts the rest as "and 2 more".
    for (int i = 0; i < 12; ++i) {
        twelve += "stray\n";
    }
    const DroppedCase kCases[] = {
        {"stray\n", "line 2", false},
        {"stray\n203,photoshop,City,Lyon\n\n", "lines 2 and 4", true},
        {twelve, "lines 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 and 2 more", true},
    };
    for (const DroppedCase& c : kCases) {
        const ScratchDir scratch;
        const std::string path = scratch / "trip.nms";
        const std::string text = "0,nikon,profile,P\n" + c.extra;
        WriteBytes(path, text);
        const std::string named = "\"" + path + "\": " + c.numbers +
                                  (c.several ? " match no key and " : " matches no key and ");
        const std::string dropped = ErrorLine(named + (c.several ? "are dropped" : "is dropped"));
        PresetRecord record;
        // The expected cleaned text is what the library's own reader and writer make of the file
        // once the dropped lines are gone.
        ParsePresetLines(SplitFileLines(text), record);
        const std::string cleaned = FormatPresetText(record);

        // To a new file, clean writes and exits 0, naming the dropped lines as a warning on
        // standard error.
        const CliResult toOutput = RunCli({"clean", path, "-o", scratch / "out.nms"});
        EXPECT_EQ(toOutput.status, 0) << c.numbers;
        EXPECT_EQ(toOutput.err, dropped) << c.numbers;
        EXPECT_EQ(ReadBytes(scratch / "out.nms"), cleaned) << c.numbers;

        // In place, clean refuses with status 1 and the would-be-lost wording, and the file stays
        // as it was.
        const CliResult inPlace = RunCli({"clean", path, "--in-place"});
        EXPECT_EQ(inPlace.status, 1) << c.numbers;
        EXPECT_EQ(inPlace.err, ErrorLine(named + "would be lost (--force cleans in place anyway)"));
        EXPECT_EQ(ReadBytes(path), text) << c.numbers;

        // card writes too, with the same warning, because the source file is not overwritten.
        const CliResult card = RunCli({"card", scratch.path().string(), path});
        EXPECT_EQ(card.status, 0) << c.numbers;
        EXPECT_EQ(card.err, dropped) << c.numbers;
        EXPECT_EQ(ReadBytes(scratch / "NIKON/IPTC/NCIPTC01.NMS"), cleaned) << c.numbers;

        // --force cleans in place and gives the same text and warning as the -o run.
        const CliResult forced = RunCli({"clean", path, "--in-place", "--force"});
        EXPECT_EQ(forced.status, 0) << c.numbers;
        EXPECT_EQ(forced.err, dropped) << c.numbers;
        EXPECT_EQ(ReadBytes(path), cleaned) << c.numbers;
    }
}

// Every verb that reads a preset from `path`, writing nothing but into `scratch`.
std::vector<std::vector<std::string>> ReadingRuns(const ScratchDir& scratch,
                                                  const std::string& path) {
    // Every output path lies in scratch. The forced in-place clean with --ascii would rewrite path
    // itself if it got past the refusal, so the byte and file checks catch any write.
    return {
        {"read", path},
        {"check", path},
        {"check", "--json", path},
        {"clean", path, "-o", scratch / "out.NMS"},
        {"clean", "--ascii", path, "--in-place", "--force"},
        {"card", scratch.path().string(), path},
    };
}

struct PhotoCase {
    const char* name;
    std::string bytes;
};

// A photo read as a preset would give empty fields and exit 0, so every verb that reads a preset
// names the photo and import instead, and leaves every file as it was. A raw format without a
// signature is known by its name.
TEST(CliRefusal, PresetVerbsRefuseAPhotoAndNameImport) {
    // A JPEG and an XMP sidecar from the test data, and a RAF given only its leading bytes.
    const PhotoCase photos[] = {
        {"DSC_0001.JPG", ReadBytes(quorvane::test::DataFile("photo/landscape.jpg"))},
        {"DSC_0002.xmp", ReadBytes(quorvane::test::DataFile("photo/template.xmp"))},
        {"DSCF0003.RAF", "FUJIFILMCCD-RAW 0201FF383501"},
    };
    for (const PhotoCase& photo : photos) {
        const ScratchDir scratch;
        const std::string path = scratch / photo.name;
        WriteBytes(path, photo.bytes);
        const std::string said =
            ErrorLine("\"" + path +
                      "\" is a photo or XMP sidecar, not a preset file; quorvane-cli import reads "
                      "its values");
        for (const std::vector<std::string>& args : ReadingRuns(scratch, path)) {
            const CliResult run = RunCli(args);
            EXPECT_EQ(run.status, 2) << args[0] << " " << photo.name;
            // check --json reports the refusal on standard output as an open-error record, so only
            // its words are checked there.
            if (args[1] == "--json") {
                EXPECT_NE(run.out.find("\"kind\": \"open-error\""), std::string::npos) << run.out;
                EXPECT_NE(run.out.find("quorvane-cli import reads its values"), std::string::npos)
                    << run.out;
            } else {
                EXPECT_EQ(run.out, "") << args[0] << " " << photo.name;
                EXPECT_EQ(run.err, said) << args[0] << " " << photo.name;
            }
            // Every run leaves the photo's bytes as they were and creates no other file in
            // scratch.
            EXPECT_EQ(ReadBytes(path), photo.bytes) << args[0] << " " << photo.name;
            EXPECT_EQ(FilesIn(scratch.path()), std::vector<std::string>{path})
                << args[0] << " " << photo.name;
        }
    }
    // A photo piped to standard input is refused the same way, with the input named as standard
    // input.
    const CliResult piped = RunCli({"read", "-"}, photos[0].bytes);
    EXPECT_EQ(piped.status, 2);
    EXPECT_EQ(piped.err, ErrorLine("Standard input is a photo or XMP sidecar, not a preset file; "
                                   "quorvane-cli import reads its values"));
}

struct ForeignCase {
    const char* name;
    const char* program;
    std::string bytes;
};

// Another program's preset read as ours would give empty fields and exit 0 as well.
TEST(CliRefusal, PresetVerbsRefuseAnotherProgramsPresetAndNameImport) {
    // A small sample for each program, each to be named by that program in the message.
    const ForeignCase presets[] = {
        {"Trip.lrtemplate", "Lightroom Classic",
         "s = {\n\ttitle = \"Trip\",\n\ttype = \"Metadata\",\n\tvalue = {\n\t\tcity = "
         "\"Oslo\",\n\t},\n}\n"},
        {"Trip.copreset", "Capture One",
         "<?xml version=\"1.0\"?>\n<SL Engine=\"1300\">\n\t<E K=\"IPTC_City\" V=\"Oslo\" />\n</SL>\n"},
        {"template.xml", "digiKam",
         "<!DOCTYPE XMLTemplateList>\n<templatelist version=\"2.0\">\n <template>\n  "
         "<locationcity value=\"Oslo\"/>\n </template>\n</templatelist>\n"},
        {"Trip.dtpreset", "darktable",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<darktable_preset version=\"1.0\">"
         "<preset><operation>metadata</operation></preset></darktable_preset>\n"},
        {"trip.args", "ExifTool", "# for exiftool -@\n-overwrite_original\n-XMP:City=Oslo\n"},
    };
    for (const ForeignCase& preset : presets) {
        const ScratchDir scratch;
        const std::string path = scratch / preset.name;
        WriteBytes(path, preset.bytes);
        for (const std::vector<std::string>& args : ReadingRuns(scratch, path)) {
            const CliResult run = RunCli(args);
            EXPECT_EQ(run.status, 2) << args[0] << " " << preset.name;
            // The --json run's wording is not checked here, only its status and the files.
            if (args[1] != "--json") {
                EXPECT_EQ(run.err, ErrorLine("\"" + path + "\" is a " + preset.program +
                                             " preset, not an NMS preset file; quorvane-cli "
                                             "import reads its values"))
                    << args[0] << " " << preset.name;
            }
            EXPECT_EQ(ReadBytes(path), preset.bytes) << args[0] << " " << preset.name;
            EXPECT_EQ(FilesIn(scratch.path()), std::vector<std::string>{path})
                << args[0] << " " << preset.name;
        }
    }
    // Plain text with no key line is no other program's preset: read as an empty preset.
    const CliResult text = RunCli({"read", "-"}, "Notes for the trip\n- a list item\n");
    // From standard input, read accepts such text as an empty preset with status 0, while clean
    // and card refuse a file with no key line.
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, "");
}

}  // namespace
}  // namespace quorvane::cli::test
