// The photo worker as the companion starts it, seen from outside while a run is under way: in
// its sandbox, with nothing of the companion's (environment, descriptors, folder, session).
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "photo_harness.h"
#include "photo_presets.h"

namespace quorvane::cli::test {
namespace {

std::string ProcFile(pid_t pid, const std::string& name) {
    return ReadBytes("/proc/" + std::to_string(pid) + "/" + name);
}

std::string LinkOf(const fs::path& link) {
    std::error_code error;
    return fs::read_symlink(link, error).string();
}

// The value of `key` in /proc/PID/status ("NoNewPrivs:" → "1"), or in /proc/PID/limits
// ("Max open files" → "32 32", soft and hard).
std::string ProcValue(pid_t pid, const std::string& file, const std::string& key) {
    std::istringstream lines(ProcFile(pid, file));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(key)) {
            std::istringstream words(line.substr(key.size()));
            std::string first;
            std::string second;
            words >> first >> second;
            return file == "limits" ? first + " " + second : first;
        }
    }
    return "missing";
}

// A worker of the companion `engine`, if one has entered its sandbox.
pid_t SandboxedWorkerOf(pid_t engine) {
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const pid_t pid = std::stoi(name);
        std::error_code error;
        if (ProcValue(pid, "status", "PPid:") == std::to_string(engine) &&
            fs::read_symlink(entry.path() / "exe", error).filename() == "quorvane-photo-worker" &&
            ProcValue(pid, "status", "Seccomp:") == "2") {
            return pid;
        }
    }
    return 0;
}

// The companion stopped (SIGSTOP) once one of its workers is found, so that the worker stays
// as it is while it is looked at; 0 when none was found before the run ended.
pid_t StopAtAWorker(pid_t engine) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until) {
        ::kill(engine, SIGSTOP);
        if (const pid_t worker = SandboxedWorkerOf(engine)) {
            return worker;
        }
        ::kill(engine, SIGCONT);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return 0;
}

struct ProcCase {
    const char* file;
    const char* key;
    std::string expected;
};

TEST(CliWorkerSandbox, AWorkerAtWorkIsConfinedAndHasNothingOfTheCompanions) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer build leaves the worker unconfined, so that its reports survive";
#endif
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    const std::string secret = scratch / "secret.txt";
    WriteBytes(secret, "not for a photo");
    std::vector<std::string> args{"apply", preset};
    for (int i = 0; i < 400; ++i) {
        args.push_back(CopyPhoto(scratch, "landscape.jpg", "DSC_" + std::to_string(1000 + i) + ".JPG"));
    }
    // Run from the scratch folder, holding the secret open on descriptor 7 without
    // close-on-exec, with this test's environment.
    std::vector<std::string> shellArgs{
        "-c", "cd \"$1\" && exec 7<\"$2\" && shift 2 && exec \"$0\" \"$@\"", QUORVANE_CLI,
        scratch.path().string(), secret};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    const ScratchDir io;
    WriteBytes(io / "in", "");
    const pid_t engine = StartProgram("/bin/sh", shellArgs, io / "in", io / "out", io / "err");
    const pid_t worker = StopAtAWorker(engine);
    ASSERT_NE(worker, 0) << "no worker of the run was seen";

    const std::string none = "0000000000000000";
    std::vector<ProcCase> cases = {
        {"status", "NoNewPrivs:", "1"},
        {"status", "Seccomp:", "2"},
        {"status", "CapEff:", none},
        {"status", "CapPrm:", none},
        {"status", "CapInh:", none},
        {"status", "CapAmb:", none},
        {"limits", "Max core file size", "0 0"},
        {"limits", "Max processes", "0 0"},
        {"limits", "Max open files", "32 32"},
    };
    if (::geteuid() == 0) {
        cases.push_back({"status", "CapBnd:", none});  // only a privileged worker can empty it
    }
    for (const ProcCase& check : cases) {
        EXPECT_EQ(ProcValue(worker, check.file, check.key), check.expected) << check.key;
    }
    EXPECT_EQ(ProcFile(worker, "environ"), "");
    EXPECT_EQ(LinkOf("/proc/" + std::to_string(worker) + "/cwd"), "/");
    // Fields 6 and 7 of stat (after the name in parentheses): its session, and no terminal.
    std::istringstream stat(ProcFile(worker, "stat").substr(ProcFile(worker, "stat").rfind(')') + 2));
    std::string state, parent, group, session, terminal;
    stat >> state >> parent >> group >> session >> terminal;
    EXPECT_EQ(session, std::to_string(worker));
    EXPECT_EQ(terminal, "0");
    // Its socket, /dev/null, the memory figures it opened itself, and a photo being passed.
    const std::string socket = LinkOf("/proc/" + std::to_string(worker) + "/fd/0");
    EXPECT_TRUE(socket.starts_with("socket:")) << socket;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(worker) + "/fd")) {
        const std::string target = LinkOf(entry.path());
        const std::string fd = entry.path().filename().string();
        const bool expected = (fd == "0" || fd == "1") ? target == socket
                              : fd == "2"              ? target == "/dev/null"
                                                       : target == "/proc/" + std::to_string(worker) + "/statm" ||
                                                (target.starts_with(scratch.path().string() + "/DSC_") &&
                                                 target != secret);
        EXPECT_TRUE(expected) << "descriptor " << fd << ": " << target;
    }

    ::kill(engine, SIGCONT);
    EXPECT_EQ(WaitForExit(engine), 0) << ReadBytes(io / "err");
}

}  // namespace
}  // namespace quorvane::cli::test
