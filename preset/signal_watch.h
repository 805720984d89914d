#pragma once
// SIGINT, SIGTERM and SIGHUP during a long run (Ctrl+C, a logout, the terminal closed): noted
// instead of ending the program, so that the run can stop where every file is whole. What a
// second signal does, and whether the signal is given again once the run has stopped, is the
// caller's to choose.

#include <signal.h>

namespace quorvane {

class SignalWatch {
  public:
    // How a signal that has come once is taken when it comes again: noted as the first was, or
    // given its default handling, which ends the program at once.
    enum class Again { Noted, EndsProgram };

    // Catches the three signals while it lives; the previous handling comes back afterwards.
    // Interrupted system calls are restarted, so every write in progress goes on.
    explicit SignalWatch(Again again);
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // The signal that came last, or 0.
    int Caught() const;

  private:
    struct sigaction previous_[3]{};
};

}  // namespace quorvane
