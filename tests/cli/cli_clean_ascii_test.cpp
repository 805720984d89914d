// clean --ascii: characters become their plain Latin forms before the camera filter runs.

#include <gtest/gtest.h>

#include "cli_harness.h"
#include "nms_writer.h"
#include "preset_record.h"

namespace quorvane::cli::test {
namespace {

// Both tests below feed this same record, so the only difference between them is the --ascii
// option; the profile, both caption lines and the credit hold multi-byte UTF-8 sequences, and the
// category is also not ASCII.
PresetRecord Accented() {
    PresetRecord record;
    record.Set(PresetField::Profile, "Z\xc3\xbcrich");
    // The literal is split after the escape because the letter that follows is itself a hex digit
    // and would otherwise be read as part of the \x escape.
    record.SetCaptionLines(
        {"Stra\xc3\x9f"
         "e",
         "Krak\xc3\xb3w \xe2\x80\x93 5 \xe2\x82\xac"});
    record.Set(PresetField::Credit, "It\xe2\x80\x99s Dupr\xc3\xa9");
    // Split for the same reason: C is a hex digit, so the two pieces keep the escape to two
    // digits.
    record.Set(PresetField::Category,
               "\xc3\x89"
               "CO");
    return record;
}

// Each multi-byte sequence comes out as the plain text given in the expected record, while the
// category comes back with its original bytes.
TEST(CliCleanAscii, TransliteratesThenFiltersAndLeavesTheCategory) {
    PresetRecord expected;
    expected.Set(PresetField::Profile, "Zurich");
    expected.SetCaptionLines({"Strasse", "Krakow - 5 EUR"});
    expected.Set(PresetField::Credit, "Its Dupre");  // the apostrophe is no camera character
    expected.Set(PresetField::Category,
                 "\xc3\x89"
                 "CO");
    const CliResult result =
        RunCli({"clean", "--ascii", "-", "-o", "-"}, FormatPresetText(Accented()));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, FormatPresetText(expected));
}

// Without the option, the filter simply drops the non-ASCII bytes: "Krakw  5 " keeps both spaces
// that stood around the dropped dash, and the category is again left alone.
TEST(CliCleanAscii, WithoutTheOptionCleanIsUnchanged) {
    PresetRecord expected;
    expected.Set(PresetField::Profile, "Zrich");
    expected.SetCaptionLines({"Strae", "Krakw  5 "});
    expected.Set(PresetField::Credit, "Its Dupr");
    expected.Set(PresetField::Category,
                 "\xc3\x89"
                 "CO");
    const CliResult result = RunCli({"clean", "-", "-o", "-"}, FormatPresetText(Accented()));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, FormatPresetText(expected));
}

}  // namespace
}  // namespace quorvane::cli::test
