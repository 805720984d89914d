#include "photo_apply.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <new>
#include <thread>

#include "camera_check.h"
#include "input_limits.h"
#include "photo_metadata.h"
#include "preset_error.h"
#include "raw_sidecar.h"
#include "replacement_batch.h"
#include "safe_file.h"

namespace quorvane::photo {
namespace {

// A batch is committed once it holds this many new bytes or files: enough for one flush to
// serve hundreds of photos, small enough that memory and open files stay bounded.
constexpr std::size_t kBatchBytes = std::size_t{64} << 20;
constexpr std::size_t kBatchFiles = 256;
// Photos being read and rewritten ahead of the one being staged, per worker.
constexpr std::size_t kAheadPerWorker = 2;

// One file apply is about to write: its new bytes and what it held before. Outside a dry run
// it stays locked from its read until its replacement, so no other program's change in
// between is lost.
struct FileChange {
    std::string target;
    std::unique_ptr<FileReplacement> file;  // none on a dry run
    std::string before;
    std::string after;
};

// A photo read and rewritten in memory by a worker, ready to be staged.
struct PreparedPhoto {
    std::vector<FileChange> changes;
    std::vector<UserText> warnings;
    std::vector<FileChanges> description;  // dry run only
    UserText error;                        // set when the photo is left as it was
};

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

void RequireExisting(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
}

FileChange ReadTarget(const std::string& target, bool dryRun) {
    FileChange change;
    change.target = target;
    if (dryRun) {
        change.before = Exists(target) ? ReadPhotoBytes(target) : std::string();
    } else {
        change.file =
            std::make_unique<FileReplacement>(target, FileReplacement::Accept::RegularFileOnly);
        change.before = change.file->ReadAll(kPhotoFileLimit);
    }
    if (!change.before.empty()) {  // a new sidecar is empty
        RequireReadablePhoto(change.before, target);
    }
    return change;
}

void ChangeSidecars(const std::string& photo, const PresetRecord& record, bool dryRun,
                    PreparedPhoto& prepared) {
    RequireExisting(photo);
    for (const std::string& sidecar : SidecarPathsFor(photo)) {
        FileChange change = ReadTarget(sidecar, dryRun);
        change.after = WriteFieldsIntoSidecar(change.before, record, sidecar);
        prepared.changes.push_back(std::move(change));
    }
}

void ChangePhoto(const std::string& photo, const PresetRecord& record, bool dryRun,
                 PreparedPhoto& prepared) {
    RequireExisting(photo);  // only a sidecar may be new
    FileChange change = ReadTarget(photo, dryRun);
    std::vector<UserText> cutInIim;
    change.after = WriteFieldsIntoPhoto(change.before, record, photo, cutInIim);
    for (UserText& field : cutInIim) {
        //: %1 is a photo, %2 a field and its limit, "Caption (2000 bytes at most)".
        prepared.warnings.push_back(
            {Translatable("PhotoWarning",
                          "%1: %2 is longer than IIM allows; cut short in IIM, kept whole in XMP"),
             {UserText::Verbatim(photo), std::move(field)}});
    }
    prepared.changes.push_back(std::move(change));
}

FileChanges DescribeChange(const FileChange& change, const PresetRecord& record) {
    const PresetRecord before =
        change.before.empty() ? PresetRecord{} : ReadPhotoFields(change.before, change.target);
    const PresetRecord after = ReadPhotoFields(change.after, change.target);
    FileChanges described{change.target, {}};
    for (const FieldInfo& info : kFieldTable) {
        if (!record.Get(info.field).empty() && before.Get(info.field) != after.Get(info.field)) {
            described.values.push_back(
                {info.field, CameraValueOf(before, info.field), CameraValueOf(after, info.field)});
        }
    }
    return described;
}

// Runs on a worker: whatever goes wrong becomes the photo's error, never an exception that
// would cross the thread's edge.
PreparedPhoto Prepare(const std::string& photo, const PresetRecord& record,
                      const ApplyOptions& options) noexcept {
    PreparedPhoto prepared;
    try {
        const PhotoKind kind = RequirePhotoFile(photo);
        if (options.sidecar || IsRawPhotoName(photo) || GetsSidecar(kind)) {
            ChangeSidecars(photo, record, options.dryRun, prepared);
        } else {
            ChangePhoto(photo, record, options.dryRun, prepared);
        }
        if (options.dryRun) {
            for (const FileChange& change : prepared.changes) {
                prepared.description.push_back(DescribeChange(change, record));
            }
        }
    } catch (const PresetError& error) {
        prepared.error = TextWithReason(error);
    } catch (const std::bad_alloc&) {
        prepared.error = {Translatable("PhotoError", "\"%1\": Out of memory; left as it is"),
                          {UserText::Verbatim(photo)}};
    } catch (const std::exception& error) {
        //: %2 is a message of the photo library, in English.
        prepared.error = {Translatable("PhotoError", "\"%1\": %2; left as it is"),
                          {UserText::Verbatim(photo), UserText::Verbatim(error.what())}};
    }
    if (!prepared.error.empty()) {
        prepared.changes.clear();  // unlocked, nothing staged
    }
    return prepared;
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

// Hands photos to the workers ahead of the one being staged, and takes them back in order.
class Workers {
  public:
    Workers(const std::vector<std::string>& photos, const PresetRecord& record,
            const ApplyOptions& options)
        : photos_(photos),
          record_(record),
          options_(options),
          ahead_(WorkerCount(options) * kAheadPerWorker),
          firstNaming_(FirstNamingSameFile(photos)) {}

    PreparedPhoto Next() {
        while (started_ < photos_.size() && running_.size() < ahead_) {
            const std::size_t index = started_++;
            if (firstNaming_[index] != index) {
                running_.push_back(SameFileAgain(index));
                continue;
            }
            running_.push_back(std::async(std::launch::async, [this, index] {
                return Prepare(photos_[index], record_, options_);
            }));
        }
        PreparedPhoto prepared = running_.front().get();
        running_.pop_front();
        return prepared;
    }

  private:
    // For each photo, the first one given that names the same file (a glob and a name that
    // overlap): that file is written once, not refused as locked by this very run.
    static std::vector<std::size_t> FirstNamingSameFile(const std::vector<std::string>& photos) {
        std::map<std::pair<dev_t, ino_t>, std::size_t> seen;
        std::vector<std::size_t> first(photos.size());
        for (std::size_t i = 0; i < photos.size(); ++i) {
            struct stat st {};
            first[i] = ::stat(photos[i].c_str(), &st) == 0
                           ? seen.try_emplace({st.st_dev, st.st_ino}, i).first->second
                           : i;
        }
        return first;
    }

    std::future<PreparedPhoto> SameFileAgain(std::size_t index) const {
        PreparedPhoto prepared;
        prepared.warnings.push_back(
            {Translatable("PhotoWarning",
                          "\"%1\" is the same file as \"%2\", given before it; taken once"),
             {UserText::Verbatim(photos_[index]),
              UserText::Verbatim(photos_[firstNaming_[index]])}});
        std::promise<PreparedPhoto> ready;
        ready.set_value(std::move(prepared));
        return ready.get_future();
    }

    const std::vector<std::string>& photos_;
    const PresetRecord& record_;
    const ApplyOptions& options_;
    std::size_t ahead_;
    std::vector<std::size_t> firstNaming_;
    std::size_t started_ = 0;
    std::deque<std::future<PreparedPhoto>> running_;  // waited for when dropped
};

// A photo staged in the open batch, with what is to be said about it once it is committed.
struct StagedPhoto {
    std::size_t index;
    std::size_t firstFile;  // its files' place in the batch
    std::size_t fileCount;
    std::vector<UserText> warnings;
    std::vector<std::string> targets;
    UserText error;  // left as it was before staging
};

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
            ++(whole ? summary_.written : summary_.failed);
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
        StagedPhoto staged{
            index, 0, 0, std::move(prepared.warnings), {}, std::move(prepared.error)};
        for (const FileChange& change : prepared.changes) {
            staged.targets.push_back(change.target);
        }
        if (staged.error.empty() && !StageFiles(staged, prepared.changes, false)) {
            // The medium is full: committing what is staged frees the old files it replaces.
            MakeRoom();
            StageFiles(staged, prepared.changes, true);
        }
        stagingPhotos_.push_back(std::move(staged));
        if (staging_->stagedBytes() >= kBatchBytes || staging_->size() >= batchFiles_) {
            HandOver();
        }
    }

