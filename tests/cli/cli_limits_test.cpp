// Input that once aborted the program: files above the size limit, endless devices, numbers
// out of range, duplicate keys, and memory running out. Each ends in one line and a status.

#include <gtest/gtest.h>
#include <unistd.h>

#include "cli_harness.h"
#include "file_loading.h"

namespace quorvane::cli::test {
namespace {

// Builds the one error line that every reader prints for a file over the size limit, with the path
// quoted exactly as it was given.
std::string TooLarge(const std::string& path) {
    return ErrorLine("Unable to open file \"" + path + "\": File too large");
}

// The limit itself is allowed: a file of exactly kPresetFileLimit bytes is read with status 0,
// while one more byte is refused below.
TEST(CliLimits, FilesAboveTheLimitAreRefusedWhateverReadsThem) {
    const ScratchDir scratch;
    const std::string atLimit = scratch / "at-limit.nms";
    WriteBytes(atLimit, std::string(kPresetFileLimit, 'x'));
    EXPECT_EQ(RunCli({"read", atLimit}).status, 0);

    const std::string above = scratch / "above.nms";
    WriteBytes(above, std::string(kPresetFileLimit + 1, 'x'));
    const std::string sparse = scratch / "sparse.nms";
    WriteBytes(sparse, "");
    // The sparse file reports a size far above the limit but holds no data, so its refusal must
    // rest on the size alone; /dev/zero adds a source that never ends and has no useful size.
    ASSERT_EQ(::truncate(sparse.c_str(), off_t{100} << 30), 0);  // 100 GiB of nothing
    for (const std::string& path : {above, sparse, std::string("/dev/zero")}) {
        // Every verb that opens a preset file must answer the same way for all three sources:
        // status 2, nothing on standard output, and only the size line on standard error.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"read", path}, std::vector<std::string>{"check", path},
              std::vector<std::string>{"clean", path, "-o", scratch / "out.nms"}}) {
            const CliResult result = RunCli(args);
            EXPECT_EQ(result.status, 2) << args[0] << " " << path;
            EXPECT_EQ(result.out, "") << args[0] << " " << path;
            EXPECT_EQ(result.err, TooLarge(path)) << args[0] << " " << path;
        }
    }
    // clean is refused before it writes, so its output file must never appear, not even empty.
    EXPECT_FALSE(fs::exists(scratch / "out.nms"));
}

TEST(CliLimits, StandardInputHasTheSameLimit) {
    // One byte over the limit, sent through standard input, both as read's "-" path and as the
    // only input format takes.
    const std::string above(kPresetFileLimit + 1, ' ');
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"read", "-"}, std::vector<std::string>{"format"}}) {
        const CliResult result = RunCli(args, above);
        EXPECT_EQ(result.status, 2) << args[0];
        EXPECT_EQ(result.out, "") << args[0];
        EXPECT_EQ(result.err, ErrorLine("Unable to read standard input: File too large"))
            << args[0];
    }
}

struct JsonCase {
    const char* input;
    const char* error;
};

// Each case must end with status 2 and exactly the one JSON error line, never an abort, whether
// the JSON goes to format or to write.
TEST(CliLimits, NumbersOutOfRangeAndDuplicateKeysAreBadInput) {
    constexpr JsonCase kCases[] = {
        {R"({"Profile": 1e999})", "Invalid JSON: number overflow parsing '1e999'"},
        {R"({"City": -1e999})", "Invalid JSON: number overflow parsing '-1e999'"},
        {R"({"Profile": "a", "Profile": "b"})", "Duplicate key \"Profile\""},
        {R"({"City": "a", "Caption": [], "City": "a"})", "Duplicate key \"City\""},
    };
    const ScratchDir scratch;
    WriteBytes(scratch / "kept.nms", "old contents\n");
    for (const JsonCase& c : kCases) {
        const CliResult format = RunCli({"format"}, c.input);
        EXPECT_EQ(format.status, 2) << c.input;
        EXPECT_EQ(format.out, "") << c.input;
        EXPECT_EQ(format.err, ErrorLine(c.error)) << c.input;

        // write must refuse the same input before it touches its target, so the old contents stay
        // byte for byte.
        const CliResult write = RunCli({"write", scratch / "kept.nms"}, c.input);
        EXPECT_EQ(write.status, 2) << c.input;
        EXPECT_EQ(write.err, ErrorLine(c.error)) << c.input;
        EXPECT_EQ(ReadBytes(scratch / "kept.nms"), "old contents\n") << c.input;
    }
}

// A file of blank lines below the size limit whose line table needs far more than 100 MB.
TEST(CliLimits, MemoryRunningOutEndsInOneLine) {
    if (UnderAddressSanitizer()) {
        GTEST_SKIP() << "the sanitizer reserves more address space than the limit allows";
    }
    const ScratchDir scratch;
    const std::string path = scratch / "blank.nms";
    WriteBytes(path, std::string(kPresetFileLimit, '\n'));
    // The blank lines stay under the size limit, but under this memory cap the line table cannot
    // be built; the run must end with status 2 and a single "Out of memory" line.
    const CliResult result = RunCliWithMemoryLimit(100 * 1024, {"read", path});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, ErrorLine("Out of memory"));
}

}  // namespace
}  // namespace quorvane::cli::test
