#include "interruption.h"

#include <atomic>

namespace quorvane::cli {
namespace {

// A signal handler can reach nothing but a flag of static storage.
std::atomic<bool>& InterruptionFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}

void NoteInterruption(int) {
    InterruptionFlag().store(true);
}

}  // namespace

InterruptionWatch::InterruptionWatch() {
    static_assert(std::atomic<bool>::is_always_lock_free);
    InterruptionFlag().store(false);
    struct sigaction action {};
    action.sa_handler = &NoteInterruption;
    sigemptyset(&action.sa_mask);
    // Restarted calls keep every write going; the reset lets a second signal end the program.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    ::sigaction(SIGINT, &action, &previousInt_);
    ::sigaction(SIGTERM, &action, &previousTerm_);
    ::sigaction(SIGHUP, &action, &previousHup_);
}

InterruptionWatch::~InterruptionWatch() {
    ::sigaction(SIGINT, &previousInt_, nullptr);
    ::sigaction(SIGTERM, &previousTerm_, nullptr);
    ::sigaction(SIGHUP, &previousHup_, nullptr);
}

bool InterruptionWatch::Requested() const {
    return InterruptionFlag().load();
}

}  // namespace quorvane::cli
