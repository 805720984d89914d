#include "photo_apply.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

#include <unistd.h>

#include "apply_journal.h"
#include "background_release.h"
#include "camera_check.h"
#include "file_closer.h"
#include "photo_kind.h"
#include "photo_metadata.h"
#include "preset_error.h"
#include "raw_sidecar.h"
#include "replacement_batch.h"
#include "safe_file.h"
#include "shared_bytes.h"
#include "worker_pool.h"

namespace quorvane::photo {
namespace {

// A batch is committed once it holds this many new bytes or files: enough for one flush to
// serve hundreds of photos, small enough that memory and open files stay bounded.
constexpr std::size_t kBatchBytes = std::size_t{256} << 20;
constexpr std::size_t kBatchFiles = 256;
// Photos being read and rewritten ahead of the one being staged, per worker.
constexpr std::size_t kAheadPerWorker = 2;

// One file apply is about to write: its new bytes, and its old ones until a worker has them
// (or, for a photo outside a dry run, a descriptor the worker reads them through). Outside a
// dry run it stays locked from its read until its replacement, so no other program's change in
// between is lost.
struct FileChange {
    std::string target;
    std::unique_ptr<FileReplacement> file;  // none on a dry run
    std::string before;
    FileCloser reader;
    std::uint64_t size = 0;
    PhotoBytes after;
    bool sidecar = false;
    bool unchanged = false;  // the worker found nothing to change: not written
};

// A photo read here and rewritten in memory by a worker, ready to be staged.
struct PreparedPhoto {
    std::vector<FileChange> changes;
    std::vector<UserText> warnings;
    std::vector<FileChanges> description;  // dry run only
    std::vector<JournalEntry> journal;     // what undo needs of each change
    UserText error;                        // set when the photo is left as it was
    bool unchanged = false;                // it holds what was asked already: nothing staged
    bool sidecars = false;                 // its values go into its sidecars
};

// ""<file>": <reason>; left as it is": a photo that was not written.
UserText LeftAsItIs(const std::string& file, UserText reason) {
    //: %2 is a message of the photo library, in English.
    return {Translatable("PhotoError", "\"%1\": %2; left as it is"),
            {UserText::Verbatim(file), std::move(reason)}};
}

// The worker looks at what is read here (input_limits) before it parses it.
FileChange ReadTarget(const std::string& target, bool dryRun, bool exists) {
    FileChange change;
    change.target = target;
    if (dryRun) {
        if (!exists) {
            RefuseDanglingLink(target);
        }
        change.before = exists ? ReadPhotoBytes(target) : std::string();
    } else {
        change.file =
            std::make_unique<FileReplacement>(target, FileReplacement::Accept::RegularFileOnly);
        change.before = change.file->ReadAll(kPhotoFileLimit);
    }
    return change;
}

// The photo itself, locked, its bytes left for the worker to read through `opened`'s
// descriptor, once that is known to be the file locked.
FileChange LockPhoto(const std::string& photo, OpenedPhoto& opened) {
    FileChange change;
    change.target = photo;
    change.file =
        std::make_unique<FileReplacement>(photo, FileReplacement::Accept::RegularFileOnly);
    if (!change.file->Holds(opened.file.get())) {
        throw FileChangedError(photo);  // another file took its name since it was opened
    }
    if (opened.size > kPhotoFileLimit) {
        throw FileOpenError(photo, kTooLargeReason);
    }
    change.reader = std::move(opened.file);
    change.size = opened.size;
    return change;
}

// The kinds whose own metadata a sidecar's job reads (our own parsers read them): a new
// sidecar starts from it, and keep-existing keeps its values.
bool SidecarReadsPhoto(PhotoKind kind) {
    return kind == PhotoKind::Jpeg || kind == PhotoKind::Tiff || kind == PhotoKind::TiffRaw;
}

// Every file of `photo` read and locked; `missing` is the errno its stat gave, or 0. Only a
// sidecar may be new.
void ReadPhotoFiles(const std::string& photo, int missing, const ApplyOptions& options,
                    PreparedPhoto& prepared) {
    if (missing != 0) {
        throw FileOpenError(photo, ReasonFromErrno(missing));
    }
    OpenedPhoto opened = OpenPhotoFile(photo);
    if (options.sidecar || IsRawPhotoName(photo) || GetsSidecar(opened.kind)) {
        prepared.sidecars = true;
        for (const SidecarPath& sidecar : SidecarsFor(photo)) {
            prepared.changes.push_back(ReadTarget(sidecar.path, options.dryRun, sidecar.exists));
            FileChange& change = prepared.changes.back();
            change.sidecar = true;
            if (SidecarReadsPhoto(opened.kind) && (options.keepExisting || !sidecar.exists) &&
                opened.size <= kPhotoFileLimit) {
                change.reader = FileCloser(::dup(opened.file.get()));
                change.size = change.reader ? opened.size : 0;
            }
        }
        opened.file = FileCloser();
    } else if (options.dryRun) {
        opened.file = FileCloser();
        prepared.changes.push_back(ReadTarget(photo, true, true));
    } else {
        prepared.changes.push_back(LockPhoto(photo, opened));
    }
}

FileChanges DescribeChange(const std::string& target, const PresetRecord& before,
                           const PresetRecord& after, const PresetRecord& record) {
    FileChanges described{target, {}};
    for (const FieldInfo& info : kFieldTable) {
        if (!record.Get(info.field).empty() && before.Get(info.field) != after.Get(info.field)) {
            described.values.push_back(
                {info.field, CameraValueOf(before, info.field), CameraValueOf(after, info.field)});
        }
    }
    return described;
}

// What one file's job came to: its new bytes, or the photo's error.
void TakeOutcome(const std::string& photo, FileChange& change, WorkerOutcome outcome,
                 const PresetRecord& record, bool dryRun, PreparedPhoto& prepared) {
    if (!outcome.result) {
        prepared.error = LeftAsItIs(
            change.target, WithLibraryMessages(std::move(outcome.ended), outcome.libraryMessages));
        return;
    }
    WorkerResult& result = *outcome.result;
    change.unchanged = result.failure == JobFailure::None && result.unchanged;
    switch (result.failure) {
        case JobFailure::None:
            break;
        case JobFailure::Error:
            prepared.error = TextWithReason(
                std::move(result.text),
                WithLibraryMessages(std::move(result.reason), outcome.libraryMessages));
            return;
        case JobFailure::OutOfMemory:
            prepared.error = LeftAsItIs(
                change.target, WithLibraryMessages(OutOfMemoryReason(), outcome.libraryMessages));
            return;
        case JobFailure::Other:
            prepared.error = LeftAsItIs(
                photo, WithLibraryMessages(std::move(result.text), outcome.libraryMessages));
            return;
    }
    change.after = std::move(result.bytes);
    for (UserText& field : result.cutInIim) {
        //: %1 is a photo, %2 a field's name and its limit, "Caption (2000 bytes at most)".
        //: Name it as "the field %2", so that the rest of the sentence agrees with "field"
        //: whatever the field's name is.
        prepared.warnings.push_back(
            {Translatable("PhotoWarning",
                          "%1: %2 is longer than IIM allows; cut short in IIM, kept whole in XMP"),
             {UserText::Verbatim(photo), std::move(field)}});
    }
    if (dryRun) {
        prepared.description.push_back(
            DescribeChange(change.target, result.before, result.after, record));
    }
}

// What undo needs to give each of the photo's files its old bytes back, made here on the
// preparing thread, off the staging path.
void RecordForUndo(const std::string& photo, PreparedPhoto& prepared) {
    try {
        for (const FileChange& change : prepared.changes) {
            prepared.journal.push_back(
                RecordReplacement(photo, *change.file, change.after.contents()));
        }
    } catch (const PresetError& error) {
        prepared.error = LeftAsItIs(photo, TextWithReason(error));
    }
}

unsigned WorkerCount(const ApplyOptions& options) {
    if (options.workers != 0) {
        return options.workers;
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

// Each staged file holds two descriptors until its batch is committed, and two batches are open
// at once (one committing, one staging): the soft limit is raised towards the hard one for that.
std::size_t BatchFileLimit() {
    constexpr rlim_t kReserve = 128;  // for the photos being read and whatever else is open
    constexpr rlim_t kWanted = kReserve + 2 * 2 * kBatchFiles;
    struct rlimit files {};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) {
        return 1;
    }
    if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < kWanted) {
        struct rlimit raised = files;
        raised.rlim_cur =
            files.rlim_max == RLIM_INFINITY ? kWanted : std::min(kWanted, files.rlim_max);
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            files = raised;
        }
    }
    if (files.rlim_cur == RLIM_INFINITY || files.rlim_cur >= kWanted) {
        return kBatchFiles;
    }
    const auto room = static_cast<std::size_t>(files.rlim_cur);
    return std::max<std::size_t>(room > kReserve ? (room - kReserve) / 4 : 1, 1);
}

// Reads photos here and hands their bytes to the worker processes ahead of the one being
// staged, and takes them back in order.
class Workers {
  public:
    Workers(const std::vector<std::string>& photos, const PresetRecord& record,
            const ApplyOptions& options)
        : photos_(photos),
          record_(record),
          options_(options),
          pool_(WorkerCount(options)),
          ahead_(WorkerCount(options) * kAheadPerWorker) {
        FindSameFiles();
    }

