// apply of many photos: the order of flushes and renames read off strace, a run killed or
// interrupted at several moments, and the next run afterwards. Each photo must be its old bytes
// or a complete new file at every moment.

#include <signal.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "cli_harness.h"
#include "photo_harness.h"
#include "photo_presets.h"

namespace quorvane::cli::test {
namespace {

std::vector<std::string> CopiesOfLandscape(const ScratchDir& scratch, const std::string& folder,
                                           std::size_t count) {
    fs::create_directories(scratch / folder);
    std::vector<std::string> photos;
    for (std::size_t i = 0; i < count; ++i) {
        photos.push_back(CopyPhoto(scratch, "landscape.jpg",
                                   folder + "/DSC_" + std::to_string(1000 + i) + ".JPG"));
    }
    return photos;
}

// The system calls of every thread, as strace -ff -ttt wrote them, in the order they began,
// without their timestamps.
std::vector<std::string> MergedTrace(const std::string& prefix) {
    std::vector<std::pair<double, std::string>> calls;
    const fs::path folder = fs::path(prefix).parent_path();
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().string().rfind(prefix + ".", 0) != 0) {
            continue;
        }
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            const std::size_t space = line.find(' ');
            if (space != std::string::npos && std::isdigit(static_cast<unsigned char>(line[0]))) {
                calls.emplace_back(std::stod(line.substr(0, space)), line.substr(space + 1));
            }
        }
        fs::remove(entry.path());
    }
    std::stable_sort(calls.begin(), calls.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> lines;
    for (auto& [time, line] : calls) {
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Walks the trace: every rename's new file was flushed before it (its own fsync, or a sync of
// its whole filesystem after it was opened and then a wait for its own write-back), and each
// line of progress ("K of N photos") comes after the flush of the folder of each of the first K
// photos renamed. Returns how many renames it saw. Only the opens of new files and folders
// name a descriptor: a photo read on another thread may reuse a number, and lines are ordered
// by when their calls began.
std::size_t ExpectFlushesBeforeRenamesAndReports(const std::vector<std::string>& trace) {
    static const std::regex kOpen(
        R"re(^openat\(AT_FDCWD, "([^"]+)", [^)]*(O_CREAT|O_DIRECTORY).*\) = (\d+)$)re");
    static const std::regex kFsync(R"re(^fsync\((\d+)\) += 0$)re");
    static const std::regex kSyncfs(R"re(^syncfs\((\d+)\) += 0$)re");
    static const std::regex kWaitForWriteBack(
        R"re(^sync_file_range\((\d+), 0, 0, .*SYNC_FILE_RANGE_WAIT_AFTER\) += 0$)re");
    // A file that is new is renamed into a name nothing holds (renameat2 RENAME_NOREPLACE).
    static const std::regex kRename(
        R"re(^rename(?:at2)?\((?:AT_FDCWD, )?"([^"]+)", )re"
        R"re((?:AT_FDCWD, )?"([^"]+)"(?:, RENAME_NOREPLACE)?\) += 0$)re");
    static const std::regex kProgress(R"re(^write\(2, "\\r(\d+) of \d+ photos".*$)re");
    std::map<std::string, std::string> pathOfFd;
    std::map<std::string, std::size_t> openedAt;  // path -> the line of its last open
    std::size_t lastSyncfs = 0;                   // its line, plus one; 0 before any
    std::set<std::string> flushedFiles;
    std::vector<std::string> renamedFolders;            // of each rename, in order
    std::map<std::string, std::size_t> renamesCovered;  // folder -> renames its flush covered
    std::size_t renames = 0;
    std::smatch m;
    for (std::size_t at = 0; at < trace.size(); ++at) {
        const std::string& line = trace[at];
        if (std::regex_match(line, m, kOpen)) {
            pathOfFd[m[3]] = m[1];
            openedAt[m[1]] = at;
        } else if (std::regex_match(line, m, kSyncfs)) {
            lastSyncfs = at + 1;
        } else if (std::regex_match(line, m, kWaitForWriteBack)) {
            const std::string path = pathOfFd[m[1]];
            if (lastSyncfs > openedAt[path] + 1) {
                flushedFiles.insert(path);
            }
        } else if (std::regex_match(line, m, kFsync)) {
            const std::string path = pathOfFd[m[1]];
            flushedFiles.insert(path);
            renamesCovered[path] = renamedFolders.size();
        } else if (std::regex_match(line, m, kRename)) {
            EXPECT_TRUE(flushedFiles.count(m[1])) << "renamed before its flush: " << m[1];
            if (m[2].str().find("/quorvane/undo/") != std::string::npos) {
                continue;  // a part of the undo journal, no photo
            }
            renamedFolders.push_back(FolderOf(m[2]));
            ++renames;
        } else if (std::regex_match(line, m, kProgress)) {
            const std::size_t done = std::stoul(m[1]);
            EXPECT_LE(done, renamedFolders.size()) << line;
            for (std::size_t i = 0; i < done && i < renamedFolders.size(); ++i) {
                EXPECT_GT(renamesCovered[renamedFolders[i]], i)
                    << "photo " << i + 1 << " reported done before its folder's flush";
            }
        }
    }
    return renames;
}

// Enough photos for two batches, the first committed on a thread of its own while the second
// is staged.
// Photos whose new bytes come back in memory files (64 kB and more) under a limit of 300 open
// files: each memory file is let go of as its photo is staged, so none of 300 runs out.
TEST(CliApplyBatch, ThreeHundredLargerPhotosUnderALowOpenFileLimitAreAllWritten) {
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    fs::create_directories(scratch / "card");
    const std::string bytes = ReadBytes(PhotoFixture("landscape.jpg")) + std::string(70000, '\0');
    std::vector<std::string> args{preset};
    for (int i = 0; i < 300; ++i) {
        args.push_back(scratch / ("card/DSC_" + std::to_string(1000 + i) + ".JPG"));
        WriteBytes(args.back(), bytes);
    }
    args.insert(args.begin(), "apply");

    const CliResult result = RunCliFromShell("ulimit -n 300 && exec \"$0\" \"$@\"", args);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "quorvane-cli: 300 photos. Written in place: 300. Sidecars written: 0. "
                          "Left as they were: 0.\n");
    const CliResult cities =
        RunProgram("exiftool", {"-q", "-p", "$XMP-photoshop:City", scratch / "card"});
    std::istringstream lines(cities.out);
    std::size_t lyon = 0;
    for (std::string line; std::getline(lines, line);) {
        lyon += line == "Lyon" ? 1 : 0;
    }
    EXPECT_EQ(lyon, 300u);
    EXPECT_EQ(FilesIn(scratch / "card").size(), 300u);
}

TEST(CliApplyBatch, EveryRenameFollowsItsFlushAndEveryReportItsFoldersFlush) {
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    std::vector<std::string> photos = CopiesOfLandscape(scratch, "day1", 180);
    for (const std::string& photo : CopiesOfLandscape(scratch, "day2", 120)) {
        photos.push_back(photo);
    }
    const std::string prefix = scratch / "trace";
    const std::string strace = "strace -ff -ttt -o " + prefix +
                               " -E ASAN_OPTIONS=detect_leaks=0 -e "
                               "trace=openat,fsync,syncfs,sync_file_range,rename,renameat2,write ";
    // script gives the run a terminal, so that it shows its progress.
    std::string command = strace + QUORVANE_CLI + " apply " + preset;
    for (const std::string& photo : photos) {
        command += " " + photo;
    }
    const CliResult result = RunProgram("script", {"-qec", command, "/dev/null"});
    ASSERT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(ExpectFlushesBeforeRenamesAndReports(MergedTrace(prefix)), photos.size());
    EXPECT_NE(result.out.find("300 of 300 photos"), std::string::npos) << result.out;

    const std::string saved = scratch / "saved.nms";
    ASSERT_EQ(RunProgram("strace",
                         {"-ff", "-ttt", "-o", prefix, "-E", "ASAN_OPTIONS=detect_leaks=0", "-e",
                          "trace=openat,fsync,rename,renameat2", QUORVANE_CLI, "write", saved},
                         R"({"Profile": "New"})")
                  .status,
              0);
    const std::vector<std::string> trace = MergedTrace(prefix);
    EXPECT_EQ(ExpectFlushesBeforeRenamesAndReports(trace), 1u);
    // The folder's flush comes after the rename.
    const auto rename = std::find_if(
        trace.begin(), trace.end(), [](const std::string& l) { return l.rfind("rename", 0) == 0; });
    ASSERT_NE(rename, trace.end());
    EXPECT_TRUE(std::any_of(rename, trace.end(),
                            [](const std::string& l) { return l.rfind("fsync(", 0) == 0; }));
}

// A run started in the background, its standard error going to a file.
class BackgroundRun {
  public:
    BackgroundRun(const std::vector<std::string>& args, const std::string& errorFile)
        : pid_(StartProgram(QUORVANE_CLI, args, "/dev/null", "/dev/null", errorFile)) {}
    // Sends `signal` after `delay` and returns the exit status (128 + signal when it killed).
    int StopAfter(std::chrono::milliseconds delay, int signal) {
        std::this_thread::sleep_for(delay);
        ::kill(pid_, signal);
        return WaitForExit(pid_);
    }

  private:
    pid_t pid_;
};

// How many of `photos` hold the new values; fails for any that is neither its old bytes nor
// a whole new file with the old image data and the new city, as ExifTool reads it.
std::size_t CountWhollyNew(const std::vector<std::string>& photos, const std::string& oldBytes) {
    const std::string oldImage = JpegImageData(oldBytes);
    std::vector<std::string> changed;
    for (const std::string& photo : photos) {
        const std::string bytes = ReadBytes(photo);
        if (bytes != oldBytes) {
            EXPECT_EQ(JpegImageData(bytes), oldImage) << photo;
            changed.push_back(photo);
        }
    }
    if (changed.empty()) {
        return 0;
    }
    std::vector<std::string> args{"-json", "-XMP-photoshop:City"};
    args.insert(args.end(), changed.begin(), changed.end());
    const nlohmann::json tags = nlohmann::json::parse(RunProgram("exiftool", args).out);
    EXPECT_EQ(tags.size(), changed.size());
    for (const nlohmann::json& photo : tags) {
        EXPECT_EQ(photo.value("City", ""), "Lyon") << photo.dump();
    }
    return changed.size();
}

bool IsOurLeftover(const std::string& path) {
    return fs::path(path).filename().string().ends_with(".quorvane.tmp");
}

// Killed outright at several moments, then run again: the next run clears what was left.
TEST(CliApplyBatch, KilledRunLeavesEachPhotoWholeAndTheNextRunClearsItsLeftovers) {
    const std::string oldBytes = ReadBytes(PhotoFixture("landscape.jpg"));
    for (const int ms : {30, 150, 400}) {
        const ScratchDir scratch;
        const std::string preset = CityPresetFile(scratch);
        const std::vector<std::string> photos = CopiesOfLandscape(scratch, "card", 1000);
        std::vector<std::string> args{"apply", preset};
        args.insert(args.end(), photos.begin(), photos.end());
        BackgroundRun(args, scratch / "err").StopAfter(std::chrono::milliseconds(ms), SIGKILL);
        const std::size_t done = CountWhollyNew(photos, oldBytes);
        std::size_t leftovers = 0;
        for (const std::string& path : FilesIn(scratch / "card")) {
            leftovers += IsOurLeftover(path) ? 1 : 0;
        }
        std::cout << "killed after " << ms << " ms: " << done << " photos new, " << leftovers
                  << " new files left\n";

        const CliResult again = RunCli(args);
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(CountWhollyNew(photos, oldBytes), photos.size());
        std::vector<std::string> expected = photos;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(FilesIn(scratch / "card"), expected) << "after a kill at " << ms << " ms";
    }
}

TEST(CliApplyBatch, InterruptedRunStopsWholeSaysHowManyWereDoneAndExits130) {
    const std::string oldBytes = ReadBytes(PhotoFixture("landscape.jpg"));
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        for (const int ms : {150, 600}) {
            const ScratchDir scratch;
            const std::string preset = CityPresetFile(scratch);
            const std::vector<std::string> photos = CopiesOfLandscape(scratch, "card", 1000);
            std::vector<std::string> args{"apply", preset};
            args.insert(args.end(), photos.begin(), photos.end());
            const std::string errors = scratch / "err";
            const int status =
                BackgroundRun(args, errors).StopAfter(std::chrono::milliseconds(ms), signal);
            const std::size_t done = CountWhollyNew(photos, oldBytes);
            const std::string err = ReadBytes(errors);
            if (status == 130 && !err.empty()) {  // the run caught the signal
                EXPECT_EQ(err,
                          ErrorLine("Interrupted: " + std::to_string(done) +
                                    " of 1000 photos were done; the others are as they "
                                    "were") +
                              ErrorLine("1000 photos. Written in place: " + std::to_string(done) +
                                        ". Sidecars written: 0. Left as they were: " +
                                        std::to_string(1000 - done) + "."));
            } else if (status == 0) {  // the run was over before the signal came
                EXPECT_EQ(done, photos.size());
            } else {  // the signal came before the run could catch it
                EXPECT_EQ(status, 128 + signal);
                EXPECT_EQ(done, 0u);
            }
            std::vector<std::string> expected = photos;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(FilesIn(scratch / "card"), expected) << "signal " << signal << " at " << ms;
        }
    }
}

}  // namespace
}  // namespace quorvane::cli::test
