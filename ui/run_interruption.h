#pragma once
// SIGTERM, SIGINT or SIGHUP while photos are being written (a logout, Ctrl+C in the terminal
// the window was started from): the run is asked to stop at a batch's edge, as the companion's
// is, instead of the window dying with new files half staged.

#include <signal.h>

class RunInterruption {
  public:
    // Catches the three signals while it lives; the previous handling comes back afterwards.
    RunInterruption();
    ~RunInterruption();
    RunInterruption(const RunInterruption&) = delete;
    RunInterruption& operator=(const RunInterruption&) = delete;

    // The signal that came, or 0.
    int Caught() const;

  private:
    struct sigaction previous_[3]{};
};
