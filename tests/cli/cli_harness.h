#pragma once
// Runs the built quorvane-cli (or another program) with given arguments and standard input, and
// captures its standard output, standard error and exit status; plus scratch folders and
// whole-file reads.

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../test_support.h"

extern char** environ;

namespace quorvane::cli::test {

namespace fs = std::filesystem;

using quorvane::test::ReadBytes;
using quorvane::test::ScratchDir;
using quorvane::test::WriteBytes;

inline std::string Fixture(const std::string& name) {
    return quorvane::test::DataFile("cli/" + name);
}

// A line of standard error as the companion prints it: its name, then the text.
inline std::string ErrorLine(const std::string& text) {
    return "quorvane-cli: " + text + "\n";
}

struct CliResult {
    int status = -1;  // exit status, or 128 + signal number
    std::string out;
    std::string err;
};

// Starts `program` (a path, or a name looked up in PATH) with `args`, its standard input,
// output and error the files `in`, `out` and `err`; its process id.
inline pid_t StartProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::string& in, const std::string& out, const std::string& err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> argv_strings{program};
    argv_strings.insert(argv_strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argv_strings) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int spawned =
        posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    return pid;
}

// Waits for `pid`; its exit status, or 128 + the number of the signal that ended it.
inline int WaitForExit(pid_t pid) {
    int wait_status = 0;
    ::waitpid(pid, &wait_status, 0);
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

// Runs `program` with `args`, feeding `input` on standard input.
inline CliResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& input = "") {
    const ScratchDir io;
    const std::string in = io / "stdin";
    const std::string out = io / "stdout";
    const std::string err = io / "stderr";
    WriteBytes(in, input);
    CliResult result;
    result.status = WaitForExit(StartProgram(program, args, in, out, err));
    result.out = ReadBytes(out);
    result.err = ReadBytes(err);
    return result;
}

// Runs quorvane-cli with `args`, feeding `input` on standard input.
inline CliResult RunCli(const std::vector<std::string>& args, const std::string& input = "") {
    return RunProgram(QUORVANE_CLI, args, input);
}

// Runs quorvane-cli with `args` from a shell `script` that ends in `exec "$0" "$@"` and may set
// limits or redirect its output first.
inline CliResult RunCliFromShell(const std::string& script, const std::vector<std::string>& args,
                                 const std::string& input = "") {
    std::vector<std::string> shellArgs{"-c", script, QUORVANE_CLI};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    return RunProgram("/bin/sh", shellArgs, input);
}

// Runs quorvane-cli with its address space limited to `kib` KiB, so that allocations fail.
inline CliResult RunCliWithMemoryLimit(std::size_t kib, const std::vector<std::string>& args) {
    return RunCliFromShell("ulimit -v " + std::to_string(kib) + " && exec \"$0\" \"$@\"", args);
}

// Runs quorvane-cli under `ulimit -f` of `blocks` 512-byte blocks, SIGXFSZ left at its default
// as a shell leaves it: a write past the limit ends the program unless it makes such writes
// ordinary errors.
inline CliResult RunCliWithFileSizeLimit(std::size_t blocks, const std::vector<std::string>& args,
                                         const std::string& input = "") {
    return RunCliFromShell("ulimit -f " + std::to_string(blocks) + " && exec \"$0\" \"$@\"", args,
                           input);
}

// The sanitizer reserves far more address space than a memory limit in a test allows.
inline bool UnderAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
    return __has_feature(address_sanitizer);
#else
    return false;
#endif
}

// Runs quorvane-cli with `args` under strace, which injects the fault `inject` (strace's
// -e inject= syntax, e.g. "fsync:error=EIO:when=2"; several joined by ';') and traces nothing
// else. The leak checker cannot work under a tracer, so a sanitizer build runs without it here.
inline CliResult RunCliWithFault(const std::string& inject, const std::vector<std::string>& args,
                                 const std::string& input = "") {
    std::vector<std::string> straceArgs{"-f", "-o", "/dev/null", "-E",
                                        "ASAN_OPTIONS=detect_leaks=0"};
    std::istringstream faults(inject);
    for (std::string fault; std::getline(faults, fault, ';');) {
        straceArgs.insert(straceArgs.end(), {"-e", "inject=" + fault});
    }
    straceArgs.push_back(QUORVANE_CLI);
    straceArgs.insert(straceArgs.end(), args.begin(), args.end());
    return RunProgram("strace", straceArgs, input);
}

// quorvane-cli and its photo worker copied, in the build tree's layout, into a folder any user
// may enter: a test that runs them as another user then works wherever the build folder is,
// a clone in a private home or in /root included.
class CliCopy {
  public:
    CliCopy() {
        const fs::path cli(QUORVANE_CLI);
        const fs::path worker(QUORVANE_PHOTO_WORKER_PROGRAM);
        cli_ = root_.path() / "bin" / cli.filename();
        workerFolder_ =
            (cli_.parent_path() / fs::relative(worker.parent_path(), cli.parent_path()))
                .lexically_normal();
        fs::create_directories(cli_.parent_path());
        fs::create_directories(workerFolder_);
        fs::copy_file(cli, cli_);
        fs::copy_file(worker, workerFolder_ / worker.filename());
        for (const auto& entry : fs::recursive_directory_iterator(root_.path())) {
            fs::permissions(entry.path(), kOpenToAll, fs::perm_options::add);
        }
        fs::permissions(root_.path(), kOpenToAll, fs::perm_options::add);
    }
    std::string cli() const { return cli_.string(); }
    const fs::path& workerFolder() const { return workerFolder_; }

  private:
    static constexpr fs::perms kOpenToAll = fs::perms::owner_all | fs::perms::group_read |
                                            fs::perms::group_exec | fs::perms::others_read |
                                            fs::perms::others_exec;
    const ScratchDir root_;
    fs::path cli_;
    fs::path workerFolder_;
};

// Runs `program` with `args` as nobody (uid and gid 65534, no other groups); needs root.
inline CliResult RunAsNobody(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> dropped{"--reuid=65534", "--regid=65534", "--clear-groups", program};
    dropped.insert(dropped.end(), args.begin(), args.end());
    return RunProgram("setpriv", dropped);
}

// Lists the scratch folder's files, so a test sees that no new file was left behind.
inline std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace quorvane::cli::test
