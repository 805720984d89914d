#include "worker_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "input_limits.h"
#include "photo_metadata.h"
#include "preset_error.h"
#include "reply_check.h"
#include "socket_descriptors.h"

namespace quorvane::photo {
namespace {

constexpr const char* kWorkerName = "quorvane-photo-worker";
// How often a wait asks whether the run is to stop.
constexpr auto kStopCheck = std::chrono::milliseconds(100);
// A job's time: far above what a real photo takes, even a raw file of hundreds of megabytes.
constexpr std::chrono::seconds kJobTime{10};
constexpr std::size_t kBytesPerExtraSecond = std::size_t{16} << 20;
// Room in the sockets for a photo's bytes in few steps.
constexpr int kSocketBuffer = 4 << 20;
constexpr std::size_t kReadStep = std::size_t{1} << 20;
constexpr std::size_t kReadsAtATime = 16;
// Room in an answer for its texts, beside its bytes and the fields of two records.
constexpr std::uint64_t kTextRoom = std::uint64_t{4} << 20;
// What is kept of the library's messages about one job, so a library that says the same thing
// without end cannot fill this process's memory.
constexpr std::size_t kKeptMessages = 8;
constexpr std::size_t kKeptMessageBytes = 500;

std::string ProgramFolder() {
    std::string path;
#ifdef __linux__
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        path.assign(buffer, static_cast<std::size_t>(length));
    }
#elif defined(__APPLE__)
    char buffer[4096];
    std::uint32_t size = sizeof buffer;
    if (::_NSGetExecutablePath(buffer, &size) == 0) {
        path = buffer;
    }
#endif
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::chrono::seconds TimeFor(const WorkerJob& job) {
    return kJobTime +
           std::chrono::seconds((job.bytes.size() + job.fileSize) / kBytesPerExtraSecond);
}

// Every descriptor above standard error closed in the new process, whether or not it was
// marked close-on-exec: an action where the C library has one, else a flag (macOS).
void AddCloseTheRest(posix_spawn_file_actions_t& files, short& flags) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 34)
    posix_spawn_file_actions_addclosefrom_np(&files, 3);
#elif defined(POSIX_SPAWN_CLOEXEC_DEFAULT)
    flags |= POSIX_SPAWN_CLOEXEC_DEFAULT;
#endif
    (void)files;
    (void)flags;
}

// No answer to a job on a photo of `oldSize` bytes is larger: a frame said to be is refused
// before anything is set aside for it.
std::uint64_t LargestReply(std::uint64_t oldSize) {
    return LargestResult(oldSize) + 2 * (LargestResult(0)) + kTextRoom;
}

UserText OutOfTurn() {
    return Translatable("PhotoReason", "the photo worker answered out of turn");
}

// `file`, unless it is -1, goes with the first byte.
void SendOrThrow(int socket, std::string_view bytes, int file = -1) {
    if (!SendAll(socket, bytes, file)) {
        throw std::system_error(errno, std::generic_category());
    }
}

}  // namespace

UserText OutOfMemoryReason() {
    //: The photo library is the program library that reads and writes photos' metadata, not
    //: a collection of the user's photos.
    return Translatable("PhotoReason",
                        "the photo library needed more memory than it may have for one photo");
}

UserText WithLibraryMessages(UserText reason, const std::vector<std::string>& messages) {
    if (messages.empty()) {
        return reason;
    }
    std::string said;
    for (const std::string& message : messages) {
        said += (said.empty() ? "" : "; ") + message;
    }
    //: %1 is why a photo was left as it was, %2 the photo library's own words, in English.
    //: The photo library is the program library that reads and writes photos' metadata.
    return {Translatable("PhotoReason", "%1 (the photo library said: %2)"),
            {std::move(reason), UserText::Verbatim(std::move(said))}};
}

