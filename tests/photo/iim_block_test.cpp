// IIM datasets changed one key at a time: every other dataset keeps its bytes and its place.

#include "iim_block.h"

#include <gtest/gtest.h>

namespace quorvane::photo {
namespace {

std::string Dataset(unsigned char record, unsigned char number, const std::string& value) {
    return EncodeIimDataset(record, number, value);
}

TEST(IimBlock, ReplacedKeysTakeTheirOwnPlaceAndNewOnesSortIn) {
    // Out of order as some writers leave it, a time without its zone, an extended length.
    const std::string time = Dataset(2, 60, "095434");
    const std::string keywords = Dataset(2, 25, "lake");
    const std::string city = Dataset(2, 90, "Bern");
    const std::string large = Dataset(2, 202, std::string(40000, 'x'));
    const std::string block = time + keywords + city + Dataset(2, 90, "Thun") + large;
    const auto iim = ReadIimBlock(block);
    ASSERT_TRUE(iim);
    ASSERT_EQ(iim->datasets.size(), 5u);
    EXPECT_EQ(iim->datasets[4].value.size(), 40000u);

    const std::string replaced = ReplaceIimDatasets(
        *iim, {{2, 90, {"Lyon"}}, {2, 5, {"Title"}}, {1, 90, {"\x1b%G"}}, {2, 110, {}}});
    EXPECT_EQ(replaced, Dataset(1, 90, "\x1b%G") + Dataset(2, 5, "Title") + time + keywords +
                            Dataset(2, 90, "Lyon") + large);
}

TEST(IimBlock, PaddingIsKeptAndWhatIsNotIimIsRefused) {
    const std::string block = Dataset(2, 0, std::string("\0\4", 2)) + std::string(3, '\0');
    const auto iim = ReadIimBlock(block);
    ASSERT_TRUE(iim);
    EXPECT_EQ(ReplaceIimDatasets(*iim, {}), block);
    for (const std::string& bad :
         {std::string("\x1c\x02\x78\x00\x10short"), std::string("junk"),
          Dataset(2, 5, "a") + std::string("\0x", 2), std::string("\x1c\x02\x78\x80\x09", 5)}) {
        EXPECT_FALSE(ReadIimBlock(bad)) << bad;
    }
    EXPECT_TRUE(ReadIimBlock(""));
}

}  // namespace
}  // namespace quorvane::photo
