/*
 * Runs the batch protocol. Stage and StageRecord write each new file and start its write-back.
 * Commit flushes the records, then the files, sharing one syncfs per filesystem through the synced
 * list; it installs the records before renaming any file, then flushes each folder once. files_,
 * sizes_ and bytes_ change together, so stagedBytes stays the sum of the staged sizes, and Commit
 * or RollBack leaves the batch empty.
 */
#include "replacement_batch.h"

#include <algorithm>
#include <map>
#include <string>

#include "preset_error.h"

namespace quorvane {

void ReplacementBatch::Stage(std::unique_ptr<FileReplacement>&& file, NewContents contents) {
    // Staging runs before the move, so a throw leaves `file` with the caller and the batch
    // unchanged.
    file->Stage(contents);
    files_.push_back(std::move(file));
    sizes_.push_back(static_cast<std::size_t>(contents.size));
    bytes_ += static_cast<std::size_t>(contents.size);
}

void ReplacementBatch::StageRecord(std::unique_ptr<FileReplacement>&& file, NewContents contents) {
    // Records count toward neither size() nor stagedBytes().
    file->Stage(contents);
    records_.push_back(std::move(file));
}

std::exception_ptr ReplacementBatch::InstallRecords() {
    try {
        for (const auto& record : records_) {
            record->Install();
            // Each record's folder is flushed right after its rename, so the journal is on the
            // medium under its name before any other file is renamed.
            FlushFolderOf(record->folder(), record->path());
        }
    } catch (const PresetError&) {
        return std::current_exception();
    }
    return nullptr;
}

void ReplacementBatch::DropFrom(std::size_t count) {
    while (files_.size() > count) {
        files_.pop_back();
        // sizes_ is popped in step with files_, which keeps bytes_ equal to the sum of what
        // remains.
        bytes_ -= sizes_.back();
        sizes_.pop_back();
    }
}

std::vector<std::unique_ptr<FileReplacement>> ReplacementBatch::TakeBackFrom(std::size_t count) {
    std::vector<std::unique_ptr<FileReplacement>> taken;
    for (std::size_t i = count; i < files_.size(); ++i) {
        // Unstage removes only the new file; the target stays open and locked.
        files_[i]->Unstage();
        bytes_ -= sizes_[i];
        taken.push_back(std::move(files_[i]));
    }
    // The min keeps a count past the end from growing the vector with empty pointers.
    files_.resize(std::min(count, files_.size()));
    sizes_.resize(files_.size());
    return taken;
}

std::vector<ReplacementBatch::Result> ReplacementBatch::Commit() {
    std::vector<Result> results(files_.size());
    // The write-back of every file was started when it was staged, so these flushes wait for
    // one round of writing, not one each; one sync of each filesystem, where it reaches the
    // medium, also spares each file its own journal commit and cache flush.
    std::vector<dev_t> synced;
    std::exception_ptr recordError;
    for (const auto& record : records_) {
        try {
            // A false result means no shared sync covered this file, either off Linux or on
            // another filesystem, so it gets its own fsync.
            if (!record->FlushWithFilesystem(synced)) {
                record->Flush();
            }
        } catch (const PresetError&) {
            // A failed record flush is kept and later given to every file that has no error of its
            // own, so none is renamed.
            recordError = std::current_exception();
        }
    }
    for (std::size_t i = 0; i < files_.size(); ++i) {
        try {
            if (!files_[i]->FlushWithFilesystem(synced)) {
                files_[i]->Flush();
            }
        } catch (const PresetError&) {
            results[i].error = std::current_exception();
        }
    }
    // The records are installed only when all of them flushed.
    if (!recordError) {
        recordError = InstallRecords();
    }
    records_.clear();
    // The renamed indices are grouped by folder, so three files in one folder cost a single folder
    // fsync.
    std::map<std::string, std::vector<std::size_t>> renamedInto;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (recordError && !results[i].error) {
            results[i].error = recordError;
        }
        if (results[i].error) {
            continue;
        }
        try {
            results[i].outcome = files_[i]->Install();
            renamedInto[files_[i]->folder()].push_back(i);
        } catch (const PresetError&) {
            results[i].error = std::current_exception();
        }
    }
    for (const auto& [folder, renamed] : renamedInto) {
        try {
            FlushFolderOf(folder, files_[renamed.front()]->path());
        } catch (const FolderFlushError& error) {
            // That folder's failure becomes each renamed file's result, naming the file's own path
            // with the shared reason.
            for (const std::size_t i : renamed) {
                results[i].error = std::make_exception_ptr(
                    FolderFlushError(files_[i]->path(), error.reasonText()));
            }
        }
    }
    files_.clear();
    sizes_.clear();
    bytes_ = 0;
    return results;
}

}  // namespace quorvane
