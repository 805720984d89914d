// An import told to stop while the photo library hangs on the photo ends at once, and leaves
// no worker behind: a closed window must not keep the program alive until the time limit.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>

#include "../test_support.h"
#include "photo_import.h"

namespace quorvane::photo {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The faulty worker instead of the real one while it lives.
class FaultyWorker {
  public:
    FaultyWorker() { ::setenv("QUORVANE_PHOTO_WORKER", QUORVANE_FAULTY_WORKER, 1); }
    ~FaultyWorker() { ::unsetenv("QUORVANE_PHOTO_WORKER"); }
};

// Whether this process has a child, running or not yet reaped.
bool HasChildren() {
    return !(::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD);
}

TEST(PhotoImportStop, StoppedImportOfAHangingPhotoEndsAtOnceAndKillsItsWorker) {
    const FaultyWorker faulty;
    const test::ScratchDir scratch;
    const std::string photo = scratch / "DSC_0001.JPG";
    test::WriteBytes(photo,
                     test::ReadBytes(test::DataFile("photo/landscape.jpg")) + "QUORVANE-TEST-HANG");
    ASSERT_FALSE(HasChildren());
    const Clock::time_point start = Clock::now();
    Clock::time_point stopped;
    bool workerRan = false;
    // Asked on this thread while the worker hangs; says stop after half a second.
    const auto stopping = [&] {
        if (Clock::now() - start < 500ms) {
            return false;
        }
        workerRan = HasChildren();
        stopped = Clock::now();
        return true;
    };

    const std::optional<PresetRecord> record = ImportPhoto(photo, {}, nullptr, stopping);
    const auto ended = Clock::now();

    EXPECT_FALSE(record.has_value());
    EXPECT_TRUE(workerRan);
    EXPECT_LT(ended - stopped, 1s);
    EXPECT_FALSE(HasChildren());
}

}  // namespace
}  // namespace quorvane::photo
