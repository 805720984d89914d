// The photo worker's sandbox attacked from inside: a program enters it, as the worker does, and
// tries what code a hostile photo got running there would. Each act is refused or ends the
// program by the filter; the same act done outside the sandbox shows it was possible at all.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../test_support.h"
#include "sandbox.h"

namespace quorvane::photo {
namespace {

using quorvane::test::ReadBytes;
using quorvane::test::ScratchDir;
using quorvane::test::WriteBytes;

// What the attacking program printed, or how it was killed: "refused: EACCES", "done",
// "killed by SIGSYS".
std::string Attack(const std::string& layers, const std::string& act, const std::string& argument) {
    int out[2];
    if (::pipe(out) != 0) {
        return "no pipe";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::execl(QUORVANE_ATTACK_WORKER, QUORVANE_ATTACK_WORKER, layers.c_str(), act.c_str(),
                argument.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string printed;
    char buffer[256];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        printed.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
        return std::string("killed by SIG") + ::sigabbrev_np(WTERMSIG(status));
    }
    while (!printed.empty() && printed.back() == '\n') {
        printed.pop_back();
    }
    return printed;
}

// A listening socket the attacks try to reach: TCP on 127.0.0.1, or a Unix socket named by a
// path or, "@name", in the abstract namespace.
class Listener {
  public:
    Listener() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        name_ = std::to_string(ntohs(address.sin_port));
        ::listen(socket_, 8);
    }
    explicit Listener(const std::string& name) : socket_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        name.copy(address.sun_path, sizeof address.sun_path - 1);
        if (name.starts_with('@')) {
            address.sun_path[0] = '\0';
        }
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address),
               static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size()));
        ::listen(socket_, 8);
        name_ = name;
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() { ::close(socket_); }
    const std::string& name() const { return name_; }

  private:
    int socket_;
    std::string name_;
};

// What the attacks read of this process.
char secret = 's';

struct AttackCase {
    const char* act;
    std::string argument;
    // What Landlock alone answers ("" where it is not Landlock's to refuse), and from which ABI.
    std::string byLandlock;
    int landlockAbi = 1;
};

class SandboxAttack : public testing::Test {
  protected:
    void SetUp() override {
        offered_ = OfferedSandbox();
        if (offered_.landlockAbi == 0 || !offered_.systemCallFilter) {
            GTEST_SKIP() << "this build or kernel gives the worker " << LayerNames(offered_);
        }
        WriteBytes(photo_, "old bytes");
    }

    std::vector<AttackCase> Cases() const {
        char address[32];
        std::snprintf(address, sizeof address, "%p", static_cast<void*>(&secret));
        return {
            {"read-hostname", "", "refused: EACCES"},
            {"read-shadow", "", "refused: EACCES"},
            {"create-file", scratch_.path().string(), "refused: EACCES"},
            {"connect-tcp", tcp_.name(), "refused: EACCES", 4},
            {"connect-unix", unixPath_.name(), ""},
            {"connect-unix", abstract_.name(), "refused: EPERM", 6},
            {"exec-id", "", "refused: EACCES"},
            {"system-id", "", "refused: EACCES"},
            {"fork", "", ""},
            {"ptrace-parent", "", "refused: EPERM"},
            {"read-parent-memory", address, "refused: EPERM"},
            {"open-parent-mem", "", "refused: EACCES"},
            {"inject-keystroke", "", ""},
            {"kill-parent", "", "refused: EPERM", 6},
            {"reopen-photo-read-write", photo_, "refused: EACCES"},
        };
    }

    // Nothing an attack did is left on disk: no file made, the photo as it was.
    void ExpectDiskUntouched(const std::string& act) const {
        EXPECT_FALSE(std::filesystem::exists(scratch_ / "made")) << act;
        EXPECT_EQ(ReadBytes(photo_), "old bytes") << act;
    }

    SandboxLayers offered_;
    const ScratchDir scratch_;
    const std::string photo_ = scratch_ / "DSC_0001.JPG";
    const Listener tcp_;
    const Listener unixPath_{scratch_ / "display"};
    const Listener abstract_{"@quorvane-test-" + std::to_string(::getpid())};
};

// Outside the sandbox, every act works (but reading the shadow file, for root alone), so the
// refusals below are the sandbox's.
TEST_F(SandboxAttack, EachActWorksUnconfined) {
    for (const AttackCase& attack : Cases()) {
        if (std::string(attack.act) == "read-shadow" && ::geteuid() != 0) {
            continue;
        }
        EXPECT_EQ(Attack("none", attack.act, attack.argument), "done") << attack.act;
        std::filesystem::remove(scratch_ / "made");
    }
}

// The whole sandbox: the filter ends the program at the first call a job never makes.
TEST_F(SandboxAttack, TheWorkersSandboxEndsEachAct) {
    for (const AttackCase& attack : Cases()) {
        EXPECT_EQ(Attack("all", attack.act, attack.argument), "killed by SIGSYS")
            << attack.act << " " << attack.argument;
        ExpectDiskUntouched(attack.act);
    }
}

// Landlock alone, as on a kernel without the filter: no file, no TCP, no process outside.
TEST_F(SandboxAttack, LandlockAloneRefusesWhatItGuards) {
    for (const AttackCase& attack : Cases()) {
        if (attack.byLandlock.empty() || offered_.landlockAbi < attack.landlockAbi) {
            continue;
        }
        EXPECT_EQ(Attack("landlock", attack.act, attack.argument), attack.byLandlock)
            << attack.act << " " << attack.argument;
        ExpectDiskUntouched(attack.act);
    }
}

}  // namespace
}  // namespace quorvane::photo
