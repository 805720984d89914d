#include "field_mapping.h"

#include <gtest/gtest.h>

namespace quorvane::photo {
namespace {

struct Case {
    const char* value;
    std::vector<std::string> items;
    const char* rejoined;  // JoinListValue(items)
};

const Case kCases[] = {
    {"", {}, ""},
    {"Anna Nowak", {"Anna Nowak"}, "Anna Nowak"},
    {"Anna Nowak; Jan Kowalski", {"Anna Nowak", "Jan Kowalski"}, "Anna Nowak; Jan Kowalski"},
    {"a;b; c", {"a;b", "c"}, "a;b; c"},  // only "; " separates
    // Splitting drops empty items, so these do not come back as they were.
    {"a; ", {"a"}, "a"},
    {"Ann; ; Bob; ", {"Ann", "Bob"}, "Ann; Bob"},
    {"; ; a", {"a"}, "a"},
    {"; ", {}, ""},
    {" ; a", {" ", "a"}, " ; a"},  // a blank item is not an empty one
};

TEST(FieldMapping, ListValuesSplitAtSemicolonSpaceDroppingEmptyItemsAndJoinBack) {
    for (const Case& c : kCases) {
        EXPECT_EQ(SplitListValue(c.value), c.items) << c.value;
        EXPECT_EQ(JoinListValue(c.items), c.rejoined) << c.value;
    }
}

TEST(FieldMapping, JoiningKeepsEveryItemAsGiven) {
    EXPECT_EQ(JoinListValue({"a", ""}), "a; ");
    EXPECT_EQ(JoinListValue({"", "b"}), "; b");
}

}  // namespace
}  // namespace quorvane::photo
