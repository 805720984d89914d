// check: what a camera would stumble on, per file and field, as lines or as JSON.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_harness.h"
#include "nms_writer.h"
#include "preset_record.h"

namespace quorvane::cli::test {
namespace {

using nlohmann::json;

// One preset fixture paired with its expected findings, in the order check prints them.
struct FixtureCase {
    const char* fixture;
    std::vector<std::string> findings;  // each printed as "FILE: " + finding
};

TEST(CliCheck, ReportsEachKindOfFindingOnItsOwnLine) {
    // Each fixture exercises one kind of finding. The clean fixture has none, so its expected
    // output is empty.
    const FixtureCase kCases[] = {
        {"check_clean.nms", {}},
        {"check_uneditable.nms",
         {"Headline: 3 characters the camera cannot edit: \"\xc3\xa9\xe2\x80\x99\"",
          "City: 2 characters the camera cannot edit: \"\\t\xc3\x89\"",
          "Category: 1 character the camera cannot edit: \"\xc3\x89\"",
          "Source: 1 character the camera cannot edit: \"'\""}},
        {"check_too_long.nms",
         {"Profile: 19 characters, more than the 18 the camera keeps",
          "Category: 4 characters, more than the 3 the camera keeps"}},
        {"check_caption_hazards.nms",
         {"Caption: caption line 1 is empty, so the whole caption would read back empty",
          "Caption: caption line 2 ends with a quotation mark, which would be lost on reading",
          "Caption: caption line 3 begins with a key, so it would also be read as that key's "
          "line"}},
        // The caption's own continuation line is not unmatched; a key after a space, another
        // version and an empty line are.
        {"check_unmatched.nms",
         {"line 1 matches no key and is ignored: \"Hello there\"",
          "line 3 matches no key and is ignored: \" 206,photoshop,Headline,indented\"",
          "line 4 matches no key and is ignored: \"1,nikon,version,02.00\"",
          "line 5 matches no key and is ignored: \"\""}},
        // Every line after the description became a caption line, so none is unmatched.
        {"check_runaway_caption.nms",
         {"Caption: caption line 3 begins with a key, so it would also be read as that key's "
          "line",
          "List index (5) out of bounds"}},
        {"description_last.nms", {"List index (3) out of bounds"}},
    };
    // Findings go to stdout only, each prefixed with the file path. stderr stays empty, because a
    // finding is not an error.
    for (const FixtureCase& c : kCases) {
        const std::string path = Fixture(c.fixture);
        std::string expected;
        for (const std::string& finding : c.findings) {
            expected += path + ": " + finding + "\n";
        }
        const CliResult result = RunCli({"check", path});
        EXPECT_EQ(result.out, expected) << c.fixture;
        EXPECT_EQ(result.err, "") << c.fixture;
        // Exit status 1 means at least one finding, and 0 means none.
        EXPECT_EQ(result.status, c.findings.empty() ? 0 : 1) << c.fixture;
    }
}

// Raw file bytes with their expected findings. These cases need exact bytes that no fixture file
// holds.
struct ContentCase {
    std::string bytes;
    std::vector<std::string> findings;  // each printed as "FILE: " + finding
    std::vector<std::string> kinds;     // of the same findings in --json
};

// The reader passes over both without a word; check says what the file is missing.
TEST(CliCheck, ReportsAnEmptyFileAndAByteOrderMark) {
    const ContentCase kCases[] = {
        {"", {"the file is empty: every field reads as empty"}, {"empty-file"}},
        {"\xEF\xBB\xBF"
         "0,nikon,profile,x\n",
         {"begins with a byte order mark, so its first line is not read as a key",
          "line 1 matches no key and is ignored: \"\xEF\xBB\xBF"
          "0,nikon,profile,x\""},
         {"byte-order-mark", "unmatched-line"}},
        // One empty line is no empty file; it is an unmatched line.
        {"\n", {"line 1 matches no key and is ignored: \"\""}, {"unmatched-line"}},
    };
    // One path is rewritten for each case, so every case is checked under the same file name.
    const ScratchDir scratch;
    const std::string path = scratch / "preset.nms";
    for (const ContentCase& c : kCases) {
        WriteBytes(path, c.bytes);
        std::string expected;
        for (const std::string& finding : c.findings) {
            expected += path + ": " + finding + "\n";
        }
        const CliResult result = RunCli({"check", path});
        // Quoting the bytes as JSON shows which case failed even when the bytes are empty or
        // unprintable.
        EXPECT_EQ(result.status, 1) << json(c.bytes);
        EXPECT_EQ(result.out, expected);

        std::vector<std::string> kinds;
        // A second run with --json checks the kind of each finding. All of these concern the whole
        // file, so no field is named.
        for (const json& finding : json::parse(RunCli({"check", "--json", path}).out)) {
            kinds.push_back(finding.at("kind"));
            EXPECT_TRUE(finding.at("field").is_null());
        }
        EXPECT_EQ(kinds, c.kinds) << json(c.bytes);
    }
}

TEST(CliCheck, JsonGivesFileFieldKindMessageAndLine) {
    const std::string unmatched = Fixture("check_unmatched.nms");
    const std::string uneditable = Fixture("check_uneditable.nms");
    const CliResult result = RunCli({"check", "--json", unmatched, uneditable});
    EXPECT_EQ(result.status, 1);
    const json findings = json::parse(result.out);
    // The 8 findings are the 4 unmatched lines of the first file, then the 4 field findings of the
    // second, in argument order. So index 4 is the second file's first finding.
    ASSERT_EQ(findings.size(), 8u);

    const json& first = findings[0];
    EXPECT_EQ(first.at("file"), unmatched);
    EXPECT_TRUE(first.at("field").is_null());
    EXPECT_EQ(first.at("kind"), "unmatched-line");
    EXPECT_EQ(first.at("message"), "line 1 matches no key and is ignored: \"Hello there\"");
    EXPECT_EQ(first.at("line"), 1);
    EXPECT_EQ(findings[3].at("line"), 5);

    const json& headline = findings[4];
    EXPECT_EQ(headline.at("file"), uneditable);
    EXPECT_EQ(headline.at("field"), "Headline");
    EXPECT_EQ(headline.at("kind"), "uneditable-characters");
    // Field findings carry no "line" key at all, rather than a null one.
    EXPECT_FALSE(headline.contains("line"));
}

TEST(CliCheck, JsonKindsOfCaptionAndParseFindings) {
    const CliResult hazards = RunCli({"check", "--json", Fixture("check_caption_hazards.nms")});
    std::vector<std::string> kinds;
    for (const json& finding : json::parse(hazards.out)) {
        EXPECT_EQ(finding.at("field"), "Caption");
        kinds.push_back(finding.at("kind"));
    }
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"caption-empty-first-line", "caption-line-ends-with-quote",
                                        "caption-line-starts-with-key"}));

    // A parse that stops partway gives exactly one finding, of kind "parse-error", with no field.
    const CliResult stopped = RunCli({"check", "--json", Fixture("description_last.nms")});
    const json findings = json::parse(stopped.out);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].at("kind"), "parse-error");
    EXPECT_TRUE(findings[0].at("field").is_null());
}

