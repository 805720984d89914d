// Help, version and command lines that do not say what to do.

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

#include "cli_harness.h"

namespace quorvane::cli::test {
namespace {

// Each verb must start an indented row of the help, matched as newline, two spaces, verb, space,
// so a verb that is only named in the prose does not pass.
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

// Each argument has its own placeholder (OUT, FILE), and the generic TEXT must appear nowhere in
// the help for clean.
TEST(CliUsage, PlaceholdersMatchTheirDescriptions) {
    const CliResult result = RunCli({"clean", "--help"});
    EXPECT_NE(result.out.find("-o,--output OUT "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("  FILE REQUIRED "), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("TEXT"), std::string::npos) << result.out;
}

TEST(CliUsage, UnknownCommandIsNamedWithAPointerToHelp) {
    for (const std::string word : {"bogus", "Read", "\x1b[2J"}) {
        const CliResult result = RunCli({word, "a.nms"});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        const std::string shown = word == "\x1b[2J" ? "\\u001b[2J" : word;
        EXPECT_EQ(result.err, ErrorLine("Unknown command \"" + shown +
                                        "\"; quorvane-cli --help lists the commands"));
    }
}

// Output that cannot be written is an error, named as standard output, never as a file "-".
TEST(CliUsage, FailedWriteOfStandardOutputIsReported) {
    const ScratchDir scratch;
    fs::create_directory(scratch / "CARD");
    // Standard output goes to /dev/full below, where every write fails with ENOSPC, hence this one
    // message for every case.
    const std::string full = ErrorLine("Unable to write standard output: No space left on device");
    // Even runs that otherwise exit 0, such as --help and --version, and card, which saves a file
    // before printing, must exit 2 here.
    const std::vector<std::string> kArgs[] = {
        {"--help"},
        {"--version"},
        {"clean", "--help"},
        {"read", Fixture("sample.nms")},
        {"check", Fixture("check_too_long.nms")},
        {"card", scratch / "CARD", Fixture("sample.nms")},
    };
    for (const std::vector<std::string>& args : kArgs) {
        const CliResult result = RunCliFromShell("exec \"$0\" \"$@\" >/dev/full", args);
        EXPECT_EQ(result.status, 2) << args[0];
        EXPECT_EQ(result.err, full) << args[0];
    }
    // The preset itself was saved before its confirmation could not be printed.
    EXPECT_EQ(ReadBytes(scratch / "CARD/NIKON/IPTC/NCIPTC01.NMS"),
              ReadBytes(Fixture("sample.nms")));
}

// A file name may hold any byte; none of its control characters reaches the terminal raw.
TEST(CliUsage, ControlCharactersInNamesAndValuesAreEscaped) {
    const ScratchDir scratch;
    const std::string name =
        "a\x1b]0;title\x07\xc2\x9b"
        "b.nms";
    const std::string shown = "a\\u001b]0;title\\u0007\\u009bb.nms";
    // The file does not exist yet, so read fails to open it, and the error shows the escaped name.
    const CliResult missing = RunCli({"read", scratch / name});
    EXPECT_EQ(missing.err, ErrorLine("Unable to open file \"" + (scratch / shown) +
                                     "\": No such file or directory"));

    // The profile value ends in DEL (0x7f); check must exit 1 and report it with both the name and
    // the character escaped.
    WriteBytes(scratch / name, "0,nikon,profile,x\x7f\n");
    const CliResult check = RunCli({"check", scratch / name});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, scratch / shown +
                             ": Profile: 1 character the camera cannot edit: "
                             "\"\\u007f\"\n");
}

// The layers of the photo worker's sandbox this kernel gives, asked here as the kernel is asked
// for them: a sanitizer's build leaves Landlock and the filter out.
std::string OfferedSandbox() {
    std::string layers = "no_new_privs, capabilities dropped";
    // With a null attribute, size 0 and flag 1 (LANDLOCK_CREATE_RULESET_VERSION), the call returns
    // the highest Landlock ABI the kernel supports, or a negative value when it has none.
    const long abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, 1U);
    if (!UnderAddressSanitizer() && abi > 0) {
        layers += ", Landlock ABI " + std::to_string(abi);
    }
    // PR_GET_SECCOMP returns -1 when the kernel lacks seccomp, so any result from 0 up means a
    // filter can be offered.
    if (!UnderAddressSanitizer() && ::prctl(PR_GET_SECCOMP) >= 0) {
        layers += ", seccomp filter";
    }
    return layers;
}

TEST(CliUsage, VersionIsTheProjectVersionAndTheWorkersSandbox) {
    const CliResult result = RunCli({"--version"});
    EXPECT_EQ(result.status, 0);
    // QUORVANE_VERSION must be a string literal, since it is joined to the literals beside it at
    // compile time.
    EXPECT_EQ(result.out, "quorvane-cli " QUORVANE_VERSION "\nphoto worker sandbox: " +
                              OfferedSandbox() + "\n");
}

// One malformed command line, with a fragment its error message must contain.
struct UsageCase {
    std::vector<std::string> args;
    const char* mentions;  // part of the one-line error
};

TEST(CliUsage, BadCommandLineGetsOneLineAndExitsTwo) {
    // A leading dash makes a file name read as an option, so those errors suggest "--"; with no
    // arguments at all, the missing subcommand is named.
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
        {{"apply", "p.nms", "-trip.JPG"},
         "PHOTO is required; to name a file that begins with \"-\", put \"--\" before it"},
        {{"read", "-a.nms"}, "put \"--\" before it"},
    };
    for (const UsageCase& c : kCases) {
        const CliResult result = RunCli(c.args);
        // Labels each failure with the verb, or "(none)" for the empty command line.
        const std::string shown = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        EXPECT_NE(result.err.find(c.mentions), std::string::npos) << result.err;
        // Exactly one newline means the error is a single line with nothing after it.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    // An option misspelt is not taken for a file's name.
    EXPECT_EQ(RunCli({"check", "--bogus", "a.nms"}).err.find("\"--\""), std::string::npos);
}

}  // namespace
}  // namespace quorvane::cli::test
