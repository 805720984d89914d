// A photo that makes the photo library crash, abort, hang or allocate without end is that
// photo's error: the others are written, it is left whole, and nothing of the run is left
// behind. The faults come from a test build of the photo worker.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "cli_harness.h"
#include "photo_harness.h"
#include "photo_presets.h"

namespace quorvane::cli::test {
namespace {

// The faulty worker instead of the real one while it lives.
class FaultyWorker {
  public:
    FaultyWorker() { ::setenv("QUORVANE_PHOTO_WORKER", QUORVANE_FAULTY_WORKER, 1); }
    ~FaultyWorker() { ::unsetenv("QUORVANE_PHOTO_WORKER"); }
};

// The worker that answers as one taken over by its photo would, while it lives.
class HostileWorker {
  public:
    HostileWorker() { ::setenv("QUORVANE_PHOTO_WORKER", QUORVANE_HOSTILE_WORKER, 1); }
    ~HostileWorker() { ::unsetenv("QUORVANE_PHOTO_WORKER"); }
};

// Processes still running the program at `path`.
std::size_t ProcessesOf(const std::string& path) {
    std::size_t found = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::error_code error;
        const fs::path exe = fs::read_symlink(entry.path() / "exe", error);
        found += !error && exe == fs::canonical(path) ? 1 : 0;
    }
    return found;
}

std::string CityOf(const std::string& photo) {
    return TagText(ReadTagsWithExifTool(photo), "XMP-photoshop:City");
}

// A copy of landscape.jpg with `marker` after its end, where a JPEG reader never looks.
std::string MarkedPhoto(const ScratchDir& scratch, const std::string& name,
                        const std::string& marker) {
    const std::string path = scratch / name;
    WriteBytes(path, ReadBytes(PhotoFixture("landscape.jpg")) + marker);
    return path;
}

std::string LeftLine(const std::string& photo, const std::string& reason) {
    return ErrorLine("\"" + photo + "\": " + reason + "; left as it is");
}

// The sanitizer catches a segmentation fault itself and exits with its own status.
std::string CrashReason() {
    return UnderAddressSanitizer() ? "the photo library failed on it (exit status 1)"
                                   : "the photo library failed on it (signal 11)";
}

TEST(CliPhotoIsolation, FailingPhotosAreNamedAndLeftWholeAndTheOthersWritten) {
    const FaultyWorker faulty;
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    struct Fault {
        std::string marker;
        std::string reason;
    };
    std::vector<Fault> faults{
        {"QUORVANE-TEST-CRASH", CrashReason()},
        {"QUORVANE-TEST-ABORT", "the photo library failed on it (signal 6)"},
        {"QUORVANE-TEST-HANG", "the photo library took more than 10 seconds on it"},
    };
    // Without its own memory limit the sanitizer's build would take the machine's memory.
    if (!UnderAddressSanitizer()) {
        faults.push_back({"QUORVANE-TEST-GREEDY",
                          "the photo library needed more memory than it may have for one photo"});
    }
    std::vector<std::string> args{"apply", preset};
    std::vector<std::string> good;
    std::vector<std::string> bad;
    std::string expected;
    for (std::size_t i = 0; i < faults.size(); ++i) {
        good.push_back(CopyPhoto(scratch, "landscape.jpg", "good" + std::to_string(i) + ".jpg"));
        bad.push_back(MarkedPhoto(scratch, "bad" + std::to_string(i) + ".jpg", faults[i].marker));
        args.push_back(good.back());
        args.push_back(bad.back());
        expected += LeftLine(bad.back(), faults[i].reason);
    }
    std::vector<std::string> badBytes;
    for (const std::string& photo : bad) {
        badBytes.push_back(ReadBytes(photo));
    }
    std::vector<std::string> filesBefore = FilesIn(scratch.path());

    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(WithoutSummary(result.err), expected);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_EQ(ReadBytes(bad[i]), badBytes[i]) << bad[i];
    }
    for (const std::string& photo : good) {
        EXPECT_EQ(CityOf(photo), "Lyon") << photo;
    }
    EXPECT_EQ(FilesIn(scratch.path()), filesBefore);
}

TEST(CliPhotoIsolation, ImportOfAPhotoThatCrashesTheLibraryNamesItAndSavesNothing) {
    const FaultyWorker faulty;
    const ScratchDir scratch;
    const std::string photo = MarkedPhoto(scratch, "bad.jpg", "QUORVANE-TEST-ABORT");
    const std::string output = scratch / "out.nms";
    const CliResult result = RunCli({"import", photo, "-o", output});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(WithoutSummary(result.err),
              ErrorLine("Unable to open file \"" + photo +
                        "\": the photo library failed on it (signal 6)"));
    EXPECT_FALSE(fs::exists(output));
}

