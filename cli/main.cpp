// quorvane-cli: reads, writes, cleans and checks preset files from the command line.

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <new>

#include "cli_error.h"
#include "commands.h"
#include "messages.h"
#include "photo_import.h"
#include "preset_error.h"
#include "sandbox.h"
#include "safe_file.h"

namespace {

using quorvane::cli::kExitError;
using quorvane::cli::kExitRefused;
using quorvane::cli::PrintErrorLine;

int Report(const std::exception& error, int status) {
    PrintErrorLine(quorvane::cli::ErrorText(error));
    return status;
}

int ReportRefusal(const quorvane::cli::RefusalError& refusal) {
    for (const std::string& line : refusal.lines()) {
        PrintErrorLine(line);
    }
    return kExitRefused;
}

// Help and version go to standard output with status 0, unless that output fails; usage errors
// get one line and 2.
int ReportParseError(const CLI::App& app, const CLI::ParseError& error) {
    if (app.exit(error) != 0) {
        return kExitError;
    }
    std::cout.flush();
    if (std::fflush(stdout) != 0 || !std::cout) {
        PrintErrorLine(std::string(quorvane::cli::kWriteOutputError) + ": " +
                       quorvane::ReasonFromErrno(errno).English());
        return kExitError;
    }
    return 0;
}

// The parser would only say that a command is required; name the word it did not know.
bool IsUnknownVerb(const CLI::App& app, std::string_view word) {
    if (word.empty() || word.front() == '-') {
        return false;
    }
    for (const CLI::App* verb : app.get_subcommands([](const CLI::App*) { return true; })) {
        if (verb->get_name() == word) {
            return false;
        }
    }
    return true;
}

// A word such as "-trip.JPG" that no option is named: most likely a file whose name begins with
// "-", which the parser takes for options. The hint is added to the parser's one line.
std::string DashFileHint(const CLI::App& app, int argc, char** argv) {
    const CLI::App* verb = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--") {
            break;
        }
        if (!word.starts_with('-') || word == "-") {
            if (verb == nullptr) {
                const std::vector<const CLI::App*> named = app.get_subcommands(
                    [word](const CLI::App* candidate) { return candidate->get_name() == word; });
                verb = named.empty() ? nullptr : named.front();
            }
            continue;
        }
        const bool fileLike = !word.starts_with("--") &&
                              (word.size() > 2 || word.find('.') != std::string_view::npos);
        const std::string name(word.substr(0, word.find('=')));
        const bool known = app.get_option_no_throw(name) != nullptr ||
                           (verb != nullptr && verb->get_option_no_throw(name) != nullptr);
        if (fileLike && !known) {
            return "; to name a file that begins with \"-\", put \"--\" before it";
        }
    }
    return {};
}

}  // namespace

// Every exception ends here in one line and an exit status, never in an abort.
int main(int argc, char** argv) {
    quorvane::ReportOversizeWritesAsErrors();
    CLI::App app{
        "Reads, writes, cleans and checks Nikon IPTC preset files (.NMS), and carries their "
        "values between presets and photos.",
        "quorvane-cli"};
    // The version, and the confinement its photo workers get on this system.
    app.set_version_flag("--version", [] {
        return std::string("quorvane-cli ") + QUORVANE_VERSION + "\n" +
               quorvane::photo::SandboxDescription(quorvane::photo::OfferedSandbox()).English();
    });
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string(quorvane::cli::kMessagePrefix) +
               quorvane::cli::EscapeControls(error.what()) + "\n";
    });
    try {
        quorvane::cli::Invocation invocation;
        quorvane::cli::AddCommands(app, invocation);
        const std::string hint = DashFileHint(app, argc, argv);
        app.failure_message([hint](const CLI::App*, const CLI::Error& error) {
            return std::string(quorvane::cli::kMessagePrefix) +
                   quorvane::cli::EscapeControls(error.what()) + hint + "\n";
        });
        if (argc > 1 && IsUnknownVerb(app, argv[1])) {
            PrintErrorLine(std::string("Unknown command \"") + argv[1] +
                           "\"; quorvane-cli --help lists the commands");
            return kExitError;
        }
        try {
            app.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            return ReportParseError(app, error);
        }
        return invocation.verb(invocation);
    } catch (const quorvane::ListIndexError& error) {
        return Report(error, kExitRefused);
    } catch (const quorvane::photo::NoPresetValuesError& error) {
        return Report(error, kExitRefused);
    } catch (const quorvane::FileChangedError& error) {
        return Report(error, kExitRefused);  // nothing was written, as with a refusal
    } catch (const quorvane::FolderFlushError& error) {
        return Report(error, kExitRefused);  // written, but not known to be on the medium
    } catch (const quorvane::cli::RefusalError& refusal) {
        return ReportRefusal(refusal);
    } catch (const std::bad_alloc&) {
        PrintErrorLine("Out of memory");
        return kExitError;
    } catch (const std::exception& error) {
        return Report(error, kExitError);  // PresetError, UsageError and whatever else
    } catch (...) {
        PrintErrorLine("Unexpected error");
        return kExitError;
    }
}
