/*
 * Implements the undo verb. With --list it prints each apply that can be taken back. Otherwise it
 * takes back one apply, the one named or the newest, through the photo undo code, which reports to
 * a terminal report object. That object writes messages to standard output on a dry run and to
 * standard error otherwise, and it asks the undo to stop once a signal has been caught. The exit
 * status separates an interruption, photos left behind and success.
 */
#include "undo_command.h"

#include <ctime>

#include "apply_journal.h"
#include "messages.h"
#include "photo_undo.h"
#include "preset_io.h"
#include "signal_watch.h"

namespace quorvane::cli {
namespace {

// Files left and the summary on standard error; a dry run's account on standard output.
class TerminalUndoReport : public photo::UndoReport {
  public:
    TerminalUndoReport(bool dryRun, const SignalWatch& interruption)
        : dryRun_(dryRun), interruption_(interruption) {}

    void Message(const UserText& line) override {
        if (dryRun_) {
            // A dry run's account is the command's output, so it goes to standard output with its
            // control characters escaped; every other message goes to standard error.
            WriteStandardOutput(EscapeControls(line.English()) + "\n");
        } else {
            PrintErrorLine(line.English());
        }
    }
    void Done(std::size_t, std::size_t) override {}
    // Polled by the undo; a nonzero count of caught signals asks it to stop.
    bool Stopping() override { return interruption_.Caught() != 0; }

  private:
    bool dryRun_;
    const SignalWatch& interruption_;
};

std::string LocalTime(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    // Zero-initialised, so strftime reads defined fields even if localtime_r fails.
    struct tm local {};
    ::localtime_r(&time, &local);
    // 32 bytes hold the 19 characters of "YYYY-MM-DD HH:MM:SS" and the terminating NUL with room
    // to spare.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

int ListRuns() {
    const std::vector<photo::RunInfo> runs = photo::ListRuns();
    // An empty journal is no error: the note goes to standard error and the exit status is 0.
    if (runs.empty()) {
        PrintErrorLine("No apply to take back");
        return 0;
    }
    std::string text;
    for (const photo::RunInfo& run : runs) {
        // The whole line, run id and folder included, passes through EscapeControls, so no journal
        // text reaches the terminal unescaped.
        text +=
            EscapeControls(run.id + "  " + LocalTime(run.time) + "  " + run.folder + "  " +
                           std::to_string(run.photos) + (run.photos == 1 ? " photo" : " photos")) +
            "\n";
    }
    WriteStandardOutput(text);
    return 0;
}

// A second interruption ends the program at once; every photo is whole either way.
int RunUndo(const Invocation& invocation) {
    if (invocation.list) {
        return ListRuns();
    }
    // An empty ID argument selects the newest run.
    const std::string id = invocation.runId.empty() ? photo::NewestRunId() : invocation.runId;
    // Created before the report and the undo, so the report can poll it for the whole run.
    const SignalWatch interruption(SignalWatch::Again::EndsProgram);
    TerminalUndoReport report(invocation.dryRun, interruption);
    photo::UndoOptions options;
    options.dryRun = invocation.dryRun;
    const photo::UndoSummary summary = photo::UndoApply(id, options, report);
    // A stopped undo returns kExitInterrupted before any summary lines are printed, and the
    // message names the run id so the same undo can be run again.
    if (summary.stopped) {
        PrintErrorLine("Interrupted: run quorvane-cli undo " + id +
                       " again to take back the other photos");
        return kExitInterrupted;
    }
    for (const UserText& line : photo::UndoSummaryLines(summary, invocation.dryRun)) {
        PrintErrorLine(line.English());
    }
    // Photos left behind give kExitRefused; a run with none left exits 0.
    return summary.left > 0 ? kExitRefused : 0;
}

}  // namespace

void AddUndoCommand(CLI::App& app, Invocation& invocation) {
    CLI::App* undo =
        AddVerb(app, "undo", "Take an apply back: every photo gets the bytes it had before it",
                invocation, &RunUndo);
    undo->add_option("ID", invocation.runId,
                     "The apply to take back, as undo --list names it (default: the newest)");
    undo->add_flag("--list", invocation.list,
                   "List the applies that can be taken back, newest first");
    undo->add_flag("--dry-run", invocation.dryRun, "Say what would be done and write nothing");
}

}  // namespace quorvane::cli
