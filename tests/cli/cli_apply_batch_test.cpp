// apply of many photos: the order of flushes and renames read off strace, a run killed or
// interrupted at several moments, and the next run afterwards. Each photo must be its old bytes
// or a complete new file at every moment.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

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

std::string CityPreset(const ScratchDir& scratch) {
    PresetRecord preset;
    preset.Set(PresetField::City, "Lyon");
    return PresetFile(scratch, preset);
}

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

// One thread's system calls as strace -ff wrote them, in order.
std::vector<std::string> TraceLines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The main thread's trace: the one that ran the program's execve.
std::vector<std::string> MainThreadTrace(const std::string& prefix) {
    const fs::path folder = fs::path(prefix).parent_path();
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().string();
        if (name.rfind(prefix + ".", 0) != 0) {
            continue;
        }
        std::vector<std::string> lines = TraceLines(name);
        if (!lines.empty() && lines.front().rfind("execve(", 0) == 0) {
            return lines;
        }
    }
    ADD_FAILURE() << "no trace of the main thread";
    return {};
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Walks the trace: every rename's new file was flushed before it, and each line of progress
// ("K of N photos") comes after the flush of the folder of each of the first K photos renamed.
// Returns how many renames it saw.
std::size_t ExpectFlushesBeforeRenamesAndReports(const std::vector<std::string>& trace) {
    static const std::regex kOpen(R"re(^openat\(AT_FDCWD, "([^"]+)", .*\) = (\d+)$)re");
    static const std::regex kFsync(R"re(^fsync\((\d+)\) += 0$)re");
    static const std::regex kRename(R"re(^rename\("([^"]+)", "([^"]+)"\) += 0$)re");
    static const std::regex kProgress(R"re(^write\(2, "\\r(\d+) of \d+ photos".*$)re");
    std::map<std::string, std::string> pathOfFd;
    std::set<std::string> flushedFiles;
    std::vector<std::string> renamedFolders;            // of each rename, in order
    std::map<std::string, std::size_t> renamesCovered;  // folder -> renames its flush covered
    std::size_t renames = 0;
    std::smatch m;
    for (const std::string& line : trace) {
        if (std::regex_match(line, m, kOpen)) {
            pathOfFd[m[2]] = m[1];
        } else if (std::regex_match(line, m, kFsync)) {
            const std::string path = pathOfFd[m[1]];
            flushedFiles.insert(path);
            renamesCovered[path] = renamedFolders.size();
        } else if (std::regex_match(line, m, kRename)) {
            EXPECT_TRUE(flushedFiles.count(m[1])) << "renamed before its flush: " << m[1];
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

TEST(CliApplyBatch, EveryRenameFollowsItsFlushAndEveryReportItsFoldersFlush) {
    const ScratchDir scratch;
    const std::string preset = CityPreset(scratch);
    std::vector<std::string> photos = CopiesOfLandscape(scratch, "day1", 15);
    for (const std::string& photo : CopiesOfLandscape(scratch, "day2", 10)) {
        photos.push_back(photo);
    }
    const std::string prefix = scratch / "trace";
    // script gives the run a terminal, so that it shows its progress.
    std::string command = "strace -ff -o " + prefix +
                          " -E ASAN_OPTIONS=detect_leaks=0 -e trace=execve,openat,fsync,rename,"
                          "write " +
                          std::string(QUORVANE_CLI) + " apply " + preset;
    for (const std::string& photo : photos) {
        command += " " + photo;
    }
    const CliResult result = RunProgram("script", {"-qec", command, "/dev/null"});
    ASSERT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(ExpectFlushesBeforeRenamesAndReports(MainThreadTrace(prefix)), photos.size());
    EXPECT_NE(result.out.find("25 of 25 photos"), std::string::npos) << result.out;

    const std::string saved = scratch / "saved.nms";
    for (const auto& entry : fs::directory_iterator(scratch.path())) {
        if (entry.path().filename().string().rfind("trace.", 0) == 0) {
            fs::remove(entry.path());
        }
    }
    ASSERT_EQ(RunProgram("strace",
                         {"-ff", "-o", prefix, "-E", "ASAN_OPTIONS=detect_leaks=0", "-e",
                          "trace=execve,openat,fsync,rename", QUORVANE_CLI, "write", saved},
                         R"({"Profile": "New"})")
                  .status,
              0);
    const std::vector<std::string> trace = MainThreadTrace(prefix);
    EXPECT_EQ(ExpectFlushesBeforeRenamesAndReports(trace), 1u);
    // The folder's flush comes after the rename.
    const auto rename = std::find_if(trace.begin(), trace.end(), [](const std::string& l) {
        return l.rfind("rename(", 0) == 0;
    });
    ASSERT_NE(rename, trace.end());
    EXPECT_TRUE(std::any_of(rename, trace.end(),
                            [](const std::string& l) { return l.rfind("fsync(", 0) == 0; }));
}

// A run started in the background, its standard error going to a file.
class BackgroundRun {
  public:
    BackgroundRun(const std::vector<std::string>& args, const std::string& errorFile) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> strings{QUORVANE_CLI};
        strings.insert(strings.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& s : strings) {
            argv.push_back(s.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, QUORVANE_CLI, &actions, nullptr, argv.data(), environ) != 0) {
            throw std::runtime_error("cannot start quorvane-cli");
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    // Sends `signal` after `delay` and returns the exit status (128 + signal when it killed).
    int StopAfter(std::chrono::milliseconds delay, int signal) {
        std::this_thread::sleep_for(delay);
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

  private:
    pid_t pid_ = -1;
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
        const std::string preset = CityPreset(scratch);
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
    for (const int signal : {SIGINT, SIGTERM}) {
        for (const int ms : {150, 600}) {
            const ScratchDir scratch;
            const std::string preset = CityPreset(scratch);
            const std::vector<std::string> photos = CopiesOfLandscape(scratch, "card", 1000);
            std::vector<std::string> args{"apply", preset};
            args.insert(args.end(), photos.begin(), photos.end());
            const std::string errors = scratch / "err";
            const int status =
                BackgroundRun(args, errors).StopAfter(std::chrono::milliseconds(ms), signal);
            const std::size_t done = CountWhollyNew(photos, oldBytes);
            const std::string err = ReadBytes(errors);
            if (status == 0) {  // the run was over before the signal came
                EXPECT_EQ(done, photos.size());
            } else {
                EXPECT_EQ(status, 130) << err;
                if (!err.empty()) {  // else the signal came before the run could catch it
                    EXPECT_EQ(err, ErrorLine("Interrupted: " + std::to_string(done) +
                                             " of 1000 photos were done; the others are as "
                                             "they were"));
                }
            }
            std::vector<std::string> expected = photos;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(FilesIn(scratch / "card"), expected) << "signal " << signal << " at " << ms;
        }
    }
}

}  // namespace
}  // namespace quorvane::cli::test
