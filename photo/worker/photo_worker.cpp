#include "photo_worker.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <exiv2/exiv2.hpp>
#include <new>
#include <optional>
#include <utility>

#include "apply_rewrite.h"
#include "input_limits.h"
#include "photo_metadata.h"
#include "preset_error.h"
#include "sandbox.h"
#include "socket_descriptors.h"
#include "whole_file.h"

namespace quorvane::photo {
namespace {

constexpr int kJobs = 0;
constexpr int kResults = 1;
// Smaller results, such as sidecars, are not worth a memory file of their own.
constexpr std::size_t kSealedFrom = std::size_t{64} << 10;

// Reads `size` bytes; a descriptor that comes with them is kept in `file`.
bool ReadExactly(int fd, char* data, std::size_t size, FileCloser& file) {
    while (size > 0) {
        const ssize_t got = ReceiveWithDescriptor(fd, data, size, file);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// Sockets both ways: a gone engine is an error here, not a SIGPIPE.
void SendOrExit(int fd, std::string_view bytes, int file = -1) {
    if (!SendAll(fd, bytes, file)) {
        ::_exit(1);  // the engine is gone: nobody is left to tell
    }
}

struct ReceivedFrame {
    std::string body;
    FileCloser file;
};

std::optional<ReceivedFrame> ReadFrame(int fd) {
    ReceivedFrame frame;
    char header[kFrameHeader];
    if (!ReadExactly(fd, header, sizeof header, frame.file)) {
        return std::nullopt;
    }
    const std::uint64_t length = *FrameLength({header, sizeof header});
    frame.body.resize(length);
    if (!ReadExactly(fd, frame.body.data(), frame.body.size(), frame.file)) {
        return std::nullopt;
    }
    return frame;
}

void WriteFrame(int fd, std::string body, int file = -1) {
    SendOrExit(fd, FrameHeader(body.size()), file);
    SendOrExit(fd, body);
}

// The photo's bytes, through the descriptor the engine passed (for a sidecar's job, those of
// the photo it is for). A photo another program changes meanwhile is refused by the engine's
// check before the rename.
void ReadJobFile(WorkerJob& job) {
    if (job.kind == JobKind::WriteSidecar) {
        job.photoBytes = ReadOpenFile(job.file.get(), job.photoPath, kPhotoFileLimit);
    } else {
        job.bytes = ReadOpenFile(job.file.get(), job.path, kPhotoFileLimit);
    }
    job.file = FileCloser();
}

// The new bytes of a write, or none (`unchanged`) when the file would stay as it is.
void RunWrite(WorkerJob& job, WorkerResult& result) {
    std::optional<std::string> written =
        job.kind == JobKind::WritePhoto
            ? RewritePhotoForApply(job.bytes, job.record, job.keepExisting, job.path,
                                   result.cutInIim)
            : RewriteSidecarForApply(job.bytes, job.photoBytes, job.record, job.keepExisting,
                                     job.path, job.photoPath);
    result.unchanged = !written;
    if (written) {
        result.bytes = std::move(*written);
    }
    if (job.describe) {
        result.before = HeldValues(job.bytes, job.path, job.kind == JobKind::WriteSidecar,
                                   job.photoBytes, job.photoPath);
        result.after = written ? ReadPhotoFields(result.bytes.inMemory(), job.path) : result.before;
    }
}

// The library's messages go to the engine as they come, so that they are still known when the
// library then ends the worker.
void SendLibraryMessage(int level, const char* line) {
    if (level < Exiv2::LogMsg::warn) {
        return;
    }
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    WriteFrame(kResults, EncodeLog(text));
}

// The address space a job may use: what the worker holds now, plus room for a photo's copies
// and the library's working memory. A runaway allocation then fails in this worker only.
constexpr rlim_t kRoom = rlim_t{512} << 20;
constexpr rlim_t kPerByte = 32;

// What the worker holds, read through /proc/self/statm opened before the sandbox.
rlim_t HeldMemory(int statm) {
    char text[128];
    const ssize_t got = statm < 0 ? -1 : ::pread(statm, text, sizeof text - 1, 0);
    if (got <= 0) {
        return 0;
    }
    text[got] = '\0';
    const unsigned long pages = std::strtoul(text, nullptr, 10);
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

void LimitMemoryFor(const WorkerJob& job, int statm) {
    if (kUnderSanitizer) {
        return;  // the sanitizer reserves terabytes of address space up front
    }
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_AS, &limit) != 0) {
        return;
    }
    const rlim_t wanted =
        HeldMemory(statm) + kRoom + kPerByte * static_cast<rlim_t>(job.bytes.size() + job.fileSize);
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
    ::setrlimit(RLIMIT_AS, &limit);
}

// What the library loads the first time it needs it, loaded while files can still be read: it
// looks for its message catalogue beside the program the first time it words an error, and
// reads the time zone when it converts a raw file's date: named, the zone is read once and
// kept, where without a name the C library looks at its file again at every conversion.
void LoadWhatTheLibraryLoadsLate() {
#ifdef EXV_ENABLE_NLS
    Exiv2::exvGettext("");
#endif
    ::setenv("TZ", ":/etc/localtime", 0);
    ::tzset();
}

// Hard limits, which nothing in the worker can raise again: address space for the largest
// photo a job may have, results up to the largest the engine takes, no core file of a photo's
// bytes, few descriptors, no new process.
void SetHardLimits(int statm) {
    const rlim_t largestJob = std::uint64_t{kPhotoFileLimit} + kXmpLimit;
    const std::pair<int, rlim_t> limits[] = {
        {RLIMIT_AS, HeldMemory(statm) + 2 * kRoom + kPerByte * largestJob},
        {RLIMIT_FSIZE, 2 * rlim_t{kPhotoFileLimit} + (rlim_t{1} << 20)},
        {RLIMIT_CORE, 0},
        {RLIMIT_NOFILE, 32},
        {RLIMIT_NPROC, 0},
    };
    for (const auto& [resource, ceiling] : limits) {
        // The sanitizer's address space is terabytes, and its leak check starts a thread.
        if (kUnderSanitizer && (resource == RLIMIT_AS || resource == RLIMIT_NPROC)) {
            continue;
        }
        struct rlimit limit {};
        if (::getrlimit(resource, &limit) != 0) {
            continue;
        }
        limit.rlim_max = std::min(limit.rlim_max, ceiling);
        limit.rlim_cur = std::min(limit.rlim_cur, limit.rlim_max);
        ::setrlimit(resource, &limit);
    }
}

}  // namespace

WorkerResult RunJob(WorkerJob& job, JobHook hook) noexcept {
    WorkerResult result;
    try {
        if (job.file) {
            ReadJobFile(job);
        }
        if (!job.bytes.empty() || job.kind == JobKind::ReadFields) {
            RequireReadablePhoto(job.bytes, job.path);  // only a new sidecar has no bytes
        }
        if (!job.photoBytes.empty()) {
            RequireReadablePhoto(job.photoBytes, job.photoPath);
        }
        if (hook != nullptr) {
            hook(job);
        }
        if (job.kind == JobKind::ReadFields) {
            result.before = ReadPhotoFields(job.bytes, job.path, &result.unread);
        } else {
            RunWrite(job, result);
        }
        return result;
    } catch (const PresetError& error) {
        result.failure = JobFailure::Error;
        result.text = error.text();
        result.reason = error.reasonText();
    } catch (const std::bad_alloc&) {
        result.failure = JobFailure::OutOfMemory;
    } catch (const std::exception& error) {
        result.failure = JobFailure::Other;
        result.text = UserText::Verbatim(error.what());
    }
    result.bytes = PhotoBytes();
    return result;
}

int ServePhotoJobs(JobHook hook) {
    // The engine decides when a run stops; a signal meant for it must not end its photos.
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        ::signal(signal, SIG_IGN);
    }
    const MetadataSession session;
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::warn);
    Exiv2::LogMsg::setHandler(&SendLibraryMessage);
    // Everything a job reads beyond its photo is open before the sandbox shuts the files away.
    LoadWhatTheLibraryLoadsLate();
    const FileCloser statm(::open("/proc/self/statm", O_RDONLY | O_CLOEXEC));
    SetHardLimits(statm.get());
    if (!EnterSandbox()) {
        return 3;  // it offers a layer this process could not enter: serve nothing half-confined
    }
    while (std::optional<ReceivedFrame> frame = ReadFrame(kJobs)) {
        WorkerJob job;
        try {
            job = DecodeJob(frame->body, std::move(frame->file));
        } catch (const std::exception&) {
            return 2;  // not our engine
        }
        frame.reset();
        LimitMemoryFor(job, statm.get());
        const WorkerResult result = RunJob(job, hook);
        // A photo's new bytes go back in a sealed memory file where there is one, so the
        // engine maps them instead of copying them out of the socket.
        const FileCloser sealed = result.bytes.size() >= kSealedFrom
                                      ? SealedFileOf(result.bytes.inMemory())
                                      : FileCloser();
        WriteFrame(kResults, EncodeResult(result, job.id, static_cast<bool>(sealed)), sealed.get());
    }
    return 0;
}

}  // namespace quorvane::photo
