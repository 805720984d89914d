#include "single_line.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Every line break and control character becomes one space (CR LF one for both); UTF-8, a
// stray byte and a C2 that starts no control stay as they are.
TEST(ControlsAsSpaces, PutsAValueOnOneLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Paris", "Paris"},
        {"Paris\r\n203,photoshop,City,Inject", "Paris 203,photoshop,City,Inject"},
        {"a\nb\rc\n\rd", "a b c  d"},
        {"\x1b]0;title\x07", " ]0;title "},
        {std::string("a\0b\tc\x7f", 6), "a b c "},
        {"csi \xc2\x9b"
         "2J nel \xc2\x85",
         "csi  2J nel  "},
        {"Z\xc3\xbcrich \xc2\xa0 \x9b \xc2", "Z\xc3\xbcrich \xc2\xa0 \x9b \xc2"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(ControlsAsSpaces(in), out) << in;
        EXPECT_EQ(HoldsControls(in), in != out) << in;
    }
}

TEST(PutSingleLineFieldsOnOneLine, LeavesTheCaptionsLinesAndNamesEachFieldChanged) {
    PresetRecord record;
    record.SetCaptionLines({"first", "second"});
    record.Set(PresetField::City, "Paris\r\nInject");
    record.Set(PresetField::Profile, "DSC\x1b[2J");
    record.Set(PresetField::Credit, "Agence");
    std::vector<PresetField> changed;
    PutSingleLineFieldsOnOneLine(record,
                                 [&changed](PresetField field) { changed.push_back(field); });
    EXPECT_EQ(changed, (std::vector<PresetField>{PresetField::Profile, PresetField::City}));
    EXPECT_EQ(record.Get(PresetField::City), "Paris Inject");
    EXPECT_EQ(record.Get(PresetField::Profile), "DSC [2J");
    EXPECT_EQ(record.CaptionLines(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(record.Get(PresetField::Credit), "Agence");
}

}  // namespace
}  // namespace quorvane