std::string PhotoWorkerProgram() {
#if QUORVANE_WORKER_SEAM
    // Test builds only: a worker with faults on demand in the real one's place.
    if (const char* chosen = std::getenv("QUORVANE_PHOTO_WORKER"); chosen && *chosen) {
        return chosen;
    }
#endif
    const std::string folder = ProgramFolder();
    const std::string candidates[] = {
        folder + "/" + kWorkerName,
        folder + "/" QUORVANE_PHOTO_WORKER_FROM_BINDIR "/" + kWorkerName,
    };
    // The reason of the one that is there but cannot be run, such as a folder this user may not
    // enter, is the one to give.
    int error = ENOENT;
    for (const std::string& candidate : candidates) {
        if (folder.empty()) {
            break;
        }
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        if (errno != ENOENT && errno != ENOTDIR) {
            error = errno;
        }
    }
    const UserText where = UserText::Verbatim(candidates[0] + ", " + candidates[1]);
    if (error == ENOENT) {
        throw PresetError(Translatable("PhotoError", "Unable to start the photo worker"),
                          {Translatable("PhotoLibrary", "Not found: %1"), {where}});
    }
    //: %1 is the system's reason, such as "Permission denied"; %2 the places looked at.
    throw PresetError(Translatable("PhotoError", "Unable to start the photo worker"),
                      {Translatable("PhotoLibrary", "%1: %2"), {ReasonFromErrno(error), where}});
}

WorkerPool::WorkerPool(unsigned size)
    : program_(PhotoWorkerProgram()), workers_(std::max(1u, size)) {}

WorkerPool::~WorkerPool() {
    for (Worker& worker : workers_) {
        if (worker.pid > 0) {
            ::kill(worker.pid, SIGKILL);
        }
    }
    for (Worker& worker : workers_) {
        if (worker.pid > 0) {
            Reap(worker, true);
        }
    }
}

std::size_t WorkerPool::Submit(WorkerJob job) {
    const std::size_t ticket = nextTicket_++;
    queue_.emplace_back(ticket, std::move(job));
    return ticket;
}

std::optional<WorkerOutcome> WorkerPool::Wait(std::size_t ticket,
                                              const std::function<bool()>& stopping) {
    for (;;) {
        if (auto found = finished_.find(ticket); found != finished_.end()) {
            WorkerOutcome outcome = std::move(found->second);
            finished_.erase(found);
            return outcome;
        }
        if (stopping && stopping()) {
            return std::nullopt;
        }
        Dispatch();
        Pump(kStopCheck);
    }
}

void WorkerPool::Dispatch() {
    for (Worker& worker : workers_) {
        if (queue_.empty()) {
            return;
        }
        if (worker.ticket) {
            continue;
        }
        if (worker.pid > 0 && !Quiet(worker)) {
            // It spoke, or closed its end, with no job to answer: it is not to be given one.
            ::kill(worker.pid, SIGKILL);
            Reap(worker, true);
        }
        if (worker.pid == 0) {
            Start(worker);
        }
        auto [ticket, job] = std::move(queue_.front());
        queue_.pop_front();
        Send(worker, ticket, std::move(job));
    }
}

void WorkerPool::Start(Worker& worker) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw PresetError(Translatable("PhotoError", "Unable to start the photo worker"),
                          ReasonFromErrno(errno));
    }
    for (int end : ends) {
        ::setsockopt(end, SOL_SOCKET, SO_SNDBUF, &kSocketBuffer, sizeof kSocketBuffer);
        ::setsockopt(end, SOL_SOCKET, SO_RCVBUF, &kSocketBuffer, sizeof kSocketBuffer);
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], 0);
    posix_spawn_file_actions_adddup2(&files, ends[1], 1);
    // The library's own lines on standard error would reach the user raw; its log comes here.
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    // A session of its own, without a terminal: Ctrl+C at the terminal is for this program,
    // which stops the run, and the worker can reach no terminal. Nothing else of this
    // process's: no other descriptor, not its folder, not its environment (below).
    short flags = POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK;
    AddCloseTheRest(files, flags);
    posix_spawn_file_actions_addchdir_np(&files, "/");
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, flags);
    char* argv[] = {program_.data(), nullptr};
    pid_t pid = 0;
    char* noEnvironment[] = {nullptr};
    const int error =
        ::posix_spawn(&pid, program_.c_str(), &files, &attributes, argv, noEnvironment);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    ::close(ends[1]);
    if (error != 0) {
        ::close(ends[0]);
        throw PresetError(Translatable("PhotoError", "Unable to start the photo worker"),
                          ReasonFromErrno(error));
    }
    worker.pid = pid;
    worker.socket = ends[0];
}

