/*
 * Tests reading NMS preset lines into a PresetRecord. Each table case gives the text, the expected
 * fields, and the list index of the ListIndexError that should stop the read. It runs through
 * ParsePresetLines, which throws, and through ParsePreset, which returns the partial record with
 * the stopping error, and both must agree. The caption rules for quoted descriptions spanning
 * lines are checked by hand cases and by random line lists compared with test::ParseStepByStep.
 * Other tests cover timing, FindCaptionHazards and KeyAtStartOf.
 */
#include "nms_reader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <utility>

#include "nms_writer.h"
#include "preset_error.h"
#include "reference_parser.h"
#include "test_support.h"

namespace quorvane {
namespace {

using test::DataFile;
using test::ReadBytes;
using Fields = std::vector<std::pair<PresetField, std::string>>;

// Builds the expected record by setting each listed field in order. Fields not listed keep the
// values of a freshly made PresetRecord.
PresetRecord RecordOf(const Fields& fields) {
    PresetRecord r;
    for (const auto& [field, value] : fields) {
        r.Set(field, value);
    }
    return r;
}

// `error` is the index the ListIndexError must report, or nullopt when the read must run to the
// end.
struct ParseCase {
    const char* name;
    std::string text;  // split with SplitFileLines
    Fields expected;
    std::optional<std::size_t> error = std::nullopt;
};

class ParsePresetLinesTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePresetLinesTest, GivesTheFieldsAndError) {
    const ParseCase& c = GetParam();
    PresetRecord record;
    std::optional<std::size_t> error;
    try {
        // Fields set before a throw stay in `record`, so the comparison below also checks the
        // partial result of a stopped read.
        ParsePresetLines(SplitFileLines(c.text), record);
    } catch (const ListIndexError& e) {
        error = e.index();
        EXPECT_EQ(std::string(e.what()),
                  "List index (" + std::to_string(*error) + ") out of bounds");
    }
    // A missing or unexpected error fails here, and so does a wrong index.
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(record, RecordOf(c.expected));

