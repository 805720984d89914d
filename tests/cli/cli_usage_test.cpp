// Help, version and command lines that do not say what to do.

#include <gtest/gtest.h>

#include <algorithm>

#include "cli_harness.h"

namespace quorvane::cli::testing {
namespace {

TEST(CliUsage, HelpListsEveryVerb) {
    const CliResult result = RunCli({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(result.out.starts_with("Reads, writes, cleans and checks")) << result.out;
    for (const char* verb : {"read", "format", "write", "clean", "check", "card"}) {
        EXPECT_NE(result.out.find(std::string("\n  ") + verb + " "), std::string::npos) << verb;
    }
}

TEST(CliUsage, VerbHelpShowsItsArguments) {
    const CliResult result = RunCli({"card", "--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Usage: quorvane-cli card"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("CARD_DIR"), std::string::npos) << result.out;
}

TEST(CliUsage, VersionIsTheProjectVersion) {
    const CliResult result = RunCli({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "quorvane-cli " QUORVANE_VERSION "\n");
}

struct UsageCase {
    std::vector<std::string> args;
    const char* mentions;  // part of the one-line error
};

TEST(CliUsage, BadCommandLineGetsOneLineAndExitsTwo) {
    const UsageCase kCases[] = {
        {{}, "subcommand"},
        {{"read"}, "FILE is required"},
        {{"read", "a.nms", "b.nms"}, "b.nms"},
        {{"write"}, "FILE is required"},
        {{"check"}, "FILE is required"},
        {{"check", "--bogus", "a.nms"}, "--bogus"},
        {{"card", "CARD"}, "FILE is required"},
        {{"clean", "a.nms"}, "clean needs exactly one of -o OUT and --in-place"},
        {{"clean", "a.nms", "-o", "b.nms", "--in-place"},
         "clean needs exactly one of -o OUT and --in-place"},
        {{"clean", "a.nms", "-o"}, "-o"},
    };
    for (const UsageCase& c : kCases) {
        const CliResult result = RunCli(c.args);
        const std::string shown = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        EXPECT_NE(result.err.find(c.mentions), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

}  // namespace
}  // namespace quorvane::cli::testing
