#pragma once
// Ctrl+C, SIGTERM or SIGHUP (the terminal closed) during a long run: the first asks the run to
// stop where every file is whole; a second one ends the program at once, as the signal would.

#include <signal.h>

namespace quorvane::cli {

// The exit status of a run that stopped because it was asked to.
inline constexpr int kExitInterrupted = 130;

// Catches SIGINT, SIGTERM and SIGHUP while it lives; the previous handling comes back after.
class InterruptionWatch {
  public:
    InterruptionWatch();
    ~InterruptionWatch();
    InterruptionWatch(const InterruptionWatch&) = delete;
    InterruptionWatch& operator=(const InterruptionWatch&) = delete;

    // True once any of them has come.
    bool Requested() const;

  private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
    struct sigaction previousHup_ {};
};

}  // namespace quorvane::cli
