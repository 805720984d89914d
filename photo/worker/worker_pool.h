#pragma once
// Photo workers: processes that parse and rewrite photos for this one, so that a crash, an
// abort, a hang or a runaway allocation of the photo library ends one photo, not the run or
// the window. They are handed bytes, never paths to write; every file operation stays here.
// Each job has a time limit and each worker a memory limit; a worker that dies or overruns is
// killed and another started for the next job. Nothing a worker says is believed for being
// said: an answer out of turn, too large, or whose photo's image data is not the old one ends
// the worker, and the job with that reason.

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "worker_protocol.h"

namespace quorvane::photo {

// How a job ended: its result when the worker ran it to its end (a failure of the library is
// in it), else why the worker ended (`ended`, a reason such as "the photo library failed on
// it (signal 11)"). `libraryMessages` are what the library said while it worked on the job.
struct WorkerOutcome {
    std::optional<WorkerResult> result;
    UserText ended;
    std::vector<std::string> libraryMessages;
};

// The reason for a job that reached its worker's memory limit.
UserText OutOfMemoryReason();

// `reason` with the library's messages, if it said any, after it.
UserText WithLibraryMessages(UserText reason, const std::vector<std::string>& messages);

// The worker program: $QUORVANE_PHOTO_WORKER when set, else quorvane-photo-worker beside this
// program or in its private folder. Throws PresetError when there is none.
std::string PhotoWorkerProgram();

class WorkerPool {
  public:
    // Up to `size` workers (at least one), started as jobs need them.
    explicit WorkerPool(unsigned size);
    // Kills and reaps every worker.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues `job`; the number returned is Wait's.
    std::size_t Submit(WorkerJob job);

    // Runs the queue until job `ticket` has ended. `stopping` is asked every tenth of a second
    // while it waits; once it says true, nothing is returned (the job stays queued or running).
    // Throws PresetError when no worker can be started.
    std::optional<WorkerOutcome> Wait(std::size_t ticket, const std::function<bool()>& stopping);

  private:
    using Clock = std::chrono::steady_clock;
    struct Worker {
        pid_t pid = 0;
        int socket = -1;
        std::optional<std::size_t> ticket;  // the job it runs
        std::uint64_t job = 0;              // that job's id
        JobKind kind = JobKind::ReadFields;
        // The job's old bytes, or a descriptor of its photo, to check the answer against.
        std::string oldBytes;
        FileCloser oldFile;
        std::uint64_t oldSize = 0;
        Clock::time_point deadline;
        std::chrono::seconds limit{0};
        std::string received;
        FileCloser receivedFile;  // a sealed memory file the result's bytes are in
        std::vector<std::string> messages;
    };

    void Dispatch();
    void Start(Worker& worker);
    void Send(Worker& worker, std::size_t ticket, WorkerJob job);
    void Pump(Clock::duration longest);
    void Receive(Worker& worker);
    void Take(Worker& worker, WorkerMessage message);
    void Refuse(Worker& worker, UserText reason);
    static bool Quiet(const Worker& worker);
    void Finish(Worker& worker, WorkerOutcome outcome);
    void Ended(Worker& worker, UserText reason);
    static UserText Reap(Worker& worker, bool killed);

    std::string program_;
    std::vector<Worker> workers_;
    std::deque<std::pair<std::size_t, WorkerJob>> queue_;
    std::map<std::size_t, WorkerOutcome> finished_;
    std::size_t nextTicket_ = 0;
    std::random_device random_;
};

}  // namespace quorvane::photo
