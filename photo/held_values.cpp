/*
 * Counts, before anything is written, how many photos already hold a value of their own for each
 * field the preset sets. CountHeldValues turns each photo into read jobs through JobsFor: the
 * file's head via ReadHead and ReadJob, then each sidecar that exists. It submits those jobs to a
 * WorkerPool several photos ahead and takes the results back strictly in photo order. Each photo's
 * results are laid over each other with SidecarOverPhoto and compared with the preset field by
 * field. HeldValueLines turns the counts into one translatable line per field.
 */
#include "held_values.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <optional>
#include <thread>

#include "camera_check.h"
#include "field_mapping.h"
#include "input_limits.h"
#include "keep_existing.h"
#include "photo_kind.h"
#include "photo_metadata.h"
#include "preset_error.h"
#include "raw_sidecar.h"
#include "worker_pool.h"

namespace quorvane::photo {
namespace {

// A camera's JPEG keeps its metadata segments before its image data, within the first few
// hundred kilobytes; a TIFF-based raw its first directory's values.
constexpr std::size_t kHeadBytes = std::size_t{512} << 10;

// Uses pread from offset zero, so the descriptor's own offset is left as it was. Retries on EINTR,
// stops at end of file or on any other failure, and shrinks the buffer to what was read: a 100 KiB
// file gives 100 KiB, a 2 MiB file its first 512 KiB.
std::string ReadHead(int fd) {
    std::string head(kHeadBytes, '\0');
    std::size_t got = 0;
    while (got < head.size()) {
        const ssize_t n =
            ::pread(fd, head.data() + got, head.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    head.resize(got);
    return head;
}

std::optional<WorkerJob> ReadJob(const std::string& path, std::string bytes) {
    try {
        RequireReadablePhoto(bytes, path);
    } catch (const PresetError&) {
        return std::nullopt;  // not a photo to count, or cut where its head was read
    }
    WorkerJob job;
    job.kind = JobKind::ReadFields;
    job.path = path;
    job.bytes = std::move(bytes);
    return job;
}

// The jobs that read one photo's values: its head, then each sidecar it has, in the order
// their values are laid over each other.
std::vector<WorkerJob> JobsFor(const std::string& photo) {
    std::vector<WorkerJob> jobs;
    try {
        OpenedPhoto opened = OpenPhotoFile(photo);
        // The head is read when no sidecar applies, or for JPEG, TIFF and TIFF-based raws; any
        // other raw is read from its sidecars alone.
        const bool sidecars = IsRawPhotoName(photo) || GetsSidecar(opened.kind);
        if (!sidecars || opened.kind == PhotoKind::TiffRaw || opened.kind == PhotoKind::Tiff ||
            opened.kind == PhotoKind::Jpeg) {
            if (std::optional<WorkerJob> job = ReadJob(photo, ReadHead(opened.file.get()))) {
                jobs.push_back(std::move(*job));
            }
        }
        if (!sidecars) {
            return jobs;
        }
        const std::vector<SidecarPath> found = SidecarsFor(photo);
        // Reversed, so the first sidecar SidecarsFor lists is pushed last and wins over the others
        // and over the head once CountHeldValues lays the results over each other.
        for (auto it = found.rbegin(); it != found.rend(); ++it) {
            if (it->exists) {
                if (std::optional<WorkerJob> job = ReadJob(it->path, ReadPhotoBytes(it->path))) {
                    jobs.push_back(std::move(*job));
                }
            }
        }
    } catch (const PresetError&) {
        // A photo that cannot be opened is apply's to name; here it holds nothing.
    }
    return jobs;
}

// The tickets of one photo's jobs, in JobsFor's order; an empty list is a photo with nothing to
// read.
struct Pending {
    std::vector<std::size_t> tickets;
};

}  // namespace

HeldValues CountHeldValues(const PresetRecord& record, const std::vector<std::string>& photos,
                           const std::function<bool()>& stopping) {
    HeldValues held;
    for (const FieldMapping& mapping : kFieldMappings) {
        if (!record.Get(mapping.field).empty()) {
            held.fields.push_back({mapping.field, 0});
        }
    }
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    WorkerPool pool(workers);
    std::deque<Pending> pending;
    std::size_t started = 0;
    while (started < photos.size() || !pending.empty()) {
        // At most twice the worker count photos are in flight, which keeps the pool busy. With 4
        // workers and 100 photos, 8 are submitted first, then one more each time the oldest is
        // taken.
        while (started < photos.size() && pending.size() < 2 * workers) {
            Pending next;
            for (WorkerJob& job : JobsFor(photos[started])) {
                next.tickets.push_back(pool.Submit(std::move(job)));
            }
            pending.push_back(std::move(next));
            ++started;
        }
        // Asked once per photo taken; a stop returns the counts so far.
        if (stopping()) {
            held.stopped = true;
            return held;
        }
        PresetRecord values;
        bool read = false;
        for (const std::size_t ticket : pending.front().tickets) {
            std::optional<WorkerOutcome> outcome = pool.Wait(ticket, stopping);
            if (!outcome) {
                held.stopped = true;
                return held;
            }
            // A failed job adds nothing; `read` counts a photo once if any of its jobs succeeded.
            if (outcome->result && outcome->result->failure == JobFailure::None) {
                // A later result's non-empty values replace earlier ones, so the head gives way to
                // the sidecars.
                values = SidecarOverPhoto(outcome->result->before, values);
                read = true;
            }
        }
        pending.pop_front();
        held.read += read ? 1 : 0;
        for (HeldValueCount& count : held.fields) {
            const std::string own = CameraValueOf(values, count.field);
            // A photo whose value equals the preset's in camera form is counted as holding nothing
            // to replace.
            count.photos += !own.empty() && own != CameraValueOf(record, count.field) ? 1 : 0;
        }
    }
    // Only fields some photo would lose are left to report.
    std::erase_if(held.fields, [](const HeldValueCount& count) { return count.photos == 0; });
    return held;
}

// `total` picks the plural form and fills %n; each field's photo count fills %1 as plain digits.
std::vector<UserText> HeldValueLines(const HeldValues& held, std::size_t total) {
    std::vector<UserText> lines;
    for (const HeldValueCount& count : held.fields) {
        //: %1 photos of %n hold a value of their own for the field %2, which the preset would
        //: replace.
        lines.push_back(UserText::Counted(
            TranslatableCount("PhotoSummary", "%1 of %n photos have their own value for %2.",
                              "%1 of %n photo has its own value for %2."),
            static_cast<long long>(total),
            {UserText::Verbatim(std::to_string(count.photos)), FieldNameText(count.field)}));
    }
    return lines;
}

}  // namespace quorvane::photo