// Two clean files give no output, not even a file name.
TEST(CliCheck, NothingFoundGivesEmptyOutputAndExitZero) {
    const CliResult plain = RunCli({"check", Fixture("check_clean.nms"), Fixture("sample.nms")});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out, "");
    const CliResult asJson = RunCli({"check", "--json", Fixture("check_clean.nms")});
    EXPECT_EQ(asJson.status, 0);
    // In JSON mode, "nothing found" is an empty array rather than empty output.
    EXPECT_EQ(json::parse(asJson.out), json::array());
}

// The file that stops partway is named first, so its finding comes first. The clean file adds
// nothing between the other two.
TEST(CliCheck, FindingsOfSeveralFilesInArgumentOrder) {
    const std::string clean = Fixture("check_clean.nms");
    const std::string tooLong = Fixture("check_too_long.nms");
    const std::string stopped = Fixture("description_last.nms");
    const CliResult result = RunCli({"check", stopped, clean, tooLong});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, stopped + ": List index (3) out of bounds\n" + tooLong +
                              ": Profile: 19 characters, more than the 18 the camera keeps\n" +
                              tooLong +
                              ": Category: 4 characters, more than the 3 the camera keeps\n");
}

// Every other file is still checked; the unreadable one decides the exit status.
TEST(CliCheck, FileThatCannotBeOpenedIsReportedAndTheOthersChecked) {
    const ScratchDir scratch;
    const std::string tooLong = Fixture("check_too_long.nms");
    const std::string missing = scratch / "missing.nms";
    const std::string folder = scratch.path().string();
    const std::string clean = Fixture("check_clean.nms");
    // The missing path and the folder both fail to open, one before and one after the readable
    // files, to show the run goes on past each.
    const std::vector<std::string> files{missing, tooLong, folder, clean};
    std::vector<std::string> args{"check"};
    args.insert(args.end(), files.begin(), files.end());

    const CliResult result = RunCli(args);
    // Status 2 for a file that cannot be opened outranks the 1 that the too-long findings would
    // give.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out,
              tooLong + ": Profile: 19 characters, more than the 18 the camera keeps\n" + tooLong +
                  ": Category: 4 characters, more than the 3 the camera keeps\n");
    const std::string missingError =
        "Unable to open file \"" + missing + "\": No such file or directory";
    const std::string folderError = "Unable to open file \"" + folder + "\": Is a directory";
    // In plain mode, open errors go to stderr in argument order, while findings stay on stdout.
    EXPECT_EQ(result.err, ErrorLine(missingError) + ErrorLine(folderError));

    // --json is inserted right after "check", so the file list stays the same.
    args.insert(args.begin() + 1, "--json");
    const CliResult asJson = RunCli(args);
    EXPECT_EQ(asJson.status, 2);
    // In JSON mode, open errors become findings of kind "open-error", so stderr stays empty.
    EXPECT_EQ(asJson.err, "");
    const json findings = json::parse(asJson.out);
    // The 4 findings, in argument order, are: the missing file, the two too-long fields, then the
    // folder. That is why the open errors sit at indexes 0 and 3.
    ASSERT_EQ(findings.size(), 4u);
    const std::pair<std::string, std::string> kOpenErrors[] = {{missing, missingError},
                                                               {folder, folderError}};
    for (std::size_t i = 0; i < 2; ++i) {
        const json& finding = findings[i == 0 ? 0 : 3];
        EXPECT_EQ(finding.at("file"), kOpenErrors[i].first);
        EXPECT_TRUE(finding.at("field").is_null());
        EXPECT_EQ(finding.at("kind"), "open-error");
        EXPECT_EQ(finding.at("message"), kOpenErrors[i].second);
    }
    EXPECT_EQ(findings[1].at("file"), tooLong);
}

