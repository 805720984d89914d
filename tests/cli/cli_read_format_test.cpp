// read: preset file to JSON; format: JSON to preset file text.

#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "cli_harness.h"
#include "nms_writer.h"
#include "preset_record.h"

namespace quorvane::cli::test {
namespace {

using nlohmann::json;

// One JSON object with the keys in the field table's order, a two-space indent and a final
// newline; the caption's line break prints as \n and its quotation marks are escaped.
TEST(CliRead, PrintsEveryKeyInTableOrderWithTwoSpaceIndent) {
    const CliResult result = RunCli({"read", Fixture("sample.nms")});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, R"({
  "Profile": "Bellecour",
  "ProfileComment": "Morning walk",
  "Caption": "Place Bellecour, early morning.\nPigeons & \"tourists\".",
  "EventID": "Spring",
  "Headline": "Morning at Bellecour",
  "ObjectName": "Square",
  "City": "Lyon",
  "State": "Rhone",
  "Country": "France",
  "Category": "TRV",
  "SuppCat": "travel, city",
  "Byline": "Anne Dupre",
  "BylineTitle": "Staff",
  "WriterEditor": "ad",
  "Credit": "Agence",
  "Source": "Own work"
}
)");
}

// An empty file is no error: every key in kFieldTable is printed with an empty value, and no other
// key appears.
TEST(CliRead, EmptyFileGivesSixteenEmptyValues) {
    const ScratchDir scratch;
    WriteBytes(scratch / "empty.nms", "");
    const CliResult result = RunCli({"read", scratch / "empty.nms"});
    EXPECT_EQ(result.status, 0);
    const json object = json::parse(result.out);
    ASSERT_EQ(object.size(), kFieldCount);
    for (const FieldInfo& info : kFieldTable) {
        EXPECT_EQ(object.at(std::string(info.name)), "") << info.name;
    }
}

TEST(CliRead, DashReadsStandardInput) {
    // A dash reads the preset from standard input, here two lines in the key, namespace, name,
    // value layout.
    const CliResult result =
        RunCli({"read", "-"}, "0,nikon,profile,From stdin\n203,photoshop,City,Lyon\n");
    EXPECT_EQ(result.status, 0);
    const json object = json::parse(result.out);
    EXPECT_EQ(object.at("Profile"), "From stdin");
    EXPECT_EQ(object.at("City"), "Lyon");
}

// Whatever the file's line ends, the caption's lines come out joined by LF alone.
TEST(CliRead, CaptionLinesAreJoinedByLf) {
    const ScratchDir scratch;
    // The caption runs from its opening quotation mark to the closing one on a later line, and the
    // title line follows it. CR LF, lone CR and lone LF must each give one\ntwo\nthree.
    for (const std::string lineEnd : {"\n", "\r\n", "\r"}) {
        WriteBytes(scratch / "caption.nms", "101,dc,description,\"one" + lineEnd + "two" + lineEnd +
                                                "three\"" + lineEnd + "102,dc,title," + lineEnd);
        const CliResult result = RunCli({"read", scratch / "caption.nms"});
        EXPECT_EQ(result.status, 0);
        // json(lineEnd).dump() prints the line end escaped, so a failure message stays readable.
        EXPECT_EQ(json::parse(result.out).at("Caption"), "one\ntwo\nthree")
            << "line end " << json(lineEnd).dump();
    }
}

struct DisplayCase {
    std::string bytes;     // value bytes in the file
    std::string expected;  // JSON text of the value as printed
};

TEST(CliRead, StrayBytesAppearAsTheirLatin1CharacterAndNulIsEscaped) {
    const DisplayCase kCases[] = {
        {"Caf\xc3\xa9", "\"Caf\xc3\xa9\""},                  // valid UTF-8 stays
        {"Caf\xe9", "\"Caf\xc3\xa9\""},                      // Latin-1 e acute
        {std::string("a\0b", 3), "\"a\\u0000b\""},           // NUL
        {"\xc3", "\"\xc3\x83\""},                            // truncated sequence
        {"\xff\xfe", "\"\xc3\xbf\xc3\xbe\""},                // never valid in UTF-8
        {"\xed\xa0\x80", "\"\xc3\xad\xc2\xa0\\u0080\""},     // surrogate; U+0080 is a control
        {"\xc0\xaf", "\"\xc3\x80\xc2\xaf\""},                // overlong slash
        {"tab\there\x01", "\"tab\\there\\u0001\""},          // other control bytes
        {"del\x7f c1\xc2\x9b", "\"del\\u007f c1\\u009b\""},  // DEL and C1 controls
    };
    const ScratchDir scratch;
    for (const DisplayCase& c : kCases) {
        // The same bytes go once into the one-line Headline and once as the second line of a
        // caption, so both paths must show them the same way.
        WriteBytes(scratch / "bytes.nms", "206,photoshop,Headline," + c.bytes + "\n" +
                                              "101,dc,description,\"x\n" + c.bytes + "\"\n" +
                                              "102,dc,title,\n");
        const CliResult result = RunCli({"read", scratch / "bytes.nms"});
        EXPECT_EQ(result.status, 0);
        // The trailing comma and newline pin the whole value; neither key is last in table order.
        EXPECT_NE(result.out.find("\"Headline\": " + c.expected + ",\n"), std::string::npos)
            << result.out;
        // The expected JSON text without its outer quotation marks, so it can follow the caption's
        // first line x and an escaped line break.
        const std::string caption = c.expected.substr(1, c.expected.size() - 2);
        EXPECT_NE(result.out.find("\"Caption\": \"x\\n" + caption + "\",\n"), std::string::npos)
            << result.out;
    }
}

