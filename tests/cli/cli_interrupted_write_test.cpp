// quorvane-cli write killed while it writes: the target must hold the old or the new text whole.

#include <gtest/gtest.h>
#include <signal.h>
#include <time.h>

#include <sys/stat.h>

#include <cstdint>

#include <nlohmann/json.hpp>

#include "cli_harness.h"
#include "nms_writer.h"
#include "preset_record.h"

namespace quorvane::cli::test {
namespace {

// A caption of some megabytes, so that a write takes long enough to be interrupted.
PresetRecord LargeRecord() {
    PresetRecord record;
    record.Set(PresetField::Profile, "Large");
    std::vector<std::string> lines(8000, std::string(100, 'c'));
    record.SetCaptionLines(lines);
    return record;
}

std::string JsonOf(const PresetRecord& record) {
    nlohmann::ordered_json json;
    json["Profile"] = record.Get(PresetField::Profile);
    json["Caption"] = record.CaptionLines();
    return json.dump();
}

pid_t StartWrite(const std::string& target, const std::string& input) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    std::string program = QUORVANE_CLI;
    std::string verb = "write";
    std::string file = target;
    char* argv[] = {program.data(), verb.data(), file.data(), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, QUORVANE_CLI, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " QUORVANE_CLI);
    }
    return pid;
}

void SleepMicroseconds(long microseconds) {
    const timespec pause{microseconds / 1000000, (microseconds % 1000000) * 1000};
    ::nanosleep(&pause, nullptr);
}

// What a writer changes first in the folder: the target's size or inode, or a new entry.
struct FolderState {
    std::uintmax_t size = 0;
    ino_t inode = 0;
    std::size_t entries = 0;
    bool operator==(const FolderState&) const = default;
};

FolderState StateOf(const fs::path& folder, const std::string& target) {
    FolderState state;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        state.size = static_cast<std::uintmax_t>(st.st_size);
        state.inode = st.st_ino;
    }
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
        ++state.entries;
    }
    return state;
}

// Waits until the writer touches the folder (or ends), then lets it run `after` more.
void WaitForTheWriteToStart(pid_t pid, const fs::path& folder, const std::string& target,
                            long after) {
    const FolderState before = StateOf(folder, target);
    while (StateOf(folder, target) == before && ::waitpid(pid, nullptr, WNOHANG) == 0) {
    }
    SleepMicroseconds(after);
}

TEST(CliWrite, KilledMidWriteLeavesTheOldOrTheNewTextWhole) {
    const ScratchDir scratch;
    const std::string input = scratch / "large.json";
    WriteBytes(input, JsonOf(LargeRecord()));
    const std::string newText = FormatPresetText(LargeRecord());
    const std::string oldText = FormatPresetText(PresetRecord{});
    const std::string target = scratch / "NCIPTC01.NMS";

    // Kills from the moment the writer first touches the folder to well after it has ended.
    for (const long after : {0L, 0L, 20L, 50L, 100L, 200L, 500L, 1000L, 2000L, 5000L}) {
        WriteBytes(target, oldText);
        const pid_t pid = StartWrite(target, input);
        WaitForTheWriteToStart(pid, scratch.path(), target, after);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const std::string seen = ReadBytes(target);
        ASSERT_TRUE(seen == oldText || seen == newText)
            << "killed " << after << " us after the write began: " << seen.size() << " bytes";
        for (const auto& entry : fs::directory_iterator(scratch.path())) {
            const std::string name = entry.path().filename().string();
            if (name != "large.json" && name != "NCIPTC01.NMS") {
                fs::remove(entry.path());  // a killed writer cannot clean up after itself
            }
        }
    }
    // Left alone, the same write puts the new text in place.
    WriteBytes(target, oldText);
    ::waitpid(StartWrite(target, input), nullptr, 0);
    EXPECT_EQ(ReadBytes(target), newText);
}

}  // namespace
}  // namespace quorvane::cli::test