// Thousands of stray lines or hazards give the first ten and a count of the rest.
TEST(CliCheck, LongRunsOfFindingsListTheFirstTenAndCountTheRest) {
    const ScratchDir scratch;
    std::string stray = "0,nikon,profile,x\n";
    std::string caption = "101,dc,description,\"first\n";
    for (int i = 0; i < 25; ++i) {
        stray += "stray " + std::to_string(i) + "\n";
        caption += "#" + std::to_string(i) + "\n";
    }
    WriteBytes(scratch / "stray.nms", stray);
    // The closing quote and a following key line end the caption properly, so the only findings
    // are the 25 hazards.
    WriteBytes(scratch / "caption.nms", caption + "last\"\n102,dc,title,\n");

    const json strayFindings = json::parse(RunCli({"check", "--json", scratch / "stray.nms"}).out);
    // 11 is the ten findings listed plus one summary finding.
    ASSERT_EQ(strayFindings.size(), 11u);
    EXPECT_EQ(strayFindings[9].at("line"), 11);
    EXPECT_EQ(strayFindings[10].at("kind"), "more-unmatched-lines");
    EXPECT_EQ(strayFindings[10].at("message"),
              "15 more lines after these match no key and are ignored");

    const json captionFindings =
        json::parse(RunCli({"check", "--json", scratch / "caption.nms"}).out);
    ASSERT_EQ(captionFindings.size(), 11u);
    EXPECT_EQ(captionFindings[9].at("message"),
              "caption line 11 begins with a key, so it would also be read as that key's line");
    EXPECT_EQ(captionFindings[10].at("kind"), "more-caption-hazards");
    EXPECT_EQ(captionFindings[10].at("message"),
              "15 more places in the caption would not read back as written");
}