struct PartialCase {
    const char* fixture;
    const char* profile;
    const char* headline;
    const char* caption;
    const char* error;
};

// What was read before the list error is still printed; the error decides the status.
TEST(CliRead, ListErrorPrintsWhatWasReadAndExitsOne) {
    // Each fixture ends in a list error: status 1 and that single error line, yet all keys are
    // printed with what was read before the error. In the runaway case the caption takes in the
    // Headline line, so Headline stays empty.
    constexpr PartialCase kCases[] = {
        {"description_last.nms", "Cut short", "Kept", "", "List index (3) out of bounds"},
        {"check_runaway_caption.nms", "Runaway", "",
         "First line\nno title follows\n206,photoshop,Headline,swallowed",
         "List index (5) out of bounds"},
    };
    for (const PartialCase& c : kCases) {
        const CliResult result = RunCli({"read", Fixture(c.fixture)});
        EXPECT_EQ(result.status, 1) << c.fixture;
        EXPECT_EQ(result.err, ErrorLine(c.error)) << c.fixture;
        const json object = json::parse(result.out);
        EXPECT_EQ(object.size(), kFieldCount);
        EXPECT_EQ(object.at("Profile"), c.profile) << c.fixture;
        EXPECT_EQ(object.at("Headline"), c.headline) << c.fixture;
        EXPECT_EQ(object.at("Caption"), c.caption) << c.fixture;
    }
}

// A failed open prints nothing on standard output and exits 2, with the system's reason in the
// message; a directory is refused as well as a missing file.
TEST(CliRead, FileThatCannotBeOpenedPrintsNothingAndExitsTwo) {
    const ScratchDir scratch;
    const std::pair<std::string, std::string> kCases[] = {
        {scratch / "missing.nms", "No such file or directory"},
        {scratch.path().string(), "Is a directory"},
    };
    for (const auto& [path, reason] : kCases) {
        const CliResult result = RunCli({"read", path});
        EXPECT_EQ(result.status, 2) << path;
        EXPECT_EQ(result.out, "") << path;
        EXPECT_EQ(result.err, ErrorLine("Unable to open file \"" + path + "\": " + reason));
    }
}

TEST(CliFormat, ReadOutputFormatsBackToTheSameBytes) {
    // read and then format must give the fixture back byte for byte, so field order, line ends and
    // caption quoting all survive the round trip.
    const CliResult read = RunCli({"read", Fixture("sample.nms")});
    ASSERT_EQ(read.status, 0);
    const CliResult format = RunCli({"format"}, read.out);
    EXPECT_EQ(format.status, 0);
    EXPECT_EQ(format.err, "");
    EXPECT_EQ(format.out, ReadBytes(Fixture("sample.nms")));
}

// Escaped for the terminal, DEL and C1 controls still read back to the same bytes.
TEST(CliFormat, EscapedControlCharactersFormatBackToTheSameBytes) {
    const ScratchDir scratch;
    PresetRecord record;
    record.Set(PresetField::Headline, "a\x7f\x01z");
    record.Set(PresetField::City, "\xc2\x85\xc2\x9b");
    WriteBytes(scratch / "controls.nms", FormatPresetText(record));
    const CliResult read = RunCli({"read", scratch / "controls.nms"});
    ASSERT_EQ(read.status, 0);
    EXPECT_NE(read.out.find(R"("City": "\u0085\u009b")"), std::string::npos) << read.out;
    EXPECT_EQ(RunCli({"format"}, read.out).out, FormatPresetText(record));
}

