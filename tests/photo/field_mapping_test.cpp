#include "field_mapping.h"

#include <gtest/gtest.h>

namespace quorvane::photo {
namespace {

struct Case {
    const char* value;
    std::vector<std::string> items;
};

const Case kCases[] = {
    {"", {}},
    {"Anna Nowak", {"Anna Nowak"}},
    {"Anna Nowak; Jan Kowalski", {"Anna Nowak", "Jan Kowalski"}},
    {"a;b; c", {"a;b", "c"}},  // only "; " separates
    {"a; ", {"a", ""}},
};

TEST(FieldMapping, ListValuesSplitAtSemicolonSpaceAndJoinBack) {
    for (const Case& c : kCases) {
        EXPECT_EQ(SplitListValue(c.value), c.items) << c.value;
        EXPECT_EQ(JoinListValue(c.items), c.value) << c.value;
    }
}

}  // namespace
}  // namespace quorvane::photo