    // The next photo in order; nothing once `stopping` says so while it waits.
    // The next photo in order, with its undo record made on a thread of its own, a few photos
    // ahead; nothing once `stopping` says so while it waits.
    std::optional<PreparedPhoto> Next(const std::function<bool()>& stopping) {
        while (recording_.size() < kRecordingAhead && rewritten_ < photos_.size()) {
            std::optional<PreparedPhoto> prepared = NextRewritten(stopping);
            if (!prepared) {
                return std::nullopt;
            }
            recording_.push_back(std::async(
                std::launch::async,
                [this, &photo = photos_[rewritten_++], rewritten = std::move(*prepared)]() mutable {
                    return Recorded(photo, std::move(rewritten));
                }));
        }
        PreparedPhoto prepared = recording_.front().get();
        recording_.pop_front();
        return prepared;
    }

  private:
    static constexpr std::size_t kRecordingAhead = 4;

    PreparedPhoto Recorded(const std::string& photo, PreparedPhoto prepared) const {
        LetGoOfUnchanged(prepared);
        if (!options_.dryRun && prepared.error.empty()) {
            RecordForUndo(photo, prepared);
        }
        if (!prepared.error.empty()) {
            prepared.changes.clear();  // unlocked, nothing staged
        }
        return prepared;
    }

