/*
 * Takes back a journalled photo apply. Each journal entry's file is checked against the size and
 * digest of what the apply wrote. It then gets its old bytes back, is removed if the apply created
 * it, or is left and named. Inspections run on async threads a few photos ahead, while the calling
 * thread hands each photo's verdicts, in journal order, to Undo. Undo stages restores in a
 * ReplacementBatch and commits them in batches bounded by file count and bytes; a photo's files
 * always share one commit. The run's journal is removed only when a real run ends with no failure
 * that running again may mend.
 */
#include "photo_undo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <future>
#include <memory>
#include <vector>

#include "apply_journal.h"
#include "file_closer.h"
#include "replacement_batch.h"
#include "safe_file.h"
#include "whole_file.h"

namespace quorvane::photo {
namespace {

// A commit is made once staged files reach this count or kBatchBytes of new bytes, checked only
// after a whole photo is taken, so a batch may pass either bound by one photo's files.
constexpr std::size_t kBatchFiles = 256;
constexpr std::size_t kBatchBytes = std::size_t{256} << 20;
// The most ReadAll is asked to read of any one journalled file.
constexpr std::size_t kFileLimit = std::size_t{1} << 30;
// How many photos may be under inspection on async threads at once, ahead of the one being staged.
constexpr std::size_t kInspectedAhead = 4;

// Used for a Verdict::Failed file, with the reason Inspect found.
UserText LeftAsItIs(const std::string& file, UserText reason) {
    //: %2 is a message of the photo library, in English.
    return {Translatable("PhotoError", "\"%1\": %2; left as it is"),
            {UserText::Verbatim(file), std::move(reason)}};
}

// Used for Verdict::Changed: the file holds neither the bytes the apply wrote nor, for a file it
// did not create, the bytes from before it.
UserText ChangedSince(const std::string& file) {
    return {Translatable("PhotoError",
                         "\"%1\" is no longer what that apply wrote (changed since, or by a later "
                         "apply); left as it is"),
            {UserText::Verbatim(file)}};
}

// Only PresetError is caught; any other stored exception type leaves this function.
UserText Described(const std::exception_ptr& stored) {
    try {
        std::rethrow_exception(stored);
    } catch (const PresetError& error) {
        return TextWithReason(error);
    }
}

// What becomes of one file of the run.
enum class Verdict { Restore, Remove, AlreadyBack, Changed, Failed };

// file stays set only for Restore and Remove, and old is filled only for Restore.
struct Inspected {
    Verdict verdict = Verdict::Failed;
    std::unique_ptr<FileReplacement> file;  // locked, for Restore and Remove
    std::string old;                        // the bytes to put back
    UserText reason;                        // for Failed
};

// Worked cases: a created entry whose file is gone is AlreadyBack; a created entry whose bytes
// match newSize and newDigest is Remove; a non-created one matching oldSize and oldDigest is
// AlreadyBack.
Inspected Inspect(const JournalEntry& entry) {
    Inspected inspected;
    struct stat st {};
    // lstat sees a link itself rather than the file it points to.
    if (::lstat(entry.path.c_str(), &st) != 0) {
        // Only a created sidecar may be missing, and is then already as before the apply; any
        // other lstat error fails the file.
        if (errno == ENOENT && entry.created) {
            inspected.verdict = Verdict::AlreadyBack;
        } else {
            inspected.reason = ReasonFromErrno(errno);
        }
        return inspected;
    }
    if (S_ISLNK(st.st_mode)) {
        // The apply wrote the file itself: a link now in its place is not what it wrote.
        inspected.reason = Translatable("FileReason", "Is a symbolic link");
        return inspected;
    }
    try {
        // The FileReplacement holds the file from this read until it is committed or removed, so
        // the bytes checked are the ones acted on.
        inspected.file =
            std::make_unique<FileReplacement>(entry.path, FileReplacement::Accept::RegularFileOnly);
        const std::string bytes = inspected.file->ReadAll(kFileLimit);
        // Size and digest matching what the apply wrote mean nothing changed since; a created file
        // is then removed rather than restored.
        if (bytes.size() == entry.newSize && DigestOf(bytes) == entry.newDigest) {
            if (entry.created) {
                inspected.verdict = Verdict::Remove;
                return inspected;
            }
            // The journal keeps a delta, not the old bytes; applied to the current bytes it must
            // give exactly oldSize bytes with oldDigest, or nothing is written.
            std::optional<std::string> old = ApplyDelta(entry.delta, bytes);
            if (!old || old->size() != entry.oldSize || DigestOf(*old) != entry.oldDigest) {
                inspected.reason =
                    Translatable("FileReason", "The undo journal does not give its old bytes back");
                return inspected;
            }
            inspected.old = std::move(*old);
            inspected.verdict = Verdict::Restore;
        } else if (!entry.created && bytes.size() == entry.oldSize &&
                   DigestOf(bytes) == entry.oldDigest) {
            inspected.verdict = Verdict::AlreadyBack;
        } else {
            // Later edits by anyone else are not overwritten.
            inspected.verdict = Verdict::Changed;
        }
    } catch (const PresetError& error) {
        // The bare reason is preferred; the whole text is used only when the error carries none.
        inspected.reason = error.reasonText().empty() ? error.text() : error.reasonText();
    }
    // Other verdicts release the file here rather than holding it until their photo is reached.
    if (inspected.verdict != Verdict::Restore && inspected.verdict != Verdict::Remove) {
        inspected.file.reset();
    }
    return inspected;
}

// A sidecar the apply created, removed under its lock once it is known to be the file read.
std::exception_ptr RemoveCreated(FileReplacement& file) {
    // Errors are returned, not thrown, so Commit can name each one and go on with the other
    // photos.
    try {
        const int fd = ::open(file.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        const FileCloser closer(fd);
        // The path is reopened without following links and must be the very file held; a missing
        // or different file is FileChangedError and nothing is unlinked.
        if (fd < 0 || !file.Holds(fd)) {
            throw FileChangedError(file.path());
        }
        if (::unlink(file.target().c_str()) != 0) {
            throw FileWriteError(file.path(), ReasonFromErrno(errno));
        }
        FlushFolderOf(file.folder(), file.path());
    } catch (const PresetError&) {
        return std::current_exception();
    }
    return nullptr;
}

// One photo's files, as they go through a batch.
struct PhotoUndo {
    std::string photo;
    // Indexes into the results of the commit that follows, kept per photo so each failure counts
    // against its photo.
    std::vector<std::size_t> staged;  // places in the batch
    // Created sidecars, each removed only after the batch holding the photo's restores is
    // committed.
    std::vector<std::unique_ptr<FileReplacement>> removals;
    bool left = false;    // a file was changed since or failed
    bool failed = false;  // a failure that running again may mend
};

class Undo {
  public:
    Undo(const UndoOptions& options, UndoReport& report, std::size_t total)
        : options_(options), report_(report), total_(total) {}

    // The bound is checked only after the whole photo is added, so its staged files always share
    // one commit.
    void Take(PhotoUndo photo) {
        pending_.push_back(std::move(photo));
        if (batch_.size() >= kBatchFiles || batch_.stagedBytes() >= kBatchBytes) {
            Commit();
        }
    }

    // A file of `photo`, inspected, and staged or named.
    void Add(PhotoUndo& photo, const JournalEntry& entry, Inspected inspected) {
        // In a dry run nothing is staged or removed; Remove and Restore are only reported.
        switch (inspected.verdict) {
            case Verdict::AlreadyBack:
                return;
            case Verdict::Changed:
                photo.left = true;
                report_.Message(ChangedSince(entry.path));
                return;
            case Verdict::Failed:
                photo.left = photo.failed = true;
                report_.Message(LeftAsItIs(entry.path, std::move(inspected.reason)));
                return;
            case Verdict::Remove:
                if (options_.dryRun) {
                    report_.Message(
                        {Translatable("PhotoUndo", "\"%1\": the apply made it; would be removed"),
                         {UserText::Verbatim(entry.path)}});
                } else {
                    photo.removals.push_back(std::move(inspected.file));
                }
                return;
            case Verdict::Restore:
                if (options_.dryRun) {
                    report_.Message(
                        {Translatable("PhotoUndo", "\"%1\": would get its old bytes back"),
                         {UserText::Verbatim(entry.path)}});
                    return;
                }
                try {
                    // A failed Stage leaves this photo's files already staged in the batch, so
                    // they still commit.
                    batch_.Stage(std::move(inspected.file), inspected.old);
                    // The new file's place is the last one after the push.
                    photo.staged.push_back(batch_.size() - 1);
                } catch (const PresetError& error) {
                    photo.left = photo.failed = true;
                    report_.Message(TextWithReason(error));
                }
                return;
        }
    }

    // Commits what is staged and tells each photo's outcome.
    void Commit() {
        // All staged restores are committed before any created sidecar is removed.
        const std::vector<ReplacementBatch::Result> results = batch_.Commit();
        for (PhotoUndo& photo : pending_) {
            for (const std::size_t i : photo.staged) {
                if (results[i].error) {
                    photo.left = photo.failed = true;
                    report_.Message(Described(results[i].error));
                }
            }
            for (const auto& removal : photo.removals) {
                if (const std::exception_ptr error = RemoveCreated(*removal)) {
                    photo.left = photo.failed = true;
                    report_.Message(Described(error));
                }
            }
            // A photo counts as restored when none of its files was left, including one whose
            // files were all already back; one Changed file puts it under left.
            ++(photo.left ? summary_.left : summary_.restored);
            // Only failed is sticky here, not left, so Changed files alone do not keep the run.
            failed_ = failed_ || photo.failed;
            report_.Done(++done_, total_);
        }
        pending_.clear();
    }

    // Staged restores are dropped uncommitted; pending photos then appear in neither count.
    void RollBack() {
        batch_.RollBack();
        pending_.clear();
    }

    UndoSummary& summary() { return summary_; }
    bool failed() const { return failed_; }

  private:
    const UndoOptions& options_;
    UndoReport& report_;
    std::size_t total_;
    ReplacementBatch batch_;
    std::vector<PhotoUndo> pending_;
    UndoSummary summary_;
    std::size_t done_ = 0;
    bool failed_ = false;
};

// Counts runs of consecutive entries for one photo, the grouping start uses, so done_ can reach
// this total: photos a, a, b, a count 3.
std::size_t CountPhotos(const std::vector<JournalEntry>& entries) {
    std::size_t photos = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        photos += i == 0 || entries[i].photo != entries[i - 1].photo ? 1 : 0;
    }
    return photos;
}

}  // namespace

// The id of the first run ListRuns gives; PresetError when there is none.
std::string NewestRunId() {
    const std::vector<RunInfo> runs = ListRuns();
    if (runs.empty()) {
        throw PresetError(Translatable("PhotoError", "No apply to take back"));
    }
    return runs.front().id;
}

UndoSummary UndoApply(const std::string& id, const UndoOptions& options, UndoReport& report) {
    // Every part is read whole and checked before any photo is written; then each is taken
    // back in turn, so memory holds one part's entries, whatever the run's size.
    const std::vector<std::string> parts = RunParts(id);
    // This pass reads each part only to count photos for progress; entries are read again below.
    std::size_t total = 0;
    for (const std::string& part : parts) {
        total += CountPhotos(ReadPart(part));
    }
    // One Undo spans all parts, so a batch may hold photos from several parts.
    Undo undo(options, report, total);
    undo.summary().photos = total;
    for (const std::string& part : parts) {
        const std::vector<JournalEntry> entries = ReadPart(part);
        // Each photo's files are read and checked on threads of their own, a few photos ahead
        // of the one being staged here, in order.
        std::deque<std::pair<std::size_t, std::future<std::vector<Inspected>>>> ahead;
        std::size_t next = 0;
        // entries is captured by reference; the loop below drains every future before entries goes
        // out of scope.
        const auto start = [&] {
            const std::size_t first = next;
            while (next < entries.size() && entries[next].photo == entries[first].photo) {
                ++next;
            }
            ahead.emplace_back(first, std::async(std::launch::async, [&entries, first, end = next] {
                                   std::vector<Inspected> files;
                                   for (std::size_t i = first; i < end; ++i) {
                                       files.push_back(Inspect(entries[i]));
                                   }
                                   return files;
                               }));
        };
        while (next < entries.size() || !ahead.empty()) {
            while (next < entries.size() && ahead.size() < kInspectedAhead) {
                start();
            }
            if (report.Stopping()) {
                // Destroying futures from std::async waits for their threads, so no inspection
                // outlives this. Earlier commits stay done, only the current batch is rolled back,
                // and the run is kept.
                ahead.clear();
                undo.RollBack();
                undo.summary().stopped = true;
                return undo.summary();
            }
            const std::size_t first = ahead.front().first;
            // get waits for this photo; photos are taken in journal order whichever finishes
            // first.
            std::vector<Inspected> files = ahead.front().second.get();
            ahead.pop_front();
            PhotoUndo photo;
            photo.photo = entries[first].photo;
            for (std::size_t i = 0; i < files.size(); ++i) {
                undo.Add(photo, entries[first + i], std::move(files[i]));
            }
            undo.Take(std::move(photo));
        }
    }
    // Commits the last, partial batch and tells its photos' outcomes.
    undo.Commit();
    // The journal is kept on a dry run or any mendable failure; Changed files alone do not keep
    // it.
    if (!options.dryRun && !undo.failed()) {
        RemoveRun(id);
        undo.summary().removed = true;
    }
    return undo.summary();
}

// The left line appears only when left is above zero; Counted picks the form, so restored 1 gives
// "1 photo is as it was before that apply".
std::vector<UserText> UndoSummaryLines(const UndoSummary& summary, bool dryRun) {
    std::vector<UserText> lines{UserText::Counted(
        dryRun ? TranslatableCount("PhotoUndo", "%n photos would be as they were before that apply",
                                   "%n photo would be as it was before that apply")
               : TranslatableCount("PhotoUndo", "%n photos are as they were before that apply",
                                   "%n photo is as it was before that apply"),
        static_cast<long long>(summary.restored))};
    if (summary.left > 0) {
        lines.push_back(UserText::Counted(
            TranslatableCount("PhotoUndo", "%n photos were left as they are, each named above",
                              "%n photo was left as it is, named above"),
            static_cast<long long>(summary.left)));
    }
    return lines;
}

}  // namespace quorvane::photo