void WorkerPool::Send(Worker& worker, std::size_t ticket, WorkerJob job) {
    // Drawn at random, so a worker cannot answer a job it has not been given yet.
    job.id = (std::uint64_t{random_()} << 32) | random_();
    worker.ticket = ticket;
    worker.job = job.id;
    worker.kind = job.kind;
    worker.limit = TimeFor(job);
    worker.received.clear();
    worker.messages.clear();
    // A sidecar's job may carry its photo's descriptor too; what the answer replaces is the
    // sidecar's bytes.
    const bool fileIsOld = job.file && job.kind != JobKind::WriteSidecar;
    worker.oldSize = fileIsOld ? job.fileSize : job.bytes.size();
    worker.oldFile =
        fileIsOld ? FileCloser(::fcntl(job.file.get(), F_DUPFD_CLOEXEC, 0)) : FileCloser();
    if (fileIsOld && !worker.oldFile) {
        Ended(worker, ReasonFromErrno(errno));
        return;
    }
    const std::string head = EncodeJobHead(job);
    try {
        SendOrThrow(worker.socket, FrameHeader(head.size() + job.bytes.size()), job.file.get());
        SendOrThrow(worker.socket, head);
        SendOrThrow(worker.socket, job.bytes);
    } catch (const std::system_error&) {
        Ended(worker, Reap(worker, false));  // it died before it took the job
        return;
    }
    worker.oldBytes = std::move(job.bytes);
    worker.deadline = Clock::now() + worker.limit;
}

void WorkerPool::Pump(Clock::duration longest) {
    std::vector<pollfd> watched;
    std::vector<Worker*> busy;
    Clock::time_point until = Clock::now() + longest;
    for (Worker& worker : workers_) {
        if (worker.ticket) {
            watched.push_back({worker.socket, POLLIN, 0});
            busy.push_back(&worker);
            until = std::min(until, worker.deadline);
        }
    }
    if (busy.empty()) {
        return;
    }
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    const int ready =
        ::poll(watched.data(), watched.size(),
               static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count() + 1, 0)));
    if (ready < 0 && errno != EINTR) {
        throw PresetError(Translatable("PhotoError", "Unable to start the photo worker"),
                          ReasonFromErrno(errno));
    }
    for (std::size_t i = 0; i < busy.size(); ++i) {
        Worker& worker = *busy[i];
        if (ready > 0 && watched[i].revents != 0) {
            Receive(worker);
        }
        if (worker.ticket && Clock::now() >= worker.deadline) {
            ::kill(worker.pid, SIGKILL);
            Reap(worker, true);
            //: %1 is a number of seconds. The photo library is the program library that reads
            //: and writes photos' metadata.
            Ended(worker,
                  {Translatable("PhotoReason", "the photo library took more than %1 seconds on it"),
                   {UserText::Verbatim(std::to_string(worker.limit.count()))}});
        }
    }
}

void WorkerPool::Receive(Worker& worker) {
    const std::uint64_t largest = LargestReply(worker.oldSize);
    // A few reads at a time, so that a worker whose bytes keep coming is still held to its time
    // (Pump ends it) and keeps no other from being heard.
    for (std::size_t reads = 0; reads < kReadsAtATime && Clock::now() < worker.deadline;) {
        const std::optional<std::uint64_t> length = FrameLength(worker.received);
        if (length && *length > largest) {
            Refuse(worker, Translatable("PhotoReason",
                                        "the photo worker's answer is larger than it may be"));
            return;
        }
        if (length && worker.received.size() >= kFrameHeader + *length) {
            WorkerMessage message;
            try {
                message =
                    DecodeMessage(std::string_view(worker.received).substr(kFrameHeader, *length),
                                  &worker.receivedFile);
            } catch (const ReplyError& error) {
                Refuse(worker, error.reason());
                return;
            }
            worker.received.erase(0, kFrameHeader + *length);
            if (message.log) {
                if (worker.messages.size() < kKeptMessages) {
                    worker.messages.push_back(message.log->substr(0, kKeptMessageBytes));
                }
                continue;
            }
            Take(worker, std::move(message));
            return;
        }
        const std::size_t want =
            length ? std::max<std::size_t>(kFrameHeader + *length - worker.received.size(), 1)
                   : kFrameHeader - worker.received.size();
        const std::size_t step = std::min(want, kReadStep);
        const std::size_t had = worker.received.size();
        worker.received.resize(had + step);
        const ssize_t got = ReceiveWithDescriptor(worker.socket, worker.received.data() + had, step,
                                                  worker.receivedFile, true);
        ++reads;
        worker.received.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            return;
        }
        if (got <= 0) {
            Ended(worker, Reap(worker, false));
            return;
        }
    }
}