    // A file that would not change is unlocked and not written; a photo none of whose files
    // would is left as it was.
    static void LetGoOfUnchanged(PreparedPhoto& prepared) {
        if (!prepared.error.empty() || prepared.changes.empty()) {
            return;
        }
        std::erase_if(prepared.changes, [](const FileChange& change) { return change.unchanged; });
        prepared.unchanged = prepared.changes.empty();
    }

    std::optional<PreparedPhoto> NextRewritten(const std::function<bool()>& stopping) {
        while (started_ < photos_.size() && running_.size() < ahead_) {
            Start(started_++);
        }
        Running& front = running_.front();
        for (std::size_t i = 0; i < front.tickets.size(); ++i) {
            std::optional<WorkerOutcome> outcome = pool_.Wait(front.tickets[i], stopping);
            if (!outcome) {
                return std::nullopt;
            }
            if (front.prepared.error.empty()) {
                TakeOutcome(photos_[front.index], front.prepared.changes[i], std::move(*outcome),
                            record_, options_.dryRun, front.prepared);
            }
        }
        PreparedPhoto prepared = std::move(front.prepared);
        running_.pop_front();
        return prepared;
    }

    struct Running {
        std::size_t index;
        PreparedPhoto prepared;
        std::vector<std::size_t> tickets;  // one for each of its changes
    };