TEST(CliFormat, MissingKeysAreEmpty) {
    // Every missing key formats as empty, so {} gives exactly the text of an empty record, and a
    // single key changes only its own line.
    const CliResult empty = RunCli({"format"}, "{}");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out.size(), 366u);
    EXPECT_EQ(empty.out, FormatPresetText(PresetRecord{}));

    PresetRecord city;
    city.Set(PresetField::City, "Lyon");
    EXPECT_EQ(RunCli({"format"}, R"({"City": "Lyon"})").out, FormatPresetText(city));
}

TEST(CliFormat, EscapedCharactersBecomeTheirBytes) {
    const CliResult result = RunCli({"format"}, R"({"Headline": "\u00e9\u0000x\"y"})");
    EXPECT_EQ(result.status, 0);
    const std::string line = "206,photoshop,Headline,\xc3\xa9" + std::string("\0x\"y\n", 5);
    EXPECT_NE(result.out.find(line), std::string::npos);
}

struct CaptionCase {
    const char* json;
    std::vector<std::string> lines;
};

TEST(CliFormat, CaptionAsStringOrArraySplitsAtEveryLineBreak) {
    // A string splits at CR LF, CR and LF alike, and an array item splits again at any break
    // inside it. A trailing break adds an empty last line, and an empty string or empty array
    // gives no lines.
    const CaptionCase kCases[] = {
        {R"("a\r\nb\rc\nd")", {"a", "b", "c", "d"}},
        {R"(["a", "b", "c", "d"])", {"a", "b", "c", "d"}},
        {R"(["x\ny", "z"])", {"x", "y", "z"}},
        {R"("one")", {"one"}},
        {R"(["one"])", {"one"}},
        {R"("ends with a break\n")", {"ends with a break", ""}},
        {R"(["", "after an empty line"])", {"", "after an empty line"}},
        {R"([])", {}},
        {R"("")", {}},
    };
    for (const CaptionCase& c : kCases) {
        PresetRecord expected;
        expected.SetCaptionLines(c.lines);
        // --force: an empty first line is a hazard, refused without it.
        const CliResult result =
            RunCli({"format", "--force"}, std::string(R"({"Caption": )") + c.json + "}");
        EXPECT_EQ(result.status, 0) << c.json;
        EXPECT_EQ(result.out, FormatPresetText(expected)) << c.json;
    }
}

struct BadInputCase {
    const char* input;
    const char* error;  // whole standard error; a trailing '*' matches any rest of the line
};

TEST(CliFormat, BadInputGetsOneLineOnStandardErrorAndExitsTwo) {
    // The cases stop at different stages: parsing, the top-level type, an unknown or wrongly cased
    // key, a value that is not a string, a line break in a one-line field, and a caption of the
    // wrong shape.
    constexpr BadInputCase kCases[] = {
        {"", "Invalid JSON: *"},
        {R"({"Profile": "open)", "Invalid JSON: *"},
        {R"({"Profile": "a"} trailing)", "Invalid JSON: *"},
        {R"(["Profile"])", "The preset JSON must be an object"},
        {R"("Profile")", "The preset JSON must be an object"},
        {R"({"Foo": "x"})", "Unknown key \"Foo\""},
        {R"({"profile": "lower case"})", "Unknown key \"profile\""},
        {R"({"Profile": 1})", "\"Profile\" must be a string"},
        {R"({"City": null})", "\"City\" must be a string"},
        {R"({"Source": ["a"]})", "\"Source\" must be a string"},
        {R"({"Credit": {"a": "b"}})", "\"Credit\" must be a string"},
        {R"({"Headline": "two\nlines"})", "\"Headline\" must be a single line"},
        {R"({"ProfileComment": "cr\rhere"})", "\"ProfileComment\" must be a single line"},
        {R"({"Caption": true})", "\"Caption\" must be a string or an array of strings"},
        {R"({"Caption": ["a", 2]})", "\"Caption\" must be a string or an array of strings"},
    };
    for (const BadInputCase& c : kCases) {
        const CliResult result = RunCli({"format"}, c.input);
        EXPECT_EQ(result.status, 2) << c.input;
        EXPECT_EQ(result.out, "") << c.input;
        const std::string error = ErrorLine(c.error);
        // ErrorLine ends the message with a newline, so a pattern ending in an asterisk is checked
        // as a prefix, with the asterisk and newline dropped.
        if (error.ends_with("*\n")) {
            EXPECT_TRUE(result.err.starts_with(error.substr(0, error.size() - 2))) << result.err;
        } else {
            EXPECT_EQ(result.err, error) << c.input;
        }
        // However long the parser's message, standard error must hold exactly one line.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

}  // namespace
}  // namespace quorvane::cli::test
