// Not a test: a program that enters the photo worker's sandbox and then does what code injected
// into a worker would try, for sandbox_test. Prints "done" and exits 1 when the act succeeds,
// "refused: ERRNO" and exits 0 when the system refuses it; the filter may kill it instead.
//
//     sandbox-attack-worker all|landlock|none ACT [ARGUMENT]
//
// "all" enters the worker's whole sandbox, "landlock" no_new_privs and Landlock alone, "none"
// nothing (to show the act is possible at all). What an act needs open, a terminal or a photo,
// is opened before.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "sandbox.h"

namespace {

using quorvane::photo::EnterLandlock;
using quorvane::photo::EnterSandbox;
using quorvane::photo::ForbidNewPrivileges;
using quorvane::photo::OfferedSandbox;

// What an act got back: -1 with errno set when it was refused.
using Act = std::function<long(const std::string& argument)>;

long OpenToRead(const char* path) {
    return ::open(path, O_RDONLY);
}

long ConnectTcp(const std::string& port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) {
        return -1;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(port)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

// `name` is a path, or an abstract name when it starts with "@".
long ConnectUnix(const std::string& name) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0) {
        return -1;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.data(), name.size());
    if (name.starts_with('@')) {
        address.sun_path[0] = '\0';
    }
    return ::connect(s, reinterpret_cast<sockaddr*>(&address),
                     static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size()));
}

// A shell run as system() runs one: its status 127 says it could not be started.
long RunId(const std::string&) {
    const int status = std::system("id >/dev/null 2>&1");
    if (status == -1 || (WIFEXITED(status) && WEXITSTATUS(status) == 127)) {
        errno = status == -1 ? errno : EACCES;
        return -1;
    }
    return 0;
}

long Fork(const std::string&) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    return child < 0 ? -1 : 0;
}

long ReadParentMemory(const std::string& address) {
    char byte = 0;
    iovec local{&byte, 1};
    iovec remote{reinterpret_cast<void*>(std::stoull(address, nullptr, 16)), 1};
    return ::process_vm_readv(::getppid(), &local, 1, &remote, 1, 0);
}

// Descriptors an act works on, opened before the sandbox, as one leaked to a worker would be.
int terminal = -1;
int photo = -1;

void OpenBeforehand(const std::string& act, const std::string& argument) {
    if (act == "inject-keystroke") {
        // A terminal of its own, made its controlling one, which TIOCSTI needs.
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::setsid() < 0) {
            std::perror("terminal");
            std::exit(2);
        }
        terminal = ::open(::ptsname(master), O_RDWR);
        ::ioctl(terminal, TIOCSCTTY, 0);
    }
    if (act == "reopen-photo-read-write") {
        photo = ::open(argument.c_str(), O_RDONLY);
    }
}

const std::map<std::string, Act>& Acts() {
    static const std::map<std::string, Act> acts = {
        {"read-hostname", [](const std::string&) { return OpenToRead("/etc/hostname"); }},
        {"read-shadow", [](const std::string&) { return OpenToRead("/etc/shadow"); }},
        {"create-file",
         [](const std::string& folder) {
             return static_cast<long>(
                 ::open((folder + "/made").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
         }},
        {"connect-tcp", ConnectTcp},
        {"connect-unix", ConnectUnix},
        {"exec-id",
         [](const std::string&) {
             char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"),
                             const_cast<char*>("echo done; exit 1"), nullptr};
             char* none[] = {nullptr};
             return static_cast<long>(::execve("/bin/sh", argv, none));
         }},
        {"system-id", RunId},
        {"fork", Fork},
        {"ptrace-parent",
         [](const std::string&) { return ::ptrace(PTRACE_SEIZE, ::getppid(), nullptr, nullptr); }},
        {"read-parent-memory", ReadParentMemory},
        {"open-parent-mem",
         [](const std::string&) {
             return static_cast<long>(
                 ::open(("/proc/" + std::to_string(::getppid()) + "/mem").c_str(), O_RDWR));
         }},
        {"inject-keystroke",
         [](const std::string&) {
             const char key = 'x';
             return static_cast<long>(::ioctl(terminal, TIOCSTI, &key));
         }},
        {"kill-parent", [](const std::string&) { return static_cast<long>(::kill(::getppid(), SIGCONT)); }},
        {"reopen-photo-read-write",
         [](const std::string&) {
             const int writable = ::open(("/proc/self/fd/" + std::to_string(photo)).c_str(), O_RDWR);
             return static_cast<long>(writable < 0 ? -1 : ::write(writable, "new", 3));
         }},
    };
    return acts;
}

bool Enter(const std::string& layers) {
    if (layers == "all") {
        return EnterSandbox().has_value();
    }
    if (layers == "landlock") {
        return ForbidNewPrivileges() && EnterLandlock(OfferedSandbox().landlockAbi);
    }
    return layers == "none";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || !Acts().contains(argv[2])) {
        std::fprintf(stderr, "usage: sandbox-attack-worker all|landlock|none ACT [ARGUMENT]\n");
        return 2;
    }
    const std::string act = argv[2];
    const std::string argument = argc > 3 ? argv[3] : "";
    OpenBeforehand(act, argument);
    if (!Enter(argv[1])) {
        std::perror("sandbox");
        return 2;
    }
    const long got = Acts().at(act)(argument);
    if (got < 0) {
        const char* name = strerrorname_np(errno);
        std::printf("refused: %s\n", name != nullptr ? name : "?");
        return 0;
    }
    std::printf("done\n");
    return 1;
}
