/*
 * Tests CheckCameraValue, which counts characters rather than bytes against each field's limit.
 * They also cover how it counts characters the camera cannot edit while listing each distinct one
 * once, and which caption lines it reports as hazards. Each hazard's English text comes from
 * DescribeCaptionHazard.
 */
#include "camera_check.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane {
namespace {

// A field together with the length limit, in characters, that CheckCameraValue is expected to
// report for it.
struct LimitCase {
    PresetField field;
    std::size_t limit;
};

// `count` characters: a two-byte character, a stray byte (one character) and ASCII; in the
// caption, a line break (one character, as in the file) instead of the stray byte.
std::string ValueOfLength(PresetField field, std::size_t count) {
    // Both starts are three bytes but two characters, so `count` characters take count + 1 bytes;
    // for example, 18 characters are 19 bytes. The `count - 2` needs count to be at least 2.
    const std::string start = field == PresetField::Caption ? "\xc3\xa9\n" : "\xc3\xa9\xff";
    return start + std::string(count - 2, 'a');
}

TEST(CheckCameraValue, LengthLimitsCountCharactersNotBytes) {
    constexpr LimitCase kCases[] = {
        {PresetField::Profile, 18},   {PresetField::Caption, 2000},
        {PresetField::EventID, 64},   {PresetField::Category, 3},
        {PresetField::Headline, 256}, {PresetField::ProfileComment, 256},
        {PresetField::Source, 256},
    };
    for (const LimitCase& c : kCases) {
        // Each limit is tried at exactly its length, which is not too long, and at one character
        // more, which is.
        for (const std::size_t length : {c.limit, c.limit + 1}) {
            const CameraValueCheck check =
                CheckCameraValue(c.field, ValueOfLength(c.field, length));
            EXPECT_EQ(check.characters, length) << InfoOf(c.field).name;
            EXPECT_EQ(check.limit, c.limit) << InfoOf(c.field).name;
            EXPECT_EQ(check.TooLong(), length > c.limit) << InfoOf(c.field).name << " " << length;
        }
    }
}

// `uneditable` counts every occurrence; `seen` holds each such character once, in the order it is
// first met.
struct UneditableCase {
    const char* name;
    PresetField field;
    std::string value;
    std::size_t uneditable;
    std::string seen;
};

class UneditableTest : public ::testing::TestWithParam<UneditableCase> {};

TEST_P(UneditableTest, CountsEachAndListsEachOnce) {
    const CameraValueCheck check = CheckCameraValue(GetParam().field, GetParam().value);
    EXPECT_EQ(check.uneditable, GetParam().uneditable);
    EXPECT_EQ(check.uneditableSeen, GetParam().seen);
    EXPECT_EQ(check.Fine(), GetParam().uneditable == 0);
}

// Three occurrences of two distinct characters give a count of 3 and a list of 2. A stray byte is
// listed as the two-byte UTF-8 character shown, not as itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, UneditableTest,
    ::testing::Values(
        UneditableCase{"plain_ascii_is_fine", PresetField::City, "Lyon 2012, \"quoted\"", 0, ""},
        UneditableCase{"accents_once_each", PresetField::City, "\xc3\xa9t\xc3\xa9 \xc3\xbc", 3,
                       "\xc3\xa9\xc3\xbc"},
        UneditableCase{"tab_apostrophe_grave", PresetField::Headline, "a\tb'c`", 3, "\t'`"},
        UneditableCase{"stray_byte_as_latin1", PresetField::Profile, "Caf\xe9", 1, "\xc3\xa9"},
        // Clean leaves the category alone, but the camera cannot edit it either.
        UneditableCase{"category_too", PresetField::Category,
                       "\xc3\x89"
                       "CO",
                       1, "\xc3\x89"},
        UneditableCase{"caption_line_breaks_are_fine", PresetField::Caption, "one\ntwo", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckCameraValue, CaptionHazardsOnlyInTheCaption) {
    const std::string value = "\nends with \"\"\n101,dc,description,x\nlast\"";
    const CameraValueCheck caption = CheckCameraValue(PresetField::Caption, value);
    ASSERT_EQ(caption.hazards.size(), 3u);
    EXPECT_FALSE(caption.Fine());
    const std::string described[] = {
        "caption line 1 is empty, so the whole caption would read back empty",
        "caption line 2 ends with a quotation mark, which would be lost on reading",
        "caption line 3 begins with a key, so it would also be read as that key's line",
    };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(DescribeCaptionHazard(caption.hazards[i]).English(), described[i]);
    }
    // The last line keeps its closing mark, and other fields have no lines to lose.
    EXPECT_TRUE(CheckCameraValue(PresetField::Caption, "one\ntwo\"").Fine());
    EXPECT_TRUE(CheckCameraValue(PresetField::Headline, "say \"hi\"").Fine());
}

}  // namespace
}  // namespace quorvane