// A worker that answers out of turn, hands back what its photo could not become, or says more
// than it may is killed, and its photo left as it was and named with that reason; the other
// photos (more than there are workers, so workers serve several) are written all the same.
TEST(CliPhotoIsolation, AWorkersUntrueAnswersAreRefusedAndItIsKilled) {
    const HostileWorker hostile;
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    const struct {
        const char* marker;
        std::string reason;
    } cases[] = {
        {"HOSTILE-CHANGE", "the photo worker's result changes the image data"},
        {"HOSTILE-SWAP", "the photo worker's result changes the image data"},
        {"HOSTILE-SCRIPT", "the photo worker's result changes the image data"},
        {"HOSTILE-EARLY", "the photo worker answered out of turn"},
        {"HOSTILE-DOUBLE", "the photo worker answered out of turn"},
        {"HOSTILE-TEXT", "the photo worker's answer holds more text than it may"},
        {"HOSTILE-HUGE", "the photo worker's answer is larger than it may be"},
        {"HOSTILE-LARGE", "the photo worker's result is larger than the photo may become"},
        {"HOSTILE-TRICKLE",
         "the photo library took more than 10 seconds on it (the photo library "
         "said: tick; tick; tick; tick; tick; tick; tick; tick)"},
    };
    // Each photo's bytes after its image are its own (and take its new bytes past the size sent
    // in a memory file), so no two photos have the same image data.
    const std::string fixture = ReadBytes(PhotoFixture("landscape.jpg"));
    auto photo = [&](const std::string& name, std::size_t index, const std::string& marker) {
        const std::string path = scratch / name;
        WriteBytes(path, fixture + std::string(80 << 10, static_cast<char>('a' + index)) + marker);
        return path;
    };
    std::vector<std::string> args{"apply", preset};
    std::vector<std::string> good;
    std::vector<std::string> bad;
    std::string expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        good.push_back(photo("good" + std::to_string(i) + ".jpg", 2 * i, ""));
        bad.push_back(photo("bad" + std::to_string(i) + ".jpg", 2 * i + 1, cases[i].marker));
        args.push_back(good.back());
        args.push_back(bad.back());
        expected += LeftLine(bad.back(), cases[i].reason);
    }
    std::vector<std::string> goodImages;
    std::vector<std::string> badBytes;
    for (std::size_t i = 0; i < bad.size(); ++i) {
        goodImages.push_back(JpegImageData(ReadBytes(good[i])));
        badBytes.push_back(ReadBytes(bad[i]));
    }
    std::vector<std::string> filesBefore = FilesIn(scratch.path());

    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(WithoutSummary(result.err), expected);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_EQ(ReadBytes(bad[i]), badBytes[i]) << cases[i].marker;
        EXPECT_EQ(CityOf(good[i]), "Lyon") << good[i];
        EXPECT_EQ(JpegImageData(ReadBytes(good[i])), goodImages[i]) << good[i];
    }
    EXPECT_EQ(FilesIn(scratch.path()), filesBefore);
    EXPECT_EQ(ProcessesOf(QUORVANE_HOSTILE_WORKER), 0u);
}

// What the library said before it failed is part of the photo's reason, never a raw line.
TEST(CliPhotoIsolation, LibraryMessagesBecomeThePhotosReason) {
    const FaultyWorker faulty;
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    const std::string photo = MarkedPhoto(scratch, "bad.jpg", "QUORVANE-TEST-WARN-ABORT");
    const std::string said =
        " (the photo library said: Directory IFD0 has an unexpected next pointer)";
    const CliResult applied = RunCli({"apply", preset, photo});
    EXPECT_EQ(applied.status, 1);
    EXPECT_EQ(WithoutSummary(applied.err),
              LeftLine(photo, "the photo library failed on it (signal 6)" + said));
    const CliResult imported = RunCli({"import", photo, "-o", scratch / "out.nms"});
    EXPECT_EQ(WithoutSummary(imported.err),
              ErrorLine("Unable to open file \"" + photo +
                        "\": the photo library failed on it (signal 6)" + said));
}

// Ctrl+C while photo 300 of 400 is rewritten: the first batch of 256 is committed, the one being
// staged is taken back, and the count told is that batch's edge. A photo that then hangs does
// not hold the run up: it stops long before that photo's 10 seconds are out.
TEST(CliPhotoIsolation, InterruptionTakesBackTheBatchBeingStaged) {
    const FaultyWorker faulty;
    const std::string oldBytes = ReadBytes(PhotoFixture("landscape.jpg"));
    std::vector<std::chrono::steady_clock::duration> took;
    for (const char* marker : {"QUORVANE-TEST-SIGINT", "QUORVANE-TEST-SIGINT-THEN-HANG"}) {
        const ScratchDir scratch;
        const std::string preset = CityPresetFile(scratch);
        std::vector<std::string> args{"apply", preset};
        for (int i = 0; i < 400; ++i) {
            const std::string name = "DSC_" + std::to_string(1000 + i) + ".JPG";
            args.push_back(i == 300 ? MarkedPhoto(scratch, name, marker)
                                    : CopyPhoto(scratch, "landscape.jpg", name));
        }
        const auto start = std::chrono::steady_clock::now();
        const CliResult result = RunCli(args);
        took.push_back(std::chrono::steady_clock::now() - start);
        std::size_t written = 0;
        for (std::size_t i = 2; i < args.size(); ++i) {
            written += ReadBytes(args[i]) != oldBytes && i != 302 ? 1 : 0;
        }
        EXPECT_EQ(result.status, 130) << marker;
        EXPECT_EQ(written % 256, 0u) << marker << ": " << written;
        EXPECT_EQ(WithoutSummary(result.err),
                  ErrorLine("Interrupted: " + std::to_string(written) +
                            " of 400 photos were done; the others are as they were"));
        EXPECT_EQ(FilesIn(scratch.path()).size(), args.size() - 1) << marker;
    }
    EXPECT_LT(took[1], took[0] + std::chrono::seconds(7));
}

}  // namespace
}  // namespace quorvane::cli::test
