// A photo worker for the tests: the real one, except that a photo whose bytes hold one of the
// markers below makes it fail the way a broken photo library would.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <exiv2/exiv2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "photo_worker.h"

namespace {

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
        for (;;) {
            ::pause();
        }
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
            ::kill(::getppid(), signal);
        }
    }
    if (Holds(job, "-THEN-HANG")) {
        for (;;) {
            ::pause();
        }
    }
}

}  // namespace

int main() {
    return quorvane::photo::ServePhotoJobs(&Fail);
}
