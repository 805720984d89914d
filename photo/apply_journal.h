#pragma once
// The undo journal: for each file an apply replaced, the bytes it replaced (as a delta from the
// new file, never a copy of the image) and the size and digest of the new file; for a file it
// created, that there was none. Each run has a folder of its own under
// $XDG_STATE_HOME/quorvane/undo (~/.local/state by default), private to the user, with one part
// for each batch, written before any of the batch's photos is renamed. The last 20 runs are kept.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "byte_delta.h"
#include "file_closer.h"
#include "preset_error.h"
#include "replacement_batch.h"
#include "safe_file.h"

namespace quorvane::photo {

inline constexpr std::size_t kKeptRuns = 20;

struct JournalEntry {
    std::string photo;     // the photo the file belongs to, absolute
    std::string path;      // the file written, absolute, links resolved
    bool created = false;  // there was no file: undo removes the new one
    std::uint64_t newSize = 0;
    Digest newDigest{};
    std::uint64_t oldSize = 0;
    Digest oldDigest{};
    ByteDelta delta;  // the new bytes into the old ones
};

// "The undo journal "<path>" is damaged": refused whole, never written into a photo.
class JournalDamagedError : public PresetError {
  public:
    JournalDamagedError(const std::string& path, UserText reason);
};

// "Unable to write the undo journal "<path>"; ...": the photos it would have recorded are left
// as they were.
class JournalWriteError : public PresetError {
  public:
    JournalWriteError(const std::string& path, UserText reason);
};

// "No apply "<id>" to take back": no such run in the journal.
class NoSuchRunError : public PresetError {
  public:
    explicit NoSuchRunError(const std::string& id);
};

// What the journal holds of one run, for a list.
struct RunInfo {
    std::string id;
    std::int64_t time = 0;  // seconds since the epoch, when it started
    std::string folder;     // where its first photo is
    std::size_t photos = 0;
};

// The folder of every run's journal; empty when neither XDG_STATE_HOME nor HOME names one.
std::string JournalFolder();

// The runs there are, newest first.
std::vector<RunInfo> ListRuns();
// The parts of run `id`, in the order the apply wrote them. Throws NoSuchRunError.
std::vector<std::string> RunParts(const std::string& id);
// The entries of one part. Throws JournalDamagedError when it cannot be trusted whole.
std::vector<JournalEntry> ReadPart(const std::string& path);
// Takes run `id` off the journal.
void RemoveRun(const std::string& id);

// Encoded with a version and a checksum, and read back, for the tests too.
std::string EncodeJournalPart(std::int64_t time, const std::vector<JournalEntry>& entries);
std::vector<JournalEntry> DecodeJournalPart(const std::string& bytes, const std::string& path);

// The entry for `file`, about to be replaced by (or created with) `contents`: the delta is made
// from the locked old file and the new bytes, and checked to give the old bytes back before it
// is kept. Throws a PresetError when the bytes cannot be read or the delta does not hold.
JournalEntry RecordReplacement(const std::string& photo, const FileReplacement& file,
                               NewContents contents);

// One apply's journal, written a part at a time.
class ApplyJournal {
  public:
    ApplyJournal();
    ApplyJournal(const ApplyJournal&) = delete;
    ApplyJournal& operator=(const ApplyJournal&) = delete;

    // Entries of photos about to be staged.
    void Add(std::vector<JournalEntry> entries);
    // Stages what was added since the last part as the next part, in `batch`, to be on the
    // medium before any of the batch's photos is renamed. Throws JournalWriteError, and then
    // stages nothing.
    void StageInto(ReplacementBatch& batch);
    // The run is over: a run that wrote nothing leaves no journal; the oldest runs beyond the
    // last kKeptRuns are taken off.
    void Finish(std::size_t written);
    // The run's id, empty until a part was staged.
    const std::string& id() const { return id_; }

  private:
    std::string NewRunFolder();

    std::int64_t time_;
    std::string id_;
    std::string folder_;
    std::size_t parts_ = 0;
    std::vector<JournalEntry> pending_;
    FileCloser runLock_;  // on the run's folder while it is written
};

}  // namespace quorvane::photo