    // Each photo's one stat: whether it is there, and which photo given before names the same
    // file (a glob and a name that overlap), so that file is written once, not refused as
    // locked by this very run.
    void FindSameFiles() {
        std::map<std::pair<dev_t, ino_t>, std::size_t> seen;
        firstNaming_.resize(photos_.size());
        missing_.resize(photos_.size());
        for (std::size_t i = 0; i < photos_.size(); ++i) {
            struct stat st {};
            if (::stat(photos_[i].c_str(), &st) == 0) {
                firstNaming_[i] = seen.try_emplace({st.st_dev, st.st_ino}, i).first->second;
            } else {
                firstNaming_[i] = i;
                missing_[i] = errno;
            }
        }
    }

    void Start(std::size_t index) {
        Running running{index, {}, {}};
        if (firstNaming_[index] != index) {
            running.prepared.warnings.push_back(
                {Translatable("PhotoWarning",
                              "\"%1\" is the same file as \"%2\", given before it; taken once"),
                 {UserText::Verbatim(photos_[index]),
                  UserText::Verbatim(photos_[firstNaming_[index]])}});
            running.prepared.unchanged = true;  // written under its first name
            running_.push_back(std::move(running));
            return;
        }
        try {
            ReadPhotoFiles(photos_[index], missing_[index], options_, running.prepared);
        } catch (const PresetError& error) {
            running.prepared.error = TextWithReason(error);
            running.prepared.changes.clear();
        } catch (const std::bad_alloc&) {
            running.prepared.error = {
                Translatable("PhotoError", "\"%1\": Out of memory; left as it is"),
                {UserText::Verbatim(photos_[index])}};
            running.prepared.changes.clear();
        }
        for (FileChange& change : running.prepared.changes) {
            WorkerJob job;
            job.kind = change.sidecar ? JobKind::WriteSidecar : JobKind::WritePhoto;
            job.path = change.target;
            job.record = record_;
            job.bytes = std::move(change.before);
            job.file = std::move(change.reader);
            job.fileSize = change.size;
            job.describe = options_.dryRun;
            job.keepExisting = options_.keepExisting;
            if (change.sidecar && job.file) {
                job.photoPath = photos_[index];
            }
            running.tickets.push_back(pool_.Submit(std::move(job)));
        }
        running_.push_back(std::move(running));
    }

    const std::vector<std::string>& photos_;
    const PresetRecord& record_;
    const ApplyOptions& options_;
    WorkerPool pool_;
    std::size_t ahead_;
    std::vector<std::size_t> firstNaming_;
    std::vector<int> missing_;
    std::size_t started_ = 0;
    std::deque<Running> running_;
    std::size_t rewritten_ = 0;
    // Last, so that every record being made is waited for before the rest goes.
    std::deque<std::future<PreparedPhoto>> recording_;
};

// Prepares photos through Workers on a thread of its own (each opened, locked and rewritten by
// a worker), in order and a few ahead, so that staging them here never waits for that.
// Whatever it throws is thrown again by Next.
class Feed {
  public:
    Feed(Workers& workers, std::size_t count)
        : workers_(workers), count_(count), thread_([this] { Serve(); }) {}
    ~Feed() { Stop(); }
    Feed(const Feed&) = delete;
    Feed& operator=(const Feed&) = delete;

    // The next photo in order; nothing once `report` asks the run to stop while it waits.
    std::optional<PreparedPhoto> Next(ApplyReport& report) {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            if (!ready_.empty()) {
                PreparedPhoto prepared = std::move(ready_.front());
                ready_.pop_front();
                changed_.notify_all();
                return prepared;
            }
            if (failed_) {
                std::rethrow_exception(std::exchange(failed_, nullptr));
            }
            if (ended_ || report.Stopping()) {
                return std::nullopt;
            }
            changed_.wait_for(lock, kStopCheck);
        }
    }

