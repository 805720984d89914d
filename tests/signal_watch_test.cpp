// The three signals of a stopped run are noted while the watch lives, and handled as before
// once it is gone; a second one is noted again or ends the program, as the caller chose.

#include "signal_watch.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace quorvane {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handling a test had in place before the watch, told apart from any other.
void Earlier(int) {}

void (*HandlerOf(int signal))(int) {
    struct sigaction now {};
    ::sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

TEST(SignalWatch, EachSignalIsNotedAndThePreviousHandlingComesBack) {
    for (const SignalWatch::Again again :
         {SignalWatch::Again::Noted, SignalWatch::Again::EndsProgram}) {
        for (const int signal : kSignals) {
            ::signal(signal, &Earlier);
            {
                const SignalWatch watch(again);
                EXPECT_EQ(watch.Caught(), 0);
                ::raise(signal);
                EXPECT_EQ(watch.Caught(), signal);
            }
            EXPECT_EQ(HandlerOf(signal), &Earlier) << signal;
            ::signal(signal, SIG_DFL);
        }
    }
}

TEST(SignalWatch, ASecondSignalIsNotedAgainOrEndsTheProgram) {
    for (const int signal : kSignals) {
        EXPECT_EXIT(
            {
                const SignalWatch watch(SignalWatch::Again::Noted);
                ::raise(signal);
                ::raise(signal);
                ::_exit(watch.Caught() == signal ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << signal;
        EXPECT_EXIT(
            {
                const SignalWatch watch(SignalWatch::Again::EndsProgram);
                ::raise(signal);
                ::raise(watch.Caught() == signal ? signal : SIGKILL);
                ::_exit(0);
            },
            testing::KilledBySignal(signal), "")
            << signal;
    }
}

}  // namespace
}  // namespace quorvane
