#include "photo_worker.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exiv2/exiv2.hpp>
#include <new>
#include <optional>

#include "photo_metadata.h"
#include "preset_error.h"

namespace quorvane::photo {
namespace {

constexpr int kJobs = 0;
constexpr int kResults = 1;

bool ReadExactly(int fd, char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t got = ::recv(fd, data, size, 0);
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
void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            ::_exit(1);  // the engine is gone: nobody is left to tell
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

std::optional<std::string> ReadFrame(int fd) {
    char header[kFrameHeader];
    if (!ReadExactly(fd, header, sizeof header)) {
        return std::nullopt;
    }
    const std::uint64_t length = *FrameLength({header, sizeof header});
    std::string body(length, '\0');
    if (!ReadExactly(fd, body.data(), body.size())) {
        return std::nullopt;
    }
    return body;
}

void WriteFrame(int fd, std::string body) {
    WriteAll(fd, Frame(std::move(body)));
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
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderSanitizer = true;
#elif defined(__has_feature)
constexpr bool kUnderSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kUnderSanitizer = false;
#endif

void LimitMemoryFor(const WorkerJob& job) {
    if (kUnderSanitizer) {
        return;  // the sanitizer reserves terabytes of address space up front
    }
    constexpr rlim_t kRoom = rlim_t{512} << 20;
    constexpr rlim_t kPerByte = 32;
    rlim_t held = 0;
#ifdef __linux__
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        unsigned long pages = 0;
        if (std::fscanf(statm, "%lu", &pages) == 1) {
            held = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
        }
        std::fclose(statm);
    }
#endif
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_AS, &limit) != 0) {
        return;
    }
    const rlim_t wanted = held + kRoom + kPerByte * static_cast<rlim_t>(job.bytes.size());
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
    ::setrlimit(RLIMIT_AS, &limit);
}

}  // namespace

WorkerResult RunJob(const WorkerJob& job, JobHook hook) noexcept {
    WorkerResult result;
    try {
        if (hook != nullptr) {
            hook(job);
        }
        switch (job.kind) {
            case JobKind::WritePhoto:
                result.bytes =
                    WriteFieldsIntoPhoto(job.bytes, job.record, job.path, result.cutInIim);
                break;
            case JobKind::WriteSidecar:
                result.bytes = WriteFieldsIntoSidecar(job.bytes, job.record, job.path);
                break;
            case JobKind::ReadFields:
                result.before = ReadPhotoFields(job.bytes, job.path, &result.unread);
                break;
        }
        if (job.describe && job.kind != JobKind::ReadFields) {
            if (!job.bytes.empty()) {
                result.before = ReadPhotoFields(job.bytes, job.path);
            }
            result.after = ReadPhotoFields(result.bytes, job.path);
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
    result.bytes.clear();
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
    while (std::optional<std::string> body = ReadFrame(kJobs)) {
        WorkerJob job;
        try {
            job = DecodeJob(*body);
        } catch (const std::exception&) {
            return 2;  // not our engine
        }
        body.reset();
        LimitMemoryFor(job);
        WriteFrame(kResults, EncodeResult(RunJob(job, hook)));
    }
    return 0;
}

}  // namespace quorvane::photo
