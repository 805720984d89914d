#pragma once
// Ctrl+C or SIGTERM during a long run: the first asks the run to stop where every file is
// whole; a second one ends the program at once, as the signal always would.

#include <signal.h>

namespace quorvane::cli {

// The exit status of a run that stopped because it was asked to.
inline constexpr int kExitInterrupted = 130;

// Catches SIGINT and SIGTERM while it lives; the previous handling comes back afterwards.
class InterruptionWatch {
  public:
    InterruptionWatch();
    ~InterruptionWatch();
    InterruptionWatch(const InterruptionWatch&) = delete;
    InterruptionWatch& operator=(const InterruptionWatch&) = delete;

    // True once either signal has come.
    bool Requested() const;

  private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

}  // namespace quorvane::cli
