/*
 * Checks the kFieldTable rules that the field lookups depend on. Then it checks PresetRecord
 * storage: fields start empty and keep any bytes unchanged. The caption can be read and written
 * either as one text or as a list of lines, and both views must agree.
 */
#include "preset_record.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvane {
namespace {

// InfoOf finds a field's row by the field's index, so each row must stand at that index.
TEST(FieldTable, EachRowStandsAtItsFieldsIndex) {
    for (std::size_t i = 0; i < kFieldTable.size(); ++i) {
        // Row i must carry the field whose enum value is i; a reordered table, or one with a gap,
        // fails here.
        EXPECT_EQ(static_cast<std::size_t>(kFieldTable[i].field), i);
    }
}

TEST(FieldTable, NoKeyBeginsWithAnother) {
    // A line sets at most one field only because of this.
    for (const FieldInfo& a : kFieldTable) {
        for (const FieldInfo& b : kFieldTable) {
            if (a.field != b.field) {
                // Every ordered pair is compared, so a shared prefix is caught in both directions;
                // two equal keys fail too, since starts_with is true for equal strings.
                EXPECT_FALSE(a.key.starts_with(b.key)) << a.key << " / " << b.key;
            }
        }
    }
}

TEST(FieldTable, NamesFindTheirFields) {
    for (const FieldInfo& info : kFieldTable) {
        EXPECT_EQ(FindFieldByName(info.name), info.field);
    }
    // A name that matches no row, and the empty name, both give nullopt rather than some default
    // field.
    EXPECT_EQ(FindFieldByName("profile"), std::nullopt);
    EXPECT_EQ(FindFieldByName(""), std::nullopt);
}

TEST(PresetRecord, StartsEmptyAndStoresAnyBytes) {
    PresetRecord r;
    for (const FieldInfo& info : kFieldTable) {
        EXPECT_TRUE(r.Get(info.field).empty());
    }
    r.Set(PresetField::Category, "not a code, lower case");
    EXPECT_EQ(r.Get(PresetField::Category), "not a code, lower case");
}

struct CaptionViewCase {
    std::string text;
    std::vector<std::string> lines;
};

TEST(PresetRecord, CaptionTextAndLinesAgree) {
    // Each of \r\n, \n and \r ends a line. A trailing break yields an empty last line. A \n
    // followed by \r counts as two breaks, with an empty line between them.
    const std::vector<CaptionViewCase> cases = {
        {"", {}},
        {"one", {"one"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"a\r\n", {"a", ""}},
        {"\r\n", {"", ""}},
        {"a\n\rb", {"a", "", "b"}},
    };
    for (const CaptionViewCase& c : cases) {
        PresetRecord r;
        r.Set(PresetField::Caption, c.text);
        EXPECT_EQ(r.CaptionLines(), c.lines) << c.text;
        PresetRecord back;
        back.SetCaptionLines(c.lines);
        EXPECT_EQ(back.CaptionLines(), c.lines);
    }
    PresetRecord joined;
    joined.SetCaptionLines({"x", "", "y"});
    // SetCaptionLines joins with \r\n, so the empty middle line becomes two breaks in a row.
    EXPECT_EQ(joined.Get(PresetField::Caption), "x\r\n\r\ny");
}

}  // namespace
}  // namespace quorvane
