#include "preset_record.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvane {
namespace {

TEST(FieldTable, KeysAndValueColumnsAreTheFormatOnes) {
    const std::vector<std::pair<std::string_view, std::size_t>> expected = {
        {"0,nikon,profile,", 17},
        {"#", 2},
        {"101,dc,description,", 20},
        {"300,Iptc4xmpExt,Event,", 23},
        {"206,photoshop,Headline,", 24},
        {"102,dc,title,", 14},
        {"203,photoshop,City,", 20},
        {"208,photoshop,State,", 21},
        {"204,photoshop,Country,", 23},
        {"202,photoshop,Category,", 24},
        {"209,photoshop,SupplementalCategories,", 38},
        {"100,dc,creator,", 16},
        {"200,photoshop,AuthorsPosition,", 31},
        {"201,photoshop,CaptionWriter,", 29},
        {"205,photoshop,Credit,", 22},
        {"207,photoshop,Source,", 22},
    };
    ASSERT_EQ(kFieldTable.size(), expected.size());
    for (std::size_t i = 0; i < kFieldTable.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(kFieldTable[i].field), i);
        EXPECT_EQ(kFieldTable[i].key, expected[i].first);
        EXPECT_EQ(kFieldTable[i].valueColumn(), expected[i].second);
    }
}

TEST(FieldTable, NoKeyBeginsWithAnother) {
    // A line sets at most one field only because of this.
    for (const FieldInfo& a : kFieldTable) {
        for (const FieldInfo& b : kFieldTable) {
            if (a.field != b.field) {
                EXPECT_FALSE(a.key.starts_with(b.key)) << a.key << " / " << b.key;
            }
        }
    }
}

TEST(FieldTable, NamesFindTheirFields) {
    for (const FieldInfo& info : kFieldTable) {
        EXPECT_EQ(FindFieldByName(info.name), info.field);
    }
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
    EXPECT_EQ(joined.Get(PresetField::Caption), "x\r\n\r\ny");
}

}  // namespace
}  // namespace quorvane