    // Ends the thread; the photos it prepared and nobody took are let go, unwritten.
    void Stop() {
        stopping_ = true;
        changed_.notify_all();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

  private:
    static constexpr auto kStopCheck = std::chrono::milliseconds(100);
    static constexpr std::size_t kReady = 8;

    void Serve() noexcept {
        try {
            for (std::size_t i = 0; i < count_; ++i) {
                {
                    std::unique_lock<std::mutex> lock(mutex_);
                    changed_.wait(lock, [this] { return stopping_ || ready_.size() < kReady; });
                }
                std::optional<PreparedPhoto> prepared =
                    stopping_ ? std::nullopt : workers_.Next([this] { return stopping_.load(); });
                if (!prepared) {
                    break;
                }
                const std::lock_guard<std::mutex> lock(mutex_);
                ready_.push_back(std::move(*prepared));
                changed_.notify_all();
            }
        } catch (...) {
            const std::lock_guard<std::mutex> lock(mutex_);
            failed_ = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        ended_ = true;
        changed_.notify_all();
    }

    Workers& workers_;
    const std::size_t count_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<PreparedPhoto> ready_;
    std::exception_ptr failed_;
    bool ended_ = false;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;  // last, so that it starts once the rest is there
};

// A photo staged in the open batch, with what is to be said about it once it is committed.
struct StagedPhoto {
    std::size_t index;
    std::size_t firstFile;  // its files' place in the batch
    std::size_t fileCount;
    std::vector<UserText> warnings;
    std::vector<std::string> targets;
    UserText error;          // left as it was before staging
    bool unchanged = false;  // it held what was asked: nothing to write
    bool sidecars = false;
};

void Count(ApplySummary& summary, bool whole, bool unchanged, bool sidecars) {
    if (!whole) {
        ++summary.failed;
    } else if (unchanged) {
        ++summary.unchanged;
    } else {
        ++summary.written;
        ++(sidecars ? summary.sidecars : summary.inPlace);
    }
}

// What is to be said of each photo of a batch once it is committed, in photo order, so each
// photo's lines stay together.
class Reporter {
  public:
    Reporter(const std::vector<std::string>& photos, ApplyReport& report)
        : photos_(photos), report_(report) {}

    void Committed(const std::vector<StagedPhoto>& photos,
                   const std::vector<ReplacementBatch::Result>& results) {
        for (const StagedPhoto& staged : photos) {
            for (const UserText& warning : staged.warnings) {
                report_.Message(staged.index, warning);
            }
            bool whole = staged.error.empty();
            if (!whole) {
                report_.Message(staged.index, staged.error);
            }
            for (std::size_t i = 0; i < staged.fileCount; ++i) {
                const ReplacementBatch::Result& result = results[staged.firstFile + i];
                if (result.error) {
                    whole = false;
                    report_.Message(staged.index, DescribeStored(result.error));
                } else {
                    TellWarnings(staged.index, staged.targets[i], result.outcome);
                }
            }
            if (whole && staged.fileCount == 2) {
                report_.Message(
                    staged.index,
                    {Translatable("PhotoWarning",
                                  "\"%1\" has two sidecars, \"%2\" and \"%3\"; both were updated"),
                     {UserText::Verbatim(photos_[staged.index]),
                      UserText::Verbatim(staged.targets[0]),
                      UserText::Verbatim(staged.targets[1])}});
            }
            Count(summary_, whole, staged.unchanged, staged.sidecars);
            report_.Done(staged.index, whole);
        }
    }

    // A batch dropped whole: only the photos that had failed before staging are told.
    void RolledBack(const std::vector<StagedPhoto>& photos) {
        for (const StagedPhoto& staged : photos) {
            if (!staged.error.empty()) {
                report_.Message(staged.index, staged.error);
                ++summary_.failed;
                report_.Done(staged.index, false);
            }
        }
    }

    ApplySummary& summary() { return summary_; }

  private:
    // A list or label the medium cannot keep is lost on every photo alike: it is said once.
    void TellWarnings(std::size_t index, const std::string& target, ReplaceOutcome outcome) {
        if (outcome.accessListDropped || outcome.labelDropped) {
            const bool first = !attributesToldOnce_;
            outcome.accessListDropped = outcome.accessListDropped && first;
            outcome.labelDropped = outcome.labelDropped && first;
            attributesToldOnce_ = true;
        }
        for (const UserText& warning : ReplacementWarnings(target, outcome)) {
            report_.Message(index, warning);
        }
    }

    static UserText DescribeStored(const std::exception_ptr& stored) {
        try {
            std::rethrow_exception(stored);
        } catch (const PresetError& error) {
            return TextWithReason(error);
        }
    }

    const std::vector<std::string>& photos_;
    ApplyReport& report_;
    ApplySummary summary_;
    bool attributesToldOnce_ = false;
};

// A full batch is committed on a thread of its own while the next one is staged, so that the
// disk writes one batch while the workers rewrite the next; it is waited for, and its photos
// told, before the next one is handed over.
class Run {
  public:
    Run(const std::vector<std::string>& photos, const ApplyOptions& options, ApplyReport& report)
        : reporter_(photos, report), batchFiles_(BatchFileLimit()), keepTime_(options.keepTime) {}
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    void Take(std::size_t index, PreparedPhoto prepared) {
        StagedPhoto staged{index,
                           0,
                           0,
                           std::move(prepared.warnings),
                           {},
                           std::move(prepared.error),
                           prepared.unchanged,
                           prepared.sidecars};
        for (const FileChange& change : prepared.changes) {
            staged.targets.push_back(change.target);
        }
        if (staged.error.empty() && !StageFiles(staged, prepared.changes, false)) {
            // The medium is full: committing what is staged frees the old files it replaces.
            MakeRoom();
            StageFiles(staged, prepared.changes, true);
        }
        if (staged.error.empty()) {
            journal_.Add(std::move(prepared.journal));
        }
        for (FileChange& change : prepared.changes) {
            release_.Release(std::move(change.after));
        }
        stagingPhotos_.push_back(std::move(staged));
        if (staging_->stagedBytes() >= kBatchBytes || staging_->size() >= batchFiles_) {
            HandOver();
        }
    }

    // Commits what is staged and waits for every batch.
    void Finish() {
        FinishCommitting();
        journal_.StageInto(*staging_);
        reporter_.Committed(stagingPhotos_, staging_->Commit());
        stagingPhotos_.clear();
        FinishJournal();
    }

    // Drops what is being staged; a batch already committing is finished.
    void RollBack() {
        staging_->RollBack();
        FinishCommitting();
        reporter_.RolledBack(stagingPhotos_);
        stagingPhotos_.clear();
        FinishJournal();
    }

    ApplySummary& summary() { return reporter_.summary(); }

  private:
    // Stages every file of a photo, or none: false when the medium had no room and `lastTry` is
    // not set, with the files given back to `changes` to be staged again.
    bool StageFiles(StagedPhoto& staged, std::vector<FileChange>& changes, bool lastTry) {
        staged.firstFile = staging_->size();
        for (FileChange& change : changes) {
            try {
                if (keepTime_) {
                    change.file->KeepModificationTime();
                }
                staging_->Stage(std::move(change.file), change.after.contents());
                ++staged.fileCount;
            } catch (const MediumFullError& error) {
                GiveBack(staged, changes);
                if (!lastTry) {
                    return false;
                }
                staged.error = TextWithReason(error);
                return true;
            } catch (const PresetError& error) {
                staged.error = TextWithReason(error);
                staging_->DropFrom(staged.firstFile);  // a photo's files are written all or none
                staged.fileCount = 0;
                return true;
            }
        }
        return true;
    }

    void GiveBack(StagedPhoto& staged, std::vector<FileChange>& changes) {
        std::vector<std::unique_ptr<FileReplacement>> files =
            staging_->TakeBackFrom(staged.firstFile);
        for (std::size_t i = 0; i < files.size(); ++i) {
            changes[i].file = std::move(files[i]);
        }
        staged.fileCount = 0;
    }

    // Finishes the batch being committed and commits the one being staged, here and now.
    void MakeRoom() {
        FinishCommitting();
        journal_.StageInto(*staging_);
        reporter_.Committed(stagingPhotos_, staging_->Commit());
        stagingPhotos_.clear();
    }

    void HandOver() {
        FinishCommitting();
        journal_.StageInto(*staging_);
        committing_ = std::move(staging_);
        committingPhotos_ = std::move(stagingPhotos_);
        staging_ = std::make_unique<ReplacementBatch>();
        stagingPhotos_.clear();
        ReplacementBatch* batch = committing_.get();
        // Commit reports each file's failure in its results; only running out of memory could
        // throw, and the future hands that back to this thread.
        results_ = std::async(std::launch::async, [batch] { return batch->Commit(); });
    }

    void FinishCommitting() {
        if (!committing_) {
            return;
        }
        const std::vector<ReplacementBatch::Result> results = results_.get();
        committing_.reset();
        reporter_.Committed(committingPhotos_, results);
        committingPhotos_.clear();
    }

    void FinishJournal() {
        journal_.Finish(summary().written);
        summary().undoId = journal_.id();
    }

    Reporter reporter_;
    ApplyJournal journal_;
    BackgroundRelease release_;
    std::size_t batchFiles_;
    bool keepTime_;
    std::unique_ptr<ReplacementBatch> staging_ = std::make_unique<ReplacementBatch>();
    std::vector<StagedPhoto> stagingPhotos_;
    std::unique_ptr<ReplacementBatch> committing_;
    std::vector<StagedPhoto> committingPhotos_;
    // Declared last, so that it is waited for before the batch it commits is destroyed.
    std::future<std::vector<ReplacementBatch::Result>> results_;
};

ApplySummary DescribePhotos(const std::vector<std::string>& photos, Workers& workers,
                            ApplyReport& report) {
    ApplySummary summary;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        const std::optional<PreparedPhoto> next =
            report.Stopping() ? std::nullopt
                              : workers.Next([&report] { return report.Stopping(); });
        if (!next) {
            summary.stopped = true;
            break;
        }
        const PreparedPhoto& prepared = *next;
        for (const UserText& warning : prepared.warnings) {
            report.Message(i, warning);
        }
        if (!prepared.error.empty()) {
            report.Message(i, prepared.error);
        } else {
            report.Description(i, prepared.description);
        }
        Count(summary, prepared.error.empty(), prepared.unchanged, prepared.sidecars);
        report.Done(i, prepared.error.empty());
    }
    return summary;
}

}  // namespace

