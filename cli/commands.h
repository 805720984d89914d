#pragma once
// The verbs of quorvane-cli: read, format, write, clean, check and card; import, export and
// apply come from photo_commands, undo from undo_command.

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace quorvane::cli {

// Exit statuses besides 0: check found something; a request was refused or a read stopped
// early; an error of a file, of the input or of the usage, and anything unforeseen; a run that
// stopped because a signal asked it to.
inline constexpr int kExitFindings = 1;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitError = 2;
inline constexpr int kExitInterrupted = 130;

struct Invocation;

// A verb: runs with the parsed arguments and returns the exit status.
using Verb = int (*)(const Invocation&);

// The arguments of the verb the command line chose, and that verb.
struct Invocation {
    std::string file;                // read, write, clean, card, import, export, apply
    std::vector<std::string> files;  // check, apply
    std::string output;              // clean, import, export -o
    bool inPlace = false;            // clean --in-place
    bool json = false;               // check --json
    bool force = false;              // format, write, clean, card --force
    std::string cardDir;             // card
    std::string profile;             // import --profile
    std::string templateTitle;       // import --template
    std::string as = "xmp";          // export --as
    bool ascii = false;              // clean, import --ascii
    bool sidecar = false;            // apply --sidecar
    bool dryRun = false;             // apply --dry-run
    bool keepTime = false;           // apply --keep-time
    std::string runId;               // undo ID
    bool list = false;               // undo --list
    bool keepExisting = false;       // apply --keep-existing
    Verb verb = nullptr;
};

// Registers the verbs on `app`; parsing then fills `invocation` and sets its verb. A verb
// returns the exit status, or throws PresetError, UsageError or RefusalError.
void AddCommands(CLI::App& app, Invocation& invocation);

// Adds the subcommand `name` to `app`; choosing it sets `invocation.verb` to `verb`.
CLI::App* AddVerb(CLI::App& app, const std::string& name, const std::string& description,
                  Invocation& invocation, Verb verb);

}  // namespace quorvane::cli
