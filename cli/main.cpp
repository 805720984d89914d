// quorvane-cli: reads, writes, cleans and checks preset files from the command line.

#include <cstdio>

#include "cli_error.h"
#include "commands.h"
#include "preset_error.h"

namespace {

using quorvane::cli::kExitError;
using quorvane::cli::kExitRefused;

int Report(const std::exception& error, int status) {
    std::fprintf(stderr, "%s\n", error.what());
    return status;
}

// Help and version go to standard output with status 0; usage errors get one line and 2.
int ReportParseError(const CLI::App& app, const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : kExitError;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Reads, writes, cleans and checks Nikon IPTC preset files (.NMS).",
                 "quorvane-cli"};
    app.set_version_flag("--version", std::string("quorvane-cli ") + QUORVANE_VERSION);
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
    quorvane::cli::Invocation invocation;
    quorvane::cli::AddCommands(app, invocation);
    try {
        app.parse(argc, argv);
        return invocation.verb(invocation);
    } catch (const CLI::ParseError& error) {
        return ReportParseError(app, error);
    } catch (const quorvane::ListIndexError& error) {
        return Report(error, kExitRefused);
    } catch (const quorvane::cli::RefusalError& error) {
        return Report(error, kExitRefused);
    } catch (const quorvane::PresetError& error) {
        return Report(error, kExitError);
    } catch (const quorvane::cli::UsageError& error) {
        return Report(error, kExitError);
    }
}
