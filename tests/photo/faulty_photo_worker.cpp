// A photo worker for the tests: the real one, sandbox and all, except that a photo whose bytes
// hold one of the markers below makes it fail the way a broken photo library would.
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <exiv2/exiv2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "photo_worker.h"

namespace {

// The sandbox lets no signal out of the worker: a helper started before it sends them on, and
// answers once it has, so that the signal is on its way before the job goes on.
int signaller = -1;

void StartSignaller() {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        std::abort();
    }
    const pid_t engine = ::getppid();
    if (::fork() == 0) {
        ::close(0);  // the engine must see the worker's socket close when the worker ends
        ::close(1);
        ::close(ends[1]);
        int signal = 0;
        while (::read(ends[0], &signal, sizeof signal) == sizeof signal) {
            ::kill(engine, signal);
            if (::write(ends[0], "k", 1) != 1) {
                break;
            }
        }
        ::_exit(0);
    }
    ::close(ends[0]);
    signaller = ends[1];
}

void SignalEngine(int signal) {
    char sent = 0;
    if (::write(signaller, &signal, sizeof signal) != sizeof signal ||
        ::read(signaller, &sent, 1) != 1) {
        std::abort();
    }
}

// Blocks for good, as a library stuck in a loop would, with no call the sandbox forbids.
[[noreturn]] void Hang() {
    static std::atomic<int> never{0};
    for (;;) {
        never.wait(0);
    }
}

bool Holds(const quorvane::photo::WorkerJob& job, const char* marker) {
    return job.bytes.find(marker) != std::string::npos;
}

void Fail(const quorvane::photo::WorkerJob& job) {
    if (Holds(job, "QUORVANE-TEST-CRASH")) {
        ::raise(SIGSEGV);
    }
    if (Holds(job, "QUORVANE-TEST-WARN-ABORT")) {
        Exiv2::LogMsg(Exiv2::LogMsg::warn).os() << "Directory IFD0 has an unexpected next pointer";
        std::abort();
    }
    if (Holds(job, "QUORVANE-TEST-ABORT")) {
        std::abort();
    }
    if (Holds(job, "QUORVANE-TEST-HANG")) {
        Hang();
    }
    if (Holds(job, "QUORVANE-TEST-GREEDY")) {
        // Address space without end, each block touched once so that it is really taken.
        std::vector<std::unique_ptr<char[]>> blocks;
        for (;;) {
            blocks.emplace_back(new char[std::size_t{64} << 20]);
            blocks.back()[0] = 1;
        }
    }
    // The engine's own process gets the signal, as from the user, while this photo is worked on;
    // then, for the one that hangs, the photo is never done.
    for (const auto& [marker, signal] :
         {std::pair{"QUORVANE-TEST-SIGINT", SIGINT}, std::pair{"QUORVANE-TEST-SIGTERM", SIGTERM},
          std::pair{"QUORVANE-TEST-SIGHUP", SIGHUP}}) {
        if (Holds(job, marker)) {
            SignalEngine(signal);
        }
    }
    if (Holds(job, "-THEN-HANG")) {
        Hang();
    }
}

}  // namespace

int main() {
    StartSignaller();
    return quorvane::photo::ServePhotoJobs(&Fail);
}