    // Commits what is staged and waits for every batch.
    void Finish() {
        FinishCommitting();
        reporter_.Committed(stagingPhotos_, staging_->Commit());
        stagingPhotos_.clear();
    }

    // Drops what is being staged; a batch already committing is finished.
    void RollBack() {
        staging_->RollBack();
        FinishCommitting();
        reporter_.RolledBack(stagingPhotos_);
        stagingPhotos_.clear();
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
                staging_->Stage(std::move(change.file), change.after);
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
        reporter_.Committed(stagingPhotos_, staging_->Commit());
        stagingPhotos_.clear();
    }

    void HandOver() {
        FinishCommitting();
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

    Reporter reporter_;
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
        if (report.Stopping()) {
            summary.stopped = true;
            break;
        }
        const PreparedPhoto prepared = workers.Next();
        for (const UserText& warning : prepared.warnings) {
            report.Message(i, warning);
        }
        if (!prepared.error.empty()) {
            report.Message(i, prepared.error);
            ++summary.failed;
        } else {
            report.Description(i, prepared.description);
        }
        report.Done(i, prepared.error.empty());
    }
    return summary;
}

}  // namespace

ApplySummary ApplyPresetToPhotos(const PresetRecord& record, const std::vector<std::string>& photos,
                                 const ApplyOptions& options, ApplyReport& report) {
    Workers workers(photos, record, options);
    if (options.dryRun) {
        return DescribePhotos(photos, workers, report);
    }
    Run run(photos, options, report);
    for (std::size_t i = 0; i < photos.size(); ++i) {
        if (report.Stopping()) {
            run.RollBack();
            run.summary().stopped = true;
            return run.summary();
        }
        run.Take(i, workers.Next());
    }
    run.Finish();
    return run.summary();
}

}  // namespace quorvane::photo
