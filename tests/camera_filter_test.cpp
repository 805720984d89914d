/*
 * Tests StripSpecialChars, which keeps only the bytes IsCameraChar accepts, so every byte of a
 * multi-byte character is dropped. They also test CleanAllFields, which applies that filter to
 * every field except Category.
 */
#include "camera_filter.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct StripCase {
    const char* name;
    std::string in;
    std::string out;
};

class StripSpecialCharsTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripSpecialCharsTest, KeepsOnlyCameraCharacters) {
    EXPECT_EQ(StripSpecialChars(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StripSpecialCharsTest,
    ::testing::Values(
        StripCase{"accent_goes_zero_stays", "Café 2012", "Caf 2012"},
        StripCase{"tab_goes", "Tab\tstop", "Tabstop"}, StripCase{"apostrophe_goes", "It's", "Its"},
        StripCase{"grave_accents_go", "`x`", "x"},
        StripCase{"quote_percent_dollar_stay", "50% & 100$ \"q\"", "50% & 100$ \"q\""},
        StripCase{"caption_keeps_its_lines", "Line one\r\nZeile zwölf", "Line one\r\nZeile zwlf"},
        StripCase{"only_removed_bytes", "\x7F\x01’€", ""}, StripCase{"empty", "", ""},
        StripCase{"nul_goes", std::string("a\0b", 3), "ab"},
        StripCase{"printable_ascii_edges", " ~(_a{|}", " ~(_a{|}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IsCameraChar, IsExactlyTheCameraSet) {
    // LF, CR, 20-26, 28-5F (the digit zero included), 61-7E.
    for (unsigned b = 0; b < 256; ++b) {
        // The excluded bytes are the control bytes other than LF and CR (tab among them), 0x27,
        // 0x60, 0x7F and every byte from 0x80 up.
        const bool expected = b == 0x0A || b == 0x0D || (b >= 0x20 && b <= 0x26) ||
                              (b >= 0x28 && b <= 0x5F) || (b >= 0x61 && b <= 0x7E);
        EXPECT_EQ(IsCameraChar(static_cast<unsigned char>(b)), expected) << "byte " << b;
    }
}

TEST(CleanAllFields, FiltersEveryFieldButCategory) {
    PresetRecord r;
    for (const FieldInfo& info : kFieldTable) {
        r.Set(info.field, "ÉCO 0'");
    }
    r.Set(PresetField::Caption, "Zeile\r\nzwölf\n");
    CleanAllFields(r);
    for (const FieldInfo& info : kFieldTable) {
        // Cleaning removes the apostrophe and every non-ASCII byte, and the space and digit stay.
        // The caption keeps both its CR LF and its lone LF.
        const std::string expected = info.field == PresetField::Category  ? "ÉCO 0'"
                                     : info.field == PresetField::Caption ? "Zeile\r\nzwlf\n"
                                                                          : "CO 0";
        EXPECT_EQ(r.Get(info.field), expected) << info.name;
    }
}

}  // namespace
}  // namespace quorvane
