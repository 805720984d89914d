/*
 * Installs one handler for SIGTERM, SIGINT and SIGHUP that only stores the signal's number in a
 * static atomic flag, which Caught reads; the destructor puts back the handlers saved in
 * previous_.
 */
#include "signal_watch.h"

#include <atomic>

namespace quorvane {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler can reach nothing but a flag of static storage.
std::atomic<int>& CaughtSignal() {
    static std::atomic<int> caught{0};
    return caught;
}

void NoteSignal(int signal) {
    CaughtSignal().store(signal);
}

}  // namespace

SignalWatch::SignalWatch(Again again) {
    static_assert(std::atomic<int>::is_always_lock_free);
    // Cleared so that a signal noted under an earlier watch is not reported by this one.
    CaughtSignal().store(0);
    struct sigaction action {};
    action.sa_handler = &NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | (again == Again::EndsProgram ? SA_RESETHAND : 0);
    for (int i = 0; i < 3; ++i) {
        ::sigaction(kSignals[i], &action, &previous_[i]);
    }
}

SignalWatch::~SignalWatch() {
    for (int i = 0; i < 3; ++i) {
        ::sigaction(kSignals[i], &previous_[i], nullptr);
    }
}

int SignalWatch::Caught() const {
    return CaughtSignal().load();
}

}  // namespace quorvane