TEST(CliCheck, DashChecksStandardInput) {
    // "-" reads the preset from standard input and is used as the file name in the output.
    const CliResult result = RunCli({"check", "-"}, "0,nikon,profile,It's\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "-: Profile: 1 character the camera cannot edit: \"'\"\n");
}

struct LimitCase {
    PresetField field;
    std::size_t limit;
};

// `count` characters: a two-byte character, a stray byte (one character) and ASCII; in the
// caption, a line break (one character, as in the file) instead of the stray byte.
std::string ValueOfLength(PresetField field, std::size_t count) {
    // The start is the two-byte character plus either a stray byte or CR LF. Both count as two
    // characters, so count characters take count + 1 bytes. For example, 18 gives 18 characters in
    // 19 bytes. count must be at least 2.
    const std::string start = field == PresetField::Caption ? "\xc3\xa9\r\n" : "\xc3\xa9\xff";
    return start + std::string(count - 2, 'a');
}

// Only "too-long" findings are kept, so the other findings this value raises (such as uneditable
// characters) do not affect the comparison.
std::vector<std::string> TooLongMessages(const std::string& output) {
    std::vector<std::string> messages;
    for (const json& finding : json::parse(output)) {
        if (finding.at("kind") == "too-long") {
            messages.push_back(finding.at("message"));
        }
    }
    return messages;
}

TEST(CliCheck, LengthLimitsCountCharactersNotBytes) {
    // Each field with the limit that check applies to it. Both the limit and one character over it
    // are tried.
    constexpr LimitCase kCases[] = {
        {PresetField::Profile, 18},   {PresetField::Caption, 2000},
        {PresetField::EventID, 64},   {PresetField::Category, 3},
        {PresetField::Headline, 256}, {PresetField::ProfileComment, 256},
        {PresetField::Source, 256},
    };
    const ScratchDir scratch;
    for (const LimitCase& c : kCases) {
        const std::string name(InfoOf(c.field).name);
        for (const std::size_t length : {c.limit, c.limit + 1}) {
            PresetRecord record;
            record.Set(c.field, ValueOfLength(c.field, length));
            // The record is written in preset text format, so check reads the value as a real
            // preset file would hold it.
            WriteBytes(scratch / "limit.nms", FormatPresetText(record));
            const CliResult result = RunCli({"check", "--json", scratch / "limit.nms"});
            // At the limit, no message is expected. One over, the message gives the character
            // count, not the byte count, which is one higher.
            const std::vector<std::string> expected =
                length > c.limit
                    ? std::vector<std::string>{std::to_string(length) +
                                               " characters, more than the " +
                                               std::to_string(c.limit) + " the camera keeps"}
                    : std::vector<std::string>{};
            EXPECT_EQ(TooLongMessages(result.out), expected) << name << " of " << length;
        }
    }
}

}  // namespace
}  // namespace quorvane::cli::test
