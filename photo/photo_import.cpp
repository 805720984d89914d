#include "photo_import.h"

#include <new>
#include <stdexcept>

#include "keep_existing.h"
#include "photo_kind.h"
#include "photo_metadata.h"
#include "raw_sidecar.h"
#include "single_line.h"
#include "worker_pool.h"

namespace quorvane::photo {

std::string FileStem(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) {
        name.resize(dot);
    }
    return name;
}

namespace {

// The fields a worker read from the bytes of `path`; how it failed, thrown as it was raised;
// nothing when `stopping` said true first (the pool kills the worker as it goes).
std::optional<PresetRecord> ReadInWorker(const std::string& path, std::vector<UserText>& unread,
                                         const std::function<bool()>& stopping,
                                         PhotoKind* kind = nullptr) {
    WorkerJob job;
    job.kind = JobKind::ReadFields;
    job.path = path;
    // Told here by its first bytes alone; read, looked at in full and parsed by the worker
    // through the descriptor, as apply's photos are.
    OpenedPhoto opened = OpenPhotoFile(path);
    if (opened.size > kPhotoFileLimit) {
        throw FileOpenError(path, kTooLargeReason);
    }
    if (kind != nullptr) {
        *kind = opened.kind;
    }
    job.file = std::move(opened.file);
    job.fileSize = opened.size;
    WorkerPool pool(1);
    const std::size_t ticket = pool.Submit(std::move(job));
    std::optional<WorkerOutcome> waited = pool.Wait(ticket, stopping);
    if (!waited) {
        return std::nullopt;
    }
    WorkerOutcome& outcome = *waited;
    if (!outcome.result) {
        throw FileOpenError(path,
                            WithLibraryMessages(std::move(outcome.ended), outcome.libraryMessages));
    }
    WorkerResult& result = *outcome.result;
    switch (result.failure) {
        case JobFailure::None:
            unread = std::move(result.unread);
            return std::move(result.before);
        case JobFailure::Error:
            throw PresetError(std::move(result.text), WithLibraryMessages(std::move(result.reason),
                                                                          outcome.libraryMessages));
        case JobFailure::OutOfMemory:
            throw FileOpenError(path,
                                WithLibraryMessages(OutOfMemoryReason(), outcome.libraryMessages));
        case JobFailure::Other:
            break;
    }
    throw std::runtime_error(result.text.English());
}

// A raw file's values as readers that know sidecars take them: each sidecar's first (the one
// apply writes), then the raw's own where they have none. False when `stopping` said so.
bool ReadSidecarsOver(const std::string& path, PresetRecord& record,
                      const std::function<bool()>& stopping) {
    std::vector<SidecarPath> sidecars = SidecarsFor(path);
    for (auto it = sidecars.rbegin(); it != sidecars.rend(); ++it) {
        if (!it->exists) {
            continue;
        }
        std::vector<UserText> ignored;  // a sidecar's XMP is read whole or refused
        std::optional<PresetRecord> sidecar = ReadInWorker(it->path, ignored, stopping);
        if (!sidecar) {
            return false;
        }
        record = SidecarOverPhoto(*sidecar, record);
    }
    return true;
}

}  // namespace

PresetRecord ImportPhoto(const std::string& path, const std::string& profile,
                         std::vector<UserText>* notes) {
    return *ImportPhoto(path, profile, notes, {});
}

std::optional<PresetRecord> ImportPhoto(const std::string& path, const std::string& profile,
                                        std::vector<UserText>* notes,
                                        const std::function<bool()>& stopping) {
    std::vector<UserText> unread;
    PhotoKind kind = PhotoKind::NotAPhoto;
    std::optional<PresetRecord> read = ReadInWorker(path, unread, stopping, &kind);
    if (!read) {
        return std::nullopt;
    }
    PresetRecord& record = *read;
    if ((IsRawPhotoName(path) || GetsSidecar(kind)) && !ReadSidecarsOver(path, record, stopping)) {
        return std::nullopt;
    }
    if (!HasPhotoValues(record)) {
        // The values may well be there, in an XMP that cannot be read: that is the reason.
        if (!unread.empty()) {
            throw FileOpenError(path, unread.front());
        }
        throw NoPresetValuesError(path);
    }
    if (notes != nullptr) {
        notes->insert(notes->end(), unread.begin(), unread.end());
    }
    record.Set(PresetField::Profile, profile.empty() ? FileStem(path) : profile);
    // A line break in a photo's value (or its file name) would add key lines to the preset.
    PutSingleLineFieldsOnOneLine(record, [notes](PresetField field) {
        if (notes != nullptr) {
            //: %1 is a field's name.
            notes->emplace_back(Translatable("PhotoWarning",
                                             "%1 held line breaks or control characters; each "
                                             "became a space"),
                                std::vector<UserText>{FieldNameText(field)});
        }
    });
    return read;
}

}  // namespace quorvane::photo