// A result is believed only when it answers the job the worker runs, comes alone, and passes
// the engine's own look at its bytes.
void WorkerPool::Take(Worker& worker, WorkerMessage message) {
    if (message.job != worker.job || !worker.received.empty() || !Quiet(worker)) {
        Refuse(worker, OutOfTurn());
        return;
    }
    ByteSource before = worker.oldFile ? ByteSource(worker.oldFile.get(), worker.oldSize)
                                       : ByteSource(worker.oldBytes);
    UserText refused = RefusedResult(worker.kind, before, message.result);
    if (!refused.empty()) {
        Refuse(worker, std::move(refused));
        return;
    }
    Finish(worker, {std::move(message.result), {}, std::move(worker.messages)});
}

// Ends a worker that broke the protocol, and its job with `reason`.
void WorkerPool::Refuse(Worker& worker, UserText reason) {
    ::kill(worker.pid, SIGKILL);
    Reap(worker, true);
    Ended(worker, std::move(reason));
}

// True when nothing waits to be read from `worker` and its end is open.
bool WorkerPool::Quiet(const Worker& worker) {
    char byte = 0;
    const ssize_t got = ::recv(worker.socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

void WorkerPool::Finish(Worker& worker, WorkerOutcome outcome) {
    finished_.emplace(*worker.ticket, std::move(outcome));
    worker.ticket.reset();
    worker.received.clear();
    worker.receivedFile = FileCloser();
    worker.messages.clear();
    worker.oldBytes.clear();
    worker.oldFile = FileCloser();
}

void WorkerPool::Ended(Worker& worker, UserText reason) {
    WorkerOutcome outcome;
    outcome.ended = std::move(reason);
    outcome.libraryMessages = std::move(worker.messages);
    if (worker.ticket) {
        Finish(worker, std::move(outcome));
    }
}

// Waits for a worker that has been `killed` or has closed its end, and says how it ended. One
// that closed its end but lives on is killed after a moment.
UserText WorkerPool::Reap(Worker& worker, bool killed) {
    if (worker.socket >= 0) {
        ::close(worker.socket);
        worker.socket = -1;
    }
    worker.receivedFile = FileCloser();
    int status = 0;
    pid_t reaped = 0;
    for (int tries = 0; !killed && tries < 200; ++tries) {
        reaped = ::waitpid(worker.pid, &status, WNOHANG);
        if (reaped != 0) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (reaped == 0) {
        ::kill(worker.pid, SIGKILL);
        reaped = ::waitpid(worker.pid, &status, 0);
    }
    worker.pid = 0;
    if (reaped > 0 && WIFSIGNALED(status)) {
        //: %1 is the number of the signal that ended the photo library, such as 11. The photo
        //: library is the program library that reads and writes photos' metadata.
        return {Translatable("PhotoReason", "the photo library failed on it (signal %1)"),
                {UserText::Verbatim(std::to_string(WTERMSIG(status)))}};
    }
    //: %1 is the photo worker's exit status, a number. The photo library is the program
    //: library that reads and writes photos' metadata.
    return {Translatable("PhotoReason", "the photo library failed on it (exit status %1)"),
            {UserText::Verbatim(std::to_string(reaped > 0 ? WEXITSTATUS(status) : -1))}};
}

}  // namespace quorvane::photo