UserText SummaryLine(const ApplySummary& summary, std::size_t total, bool dryRun) {
    const std::size_t left = total - summary.written;
    std::vector<UserText> counts{UserText::Verbatim(std::to_string(summary.inPlace)),
                                 UserText::Verbatim(std::to_string(summary.sidecars)),
                                 UserText::Verbatim(std::to_string(left))};
    const auto count = static_cast<long long>(total);
    if (dryRun) {
        //: A dry run's last line: %n photos given, %1, %2 and %3 how many of them.
        return UserText::Counted(
            TranslatableCount("PhotoSummary",
                              "Dry run, %n photos. Would be written in place: %1. Would get "
                              "sidecars: %2. Would be left as they are: %3.",
                              "Dry run, %n photo. Would be written in place: %1. Would get a "
                              "sidecar: %2. Would be left as it is: %3."),
            count, std::move(counts));
    }
    //: A run's last line: %n photos given, %1, %2 and %3 how many of them.
    return UserText::Counted(
        TranslatableCount("PhotoSummary",
                          "%n photos. Written in place: %1. Sidecars written: %2. Left as they "
                          "were: %3.",
                          "%n photo. Written in place: %1. Sidecar written: %2. Left as it was: "
                          "%3."),
        count, std::move(counts));
}

ApplySummary ApplyPresetToPhotos(const PresetRecord& record, const std::vector<std::string>& photos,
                                 const ApplyOptions& options, ApplyReport& report) {
    Workers workers(photos, record, options);
    if (options.dryRun) {
        return DescribePhotos(photos, workers, report);
    }
    Run run(photos, options, report);
    Feed feed(workers, photos.size());
    for (std::size_t i = 0; i < photos.size(); ++i) {
        // Asked between photos, and while one is awaited from its worker.
        std::optional<PreparedPhoto> prepared =
            report.Stopping() ? std::nullopt : feed.Next(report);
        if (!prepared) {
            feed.Stop();
            run.RollBack();
            run.summary().stopped = true;
            return run.summary();
        }
        run.Take(i, std::move(*prepared));
    }
    run.Finish();
    return run.summary();
}

}  // namespace quorvane::photo
