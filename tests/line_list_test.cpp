#include "line_list.h"

#include <gtest/gtest.h>

#include <string>

#include "file_loading.h"
#include "test_support.h"

namespace quorvane {
namespace {

using test::ScratchDir;

struct SplitCase {
    const char* name;
    std::string bytes;
    LineList lines;
};

class SplitFileLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitFileLinesTest, BreaksAtLfCrAndCrLf) {
    EXPECT_EQ(SplitFileLines(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitFileLinesTest,
    ::testing::Values(
        SplitCase{"empty_file", "", {}}, SplitCase{"final_break_starts_no_line", "a\n", {"a"}},
        SplitCase{"no_final_break", "a", {"a"}}, SplitCase{"single_break", "\n", {""}},
        SplitCase{"two_breaks", "\n\n", {"", ""}},
        SplitCase{"empty_line_between", "a\n\nb", {"a", "", "b"}},
        SplitCase{"crlf_is_one_break", "a\r\nb\r\n", {"a", "b"}},
        SplitCase{"lone_cr", "a\rb\r", {"a", "b"}},
        SplitCase{"lf_cr_is_two_breaks", "a\n\rb", {"a", "", "b"}},
        SplitCase{"cr_crlf", "a\r\r\nb", {"a", "", "b"}},
        SplitCase{"nul_is_ordinary", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        SplitCase{"bom_kept", "\xEF\xBB\xBF#x\n", {"\xEF\xBB\xBF#x"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Large input is taken in slices of some hundred KiB. Breaks that straddle a slice boundary, at
// any power of two from 64 KiB to 2 MiB, must split exactly as elsewhere: one CR LF is one break,
// and a CR ending one slice does not swallow the CR starting the next.
TEST(SplitFileLines, BreaksAcrossSliceBoundariesCountOnce) {
    ScratchDir dir;
    for (std::size_t boundary = std::size_t{1} << 16; boundary <= std::size_t{1} << 21;
         boundary <<= 1) {
        for (std::size_t before = 0; before <= 6; ++before) {
            const std::string head(boundary - before, 'x');
            const std::string bytes = head + "\r\n\n\r\r\nend";
            const LineList want{head, "", "", "", "end"};
            EXPECT_EQ(SplitFileLines(bytes), want) << boundary << " - " << before;
            const std::string path = dir / "large.NMS";
            test::WriteBytes(path, bytes);
            EXPECT_EQ(LoadPresetFromFile(path), want) << boundary << " - " << before;
        }
    }
}

}  // namespace
}  // namespace quorvane
