#include "photo_apply.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <future>
#include <memory>
#include <new>
#include <thread>

#include "camera_check.h"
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
    std::vector<std::string> warnings;
    std::vector<FileChanges> description;  // dry run only
    std::string error;                     // set when the photo is left as it was
};

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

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
    FileChange change = ReadTarget(photo, dryRun);
    std::vector<std::string> cutInIim;
    change.after = WriteFieldsIntoPhoto(change.before, record, photo, cutInIim);
    for (const std::string& field : cutInIim) {
        prepared.warnings.push_back(photo + ": " + field +
                                    " is longer than IIM allows; cut short in IIM, kept whole "
                                    "in XMP");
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
        if (options.sidecar || IsRawPhotoName(photo)) {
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
        prepared.error = Quoted(photo) + ": Out of memory; left as it is";
    } catch (const std::exception& error) {
        prepared.error = Quoted(photo) + ": " + error.what() + "; left as it is";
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

// Each staged file holds two descriptors until its batch is committed.
std::size_t BatchFileLimit() {
    struct rlimit files {};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) {
        return kBatchFiles;
    }
    const auto room = static_cast<std::size_t>(files.rlim_cur);
    return std::clamp<std::size_t>(room > 128 ? (room - 128) / 4 : 1, 1, kBatchFiles);
}

// Hands photos to the workers ahead of the one being staged, and takes them back in order.
class Workers {
  public:
    Workers(const std::vector<std::string>& photos, const PresetRecord& record,
            const ApplyOptions& options)
        : photos_(photos),
          record_(record),
          options_(options),
          ahead_(WorkerCount(options) * kAheadPerWorker) {}

    PreparedPhoto Next() {
        while (started_ < photos_.size() && running_.size() < ahead_) {
            const std::string& photo = photos_[started_++];
            running_.push_back(std::async(
                std::launch::async, [this, &photo] { return Prepare(photo, record_, options_); }));
        }
        PreparedPhoto prepared = running_.front().get();
        running_.pop_front();
        return prepared;
    }

  private:
    const std::vector<std::string>& photos_;
    const PresetRecord& record_;
    const ApplyOptions& options_;
    std::size_t ahead_;
    std::size_t started_ = 0;
    std::deque<std::future<PreparedPhoto>> running_;  // waited for when dropped
};

// A photo staged in the open batch, with what is to be said about it once it is committed.
struct StagedPhoto {
    std::size_t index;
    std::size_t firstFile;  // its files' place in the batch
    std::size_t fileCount;
    std::vector<std::string> warnings;
    std::vector<std::string> targets;
    std::string error;  // left as it was before staging
};

class Run {
  public:
    Run(const std::vector<std::string>& photos, ApplyReport& report)
        : photos_(photos), report_(report), batchFiles_(BatchFileLimit()) {}

    void Take(std::size_t index, PreparedPhoto prepared) {
        StagedPhoto staged{
            index, batch_.size(), 0, std::move(prepared.warnings), {}, std::move(prepared.error)};
        for (FileChange& change : prepared.changes) {
            if (!staged.error.empty()) {
                break;
            }
            try {
                staged.targets.push_back(change.target);
                batch_.Stage(std::move(change.file), change.after);
                ++staged.fileCount;
            } catch (const PresetError& error) {
                staged.error = TextWithReason(error);
                batch_.DropFrom(staged.firstFile);  // a photo's files are written all or none
                staged.fileCount = 0;
            }
        }
        pending_.push_back(std::move(staged));
        if (batch_.stagedBytes() >= kBatchBytes || batch_.size() >= batchFiles_) {
            Commit();
        }
    }

    // Said in photo order once the batch is on the medium, so each photo's lines stay together.
    void Commit() {
        const std::vector<ReplacementBatch::Result> results = batch_.Commit();
        for (const StagedPhoto& staged : pending_) {
            for (const std::string& warning : staged.warnings) {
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
                } else if (result.outcome.otherNamesKeptOldContents) {
                    report_.Message(staged.index, OtherNamesWarning(staged.targets[i]));
                }
            }
            if (whole && staged.fileCount == 2) {
                report_.Message(staged.index,
                                Quoted(photos_[staged.index]) + " has two sidecars, " +
                                    Quoted(staged.targets[0]) + " and " +
                                    Quoted(staged.targets[1]) + "; both were updated");
            }
            ++(whole ? summary_.written : summary_.failed);
            report_.Done(staged.index, whole);
        }
        pending_.clear();
    }

    // The staged batch is dropped whole; photos that had failed before staging still say so.
    void RollBack() {
        batch_.RollBack();
        for (const StagedPhoto& staged : pending_) {
            if (!staged.error.empty()) {
                report_.Message(staged.index, staged.error);
                ++summary_.failed;
                report_.Done(staged.index, false);
            }
        }
        pending_.clear();
    }

    ApplySummary& summary() { return summary_; }

  private:
    static std::string DescribeStored(const std::exception_ptr& stored) {
        try {
            std::rethrow_exception(stored);
        } catch (const PresetError& error) {
            return TextWithReason(error);
        }
    }

    const std::vector<std::string>& photos_;
    ApplyReport& report_;
    std::size_t batchFiles_;
    ReplacementBatch batch_;
    std::vector<StagedPhoto> pending_;
    ApplySummary summary_;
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
        for (const std::string& warning : prepared.warnings) {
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
    Run run(photos, report);
    for (std::size_t i = 0; i < photos.size(); ++i) {
        if (report.Stopping()) {
            run.RollBack();
            run.summary().stopped = true;
            return run.summary();
        }
        run.Take(i, workers.Next());
    }
    run.Commit();
    return run.summary();
}

}  // namespace quorvane::photo
