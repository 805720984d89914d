#pragma once
// undo: an apply taken back from its journal. Each file gets its old bytes back exactly through
// the same safe replacement as apply's (locked, checked, batched, one barrier); a sidecar the
// apply created is removed; a file whose bytes are no longer what the apply wrote is left as it
// is and named. Run again after an interruption, it finishes: what is already back counts.

#include <cstddef>
#include <string>
#include <vector>

#include "user_text.h"

namespace quorvane::photo {

struct UndoOptions {
    bool dryRun = false;  // say what would be done and write nothing
};

// What an undo tells as it goes, on the thread that runs it.
class UndoReport {
  public:
    virtual ~UndoReport() = default;
    // A file left as it is and why, or on a dry run what would be done with it.
    virtual void Message(const UserText& line) = 0;
    // `done` of `total` photos are finished.
    virtual void Done(std::size_t done, std::size_t total) = 0;
    // Asked between photos; true stops the undo where every photo is whole.
    virtual bool Stopping() = 0;
};

struct UndoSummary {
    std::size_t photos = 0;    // in the run
    std::size_t restored = 0;  // as they were before the apply (on a dry run: would be)
    std::size_t left = 0;      // left as they are, each named
    bool stopped = false;      // Stopping() ended it early; run it again to finish
    bool removed = false;      // the run left the journal's list
};

// The newest apply in the journal. Throws a PresetError when there is none.
std::string NewestRunId();

// Takes back the apply `id`. Throws NoSuchRunError, and JournalDamagedError before anything is
// written; one file's failure is its own Message. The run leaves the list once every photo is
// as it was or was changed since; one left for another reason (a lock, a read-only card) keeps
// it there, to be run again.
UndoSummary UndoApply(const std::string& id, const UndoOptions& options, UndoReport& report);

// The lines that end an undo: how many photos are as they were, and how many were left.
std::vector<UserText> UndoSummaryLines(const UndoSummary& summary, bool dryRun);

}  // namespace quorvane::photo
