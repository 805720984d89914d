#pragma once
// apply: a preset's values written into many photos (raw files: their sidecars). Photos are read
// here, rewritten in memory by one worker process per core, and written in batches that share
// one flush; a photo counts as done only once its new bytes and its folder are on the medium.

#include <cstddef>
#include <string>
#include <vector>

#include "preset_record.h"

namespace quorvane::photo {

struct ApplyOptions {
    bool sidecar = false;   // every photo's values into its XMP sidecar, never into the photo
    bool dryRun = false;    // describe what would change and write nothing
    bool keepTime = false;  // every file written keeps its modification time
    // A field a photo (or its sidecar) already holds a value for keeps it; only its empty ones
    // get the preset's.
    bool keepExisting = false;
    unsigned workers = 0;  // worker processes rewriting photos at once; 0 for one per core
};

// A value the dry run found would change, as the photo holds it (a caption's lines joined by
// LF), and every such value of one file.
struct ValueChange {
    PresetField field;
    std::string before;
    std::string after;
};
struct FileChanges {
    std::string file;
    std::vector<ValueChange> values;  // empty: nothing to change
};

// What a run tells as it goes. Called on the thread that runs ApplyPresetToPhotos, about the
// photos in the order they were given; a call may throw, which ends the run as Stopping does.
class ApplyReport {
  public:
    virtual ~ApplyReport() = default;
    // A warning or an error about photo `index`, as one line without a program's name, e.g.
    // "Unable to write file "DSC_1.JPG": No space left on device".
    virtual void Message(std::size_t index, const UserText& line) = 0;
    // What the dry run found would change in each file of photo `index` (the photo, or its
    // sidecars).
    virtual void Description(std::size_t index, const std::vector<FileChanges>& files) = 0;
    // Photo `index` is finished: its new bytes and its folder are on the medium, or it already
    // held what was asked and was left as it was (`written`); or it was left as it was, or
    // written but its folder could not be flushed (not `written`).
    virtual void Done(std::size_t index, bool written) = 0;
    // Asked between photos and batches; true ends the run: the batch being staged is rolled
    // back (its new files removed), and every photo is whole, old or new.
    virtual bool Stopping() = 0;
};

struct ApplySummary {
    std::size_t written = 0;    // photos whose new values are on the medium: inPlace + sidecars
    std::size_t inPlace = 0;    // of those, photos rewritten themselves
    std::size_t sidecars = 0;   // of those, photos whose sidecars were written instead
    std::size_t unchanged = 0;  // photos that already held what was asked: nothing written
    std::size_t failed = 0;     // photos that got a Message saying they were not written whole
    bool stopped = false;       // Stopping() ended the run before the last photo
    std::string undoId;         // the run in the undo journal; empty when nothing was written
};

// The line that ends every run, for `total` photos given: "30 photos: written in place: 24,
// sidecars written: 4, left as they were: 2." (a dry run says what it would do).
UserText SummaryLine(const ApplySummary& summary, std::size_t total, bool dryRun);

// Writes `record`'s non-empty values into each of `photos` as the companion's apply does. One
// photo's failure, a crash or hang of the photo library on it included, is that photo's
// Message, and the run goes on; it throws what a report call throws, a PresetError when no
// photo worker can be started, and a JournalWriteError when what a batch replaces cannot be
// recorded for undo: that batch's photos are left as they were.
ApplySummary ApplyPresetToPhotos(const PresetRecord& record, const std::vector<std::string>& photos,
                                 const ApplyOptions& options, ApplyReport& report);

}  // namespace quorvane::photo