    // The same read as a value: the partial record and the error that stopped it.
    const ParsedPreset parsed = ParsePreset(SplitFileLines(c.text));
    EXPECT_EQ(parsed.record, record);
    EXPECT_EQ(parsed.stop.has_value(), c.error.has_value());
    if (parsed.stop && c.error) {
        EXPECT_EQ(parsed.stop->index(), *c.error);
        EXPECT_STREQ(parsed.stop->what(),
                     ("List index (" + std::to_string(*c.error) + ") out of bounds").c_str());
    }
}

// Title stands for ObjectName, the field the "102,dc,title," key sets.
constexpr auto Caption = PresetField::Caption;
constexpr auto Title = PresetField::ObjectName;

INSTANTIATE_TEST_SUITE_P(
    Caption, ParsePresetLinesTest,
    ::testing::Values(
        ParseCase{"key_alone_then_title",
                  "101,dc,description,\n102,dc,title,T\n",
                  {{Caption, ""}, {Title, "T"}}},
        ParseCase{"unquoted_before_title_from_column_20",
                  "101,dc,description,abc\n102,dc,title,\n",
                  {{Caption, "abc"}}},
        ParseCase{"quoted_one_line",
                  "101,dc,description,\"Hello, \"you\"\"\n102,dc,title,\n",
                  {{Caption, "Hello, \"you\""}}},
        ParseCase{"ending_quote_skips_column_20_unexamined",
                  "101,dc,description,Xabc\"\nfoo\n",
                  {{Caption, "abc"}}},
        ParseCase{"two_quotes_only", "101,dc,description,\"\"\n102,dc,title,\n", {{Caption, ""}}},
        ParseCase{"three_lines",
                  "101,dc,description,\"a\nmid\nc\"\n102,dc,title,T\n",
                  {{Caption, "a\r\nmid\r\nc"}, {Title, "T"}}},
        ParseCase{"middle_line_loses_its_quote",
                  "101,dc,description,\"a\nb\"\nc\"\n102,dc,title,\n",
                  {{Caption, "a\r\nb\r\nc"}}},
        ParseCase{"empty_line_inside",
                  "101,dc,description,\"a\n\nc\"\n102,dc,title,\n",
                  {{Caption, "a\r\n\r\nc"}}},
        ParseCase{"first_line_ends_with_quote_reads_as_one_line",
                  "101,dc,description,\"a\"\nb\"\n102,dc,title,\n",
                  {{Caption, "a"}}},
        ParseCase{"empty_first_line_reads_as_empty",
                  "101,dc,description,\"\nb\nc\"\n102,dc,title,\n",
                  {{Caption, ""}}},
        ParseCase{"title_as_second_line_keeps_opening_quote",
                  "101,dc,description,\"a\n102,dc,title,X\nb\"\n102,dc,title,T\n",
                  {{Caption, "\"a"}, {Title, "T"}}},
        ParseCase{"title_as_third_line_ends_caption_early",
                  "101,dc,description,\"a\nb\n102,dc,title,X\nc\"\n",
                  {{Caption, "a\r\nb"}, {Title, "X"}}},
        ParseCase{"continuation_line_sets_its_own_field",
                  "101,dc,description,\"a\n#word\"\n102,dc,title,\n",
                  {{Caption, "a\r\n#word"}, {PresetField::ProfileComment, "word\""}}},
        ParseCase{"second_description_replaces_caption",
                  "101,dc,description,\"a\nb\"\n102,dc,title,\n101,dc,description,\"c\"\nz\n",
                  {{Caption, "c"}}},
        ParseCase{"description_last_line_is_list_error",
                  "0,nikon,profile,P\n203,photoshop,City,C\n101,dc,description,\"x\"",
                  {{PresetField::Profile, "P"}, {PresetField::City, "C"}},
                  3},
        ParseCase{"caption_running_to_the_end_swallows_keys",
                  "0,nikon,profile,P\n101,dc,description,\"a\n\nb\"\n0,nikon,profile,Q\n",
                  {{PresetField::Profile, "P"}, {Caption, "a\r\n\r\nb\r\n0,nikon,profile,Q"}},
                  5},
        ParseCase{"later_error_keeps_earlier_caption",
                  "101,dc,description,\"a\"\n102,dc,title,\n101,dc,description,",
                  {{Caption, "a"}},
                  3}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys count only at column 1 and in their exact case, and "1,nikon,version" sets no field. Values
// keep commas, spaces and NUL bytes as they are.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParsePresetLinesTest,
    ::testing::Values(
        ParseCase{"empty_file", "", {}},
        ParseCase{"no_key_anywhere", "hello\n\n1,nikon,version,02.00\n", {}},
        ParseCase{"value_keeps_commas_and_spaces",
                  "203,photoshop,City, Paris, France \n",
                  {{PresetField::City, " Paris, France "}}},
        ParseCase{"later_line_wins",
                  "203,photoshop,City,A\n203,photoshop,City,B\n",
                  {{PresetField::City, "B"}}},
        ParseCase{"hash_alone_empties_comment", "#a\n#\n", {{PresetField::ProfileComment, ""}}},
        ParseCase{"comment_anywhere",
                  "0,nikon,profile,P\n#late\n",
                  {{PresetField::Profile, "P"}, {PresetField::ProfileComment, "late"}}},
        ParseCase{"key_only_at_column_1",
                  " 0,nikon,profile,x\n0,nikon,profile,a#b\nX#c\n",
                  {{PresetField::Profile, "a#b"}}},
        ParseCase{"keys_are_case_sensitive", "203,Photoshop,City,x\n0,Nikon,profile,y\n", {}},
        ParseCase{"nul_byte_in_value",
                  std::string("207,photoshop,Source,a\0b\n", 25),
                  {{PresetField::Source, std::string("a\0b", 3)}}},
        ParseCase{"every_plain_key",
                  "300,Iptc4xmpExt,Event,1\n206,photoshop,Headline,2\n102,dc,title,3\n"
                  "203,photoshop,City,4\n208,photoshop,State,5\n204,photoshop,Country,6\n"
                  "202,photoshop,Category,sPo\n209,photoshop,SupplementalCategories,8\n"
                  "100,dc,creator,9\n200,photoshop,AuthorsPosition,10\n"
                  "201,photoshop,CaptionWriter,11\n205,photoshop,Credit,12\n"
                  "207,photoshop,Source,13\n",
                  {{PresetField::EventID, "1"},
                   {PresetField::Headline, "2"},
                   {PresetField::ObjectName, "3"},
                   {PresetField::City, "4"},
                   {PresetField::State, "5"},
                   {PresetField::Country, "6"},
                   {PresetField::Category, "sPo"},
                   {PresetField::SuppCat, "8"},
                   {PresetField::Byline, "9"},
                   {PresetField::BylineTitle, "10"},
                   {PresetField::WriterEditor, "11"},
                   {PresetField::Credit, "12"},
                   {PresetField::Source, "13"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Parsing sets only the fields that have a line, so values already in the record passed in stay.
TEST(ParsePresetLines, FieldsWithoutALineKeepTheirValue) {
    PresetRecord record;
    record.Set(PresetField::City, "kept");
    ParsePresetLines({"0,nikon,profile,P"}, record);
    EXPECT_EQ(record.Get(PresetField::City), "kept");
    EXPECT_EQ(record.Get(PresetField::Profile), "P");
}

// Every LF in the data file is rewritten as CR LF, then as a lone CR, and both must parse to the
// same record.
TEST(ParsePresetLines, CrLfAndCrFilesReadLikeLfFiles) {
    const std::string lf = ReadBytes(DataFile("full.nms"));
    PresetRecord expected;
    ParsePresetLines(SplitFileLines(lf), expected);
    for (const std::string& breakBytes : {std::string("\r\n"), std::string("\r")}) {
        std::string other;
        for (const char c : lf) {
            other += c == '\n' ? breakBytes : std::string(1, c);
        }
        PresetRecord record;
        ParsePresetLines(SplitFileLines(other), record);
        EXPECT_EQ(record, expected);
    }
}

// Random line lists built from lines that matter to the caption rules, against the plain
// step-by-step procedure.
TEST(ParsePresetLines, MatchesTheStepByStepProcedure) {
    // The pieces are chosen to mix the caption rules: description keys with and without quotes,
    // title lines, comment lines, lines ending in a quote, empty lines and other keys.
    const std::vector<std::string> pieces = {"101,dc,description,",
                                             "101,dc,description,\"",
                                             "101,dc,description,\"a",
                                             "101,dc,description,\"a\"",
                                             "102,dc,title,t",
                                             "102,dc,title,",
                                             "#c",
                                             "#",
                                             "x\"",
                                             "\"",
                                             "",
                                             "y",
                                             "0,nikon,profile,p",
                                             "203,photoshop,City,c",
                                             "1,nikon,version,01.00"};
    // A fixed seed makes every run repeatable, and each list has 0 to 8 lines.
    std::mt19937 rng(2012);
    for (int round = 0; round < 20000; ++round) {
        LineList lines;
        for (std::size_t n = rng() % 9; n > 0; --n) {
            lines.push_back(pieces[rng() % pieces.size()]);
        }
        // ASSERT stops at the first mismatch, and the round number identifies the list that caused
        // it.
        ASSERT_EQ(ParsePreset(lines), test::ParseStepByStep(lines)) << "round " << round;
    }
}

// Each of the 200000 description lines opens a quote, and every one but the last is ended by the
// description key that follows it. Only the last caption remains, and it is ended after "plain" by
// the title on its third line.
TEST(ParsePresetLines, ManyDescriptionLinesBeforeATitleStayFast) {
    LineList lines(200000, "101,dc,description,\"some caption text of ordinary length");
    lines.push_back("plain");
    lines.push_back("102,dc,title,T");
    PresetRecord record;
    const auto start = std::chrono::steady_clock::now();
    ParsePresetLines(lines, record);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(record.Get(PresetField::Caption), "some caption text of ordinary length\r\nplain");
    EXPECT_EQ(record.Get(PresetField::ObjectName), "T");
    // Step by step this is 2e10 line copies; linear it is a few milliseconds.
    EXPECT_LT(elapsed, std::chrono::seconds(5));
}

TEST(FindCaptionHazards, NamesTheLinesThatWouldNotReadBack) {
    // Reduces each hazard to its line and kind, so the expectations can be listed as pairs.
    const auto kinds = [](const std::string& caption) {
        PresetRecord r;
        r.Set(PresetField::Caption, caption);
        std::vector<std::pair<std::size_t, CaptionHazardKind>> out;
        for (const CaptionHazard& h : FindCaptionHazards(r)) {
            out.emplace_back(h.line, h.kind);
        }
        return out;
    };
    using K = CaptionHazardKind;
    using V = std::vector<std::pair<std::size_t, CaptionHazardKind>>;
    EXPECT_EQ(kinds("one line ending in \""), V{});
    EXPECT_EQ(kinds("a\nlast ends \""), V{});
    EXPECT_EQ(kinds("a\"\nb"), (V{{0, K::EndsWithQuote}}));
    EXPECT_EQ(kinds("a\nb\"\nc"), (V{{1, K::EndsWithQuote}}));
    EXPECT_EQ(kinds("\nb"), (V{{0, K::EmptyFirstLine}}));
    EXPECT_EQ(kinds("a\n102,dc,title,x\n#c"), (V{{1, K::StartsWithKey}, {2, K::StartsWithKey}}));
}

// KeyAtStartOf returns the FieldInfo of a key that starts at the first character, trailing comma
// included and in exact case, or null. "#" counts as the ProfileComment key.
TEST(KeyAtStartOf, GivesTheFieldOfTheKeyALineBeginsWith) {
    const auto field = [](std::string_view line) {
        const FieldInfo* info = KeyAtStartOf(line);
        return info != nullptr ? std::optional<PresetField>(info->field) : std::nullopt;
    };
    EXPECT_EQ(field("#note"), PresetField::ProfileComment);
    EXPECT_EQ(field("102,dc,title,x"), PresetField::ObjectName);
    EXPECT_EQ(field("209,photoshop,SupplementalCategories,"), PresetField::SuppCat);
    EXPECT_EQ(field(" #note"), std::nullopt);
    EXPECT_EQ(field("102,dc,title"), std::nullopt);
    EXPECT_EQ(field("102,DC,title,x"), std::nullopt);
    EXPECT_EQ(field(""), std::nullopt);
}

}  // namespace
}  // namespace quorvane
