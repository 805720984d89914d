#include "sandbox.h"

#include <cerrno>
#include <cstdint>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <linux/capability.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "file_closer.h"
#endif

namespace quorvane::photo {

#ifdef __linux__
namespace {

// The kernel's Landlock interface, newer than some systems' headers: the ruleset's three masks,
// of which the kernel reads as many as the size given says.
struct LandlockRuleset {
    std::uint64_t handledFiles = 0;
    std::uint64_t handledNetwork = 0;
    std::uint64_t scoped = 0;
};
constexpr unsigned kLandlockVersion = 1U << 0;
constexpr int kLandlockNetworkAbi = 4;
constexpr int kLandlockScopeAbi = 6;
constexpr std::uint64_t kTcpBindAndConnect = (1ULL << 0) | (1ULL << 1);
constexpr std::uint64_t kAbstractSocketsAndSignals = (1ULL << 0) | (1ULL << 1);

// Every file access the kernel of `abi` can refuse: from executing to making links (ABI 1), then
// moving between folders (2), truncating (3) and device ioctls (5).
std::uint64_t FileAccessOf(int abi) {
    std::uint64_t access = (1ULL << 13) - 1;
    for (const auto& [since, right] : {std::pair{2, 1ULL << 13}, std::pair{3, 1ULL << 14},
                                       std::pair{5, 1ULL << 15}}) {
        if (abi >= since) {
            access |= right;
        }
    }
    return access;
}

int LandlockAbi() {
#ifdef SYS_landlock_create_ruleset
    const long abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, kLandlockVersion);
    return abi > 0 ? static_cast<int>(abi) : 0;
#else
    return 0;
#endif
}

// Level 3 of libseccomp's interface is the kernel's filter with its kill-the-process action.
bool SystemCallFilterOffered() {
    return seccomp_api_get() >= 3;
}

// One allowed system call, with up to two conditions on its arguments.
struct AllowedCall {
    int call;
    std::vector<scmp_arg_cmp> conditions;
};

// What a job uses once the worker has started: the two ends of its socket, the descriptor of
// a passed photo, memory (never executable), the sealed memory file of a result, its own memory
// limit, and what an abort or a crash of the library does to the process itself.
std::vector<AllowedCall> AllowedCalls() {
    const auto self = static_cast<scmp_datum_t>(::getpid());
    std::vector<AllowedCall> calls = {
        {SCMP_SYS(recvmsg), {SCMP_A0_32(SCMP_CMP_EQ, 0)}},
        {SCMP_SYS(sendmsg), {SCMP_A0_32(SCMP_CMP_EQ, 1)}},
        {SCMP_SYS(read), {}},
        {SCMP_SYS(pread64), {}},
        {SCMP_SYS(write), {}},
        {SCMP_SYS(close), {}},
        {SCMP_SYS(fstat), {}},
        {SCMP_SYS(newfstatat), {SCMP_A3_32(SCMP_CMP_MASKED_EQ, AT_EMPTY_PATH, AT_EMPTY_PATH)}},
        {SCMP_SYS(lseek), {}},
        {SCMP_SYS(brk), {}},
        {SCMP_SYS(mmap), {SCMP_A2_32(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0)}},
        {SCMP_SYS(mprotect), {SCMP_A2_32(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0)}},
        {SCMP_SYS(munmap), {}},
        {SCMP_SYS(mremap), {}},
        {SCMP_SYS(madvise), {}},
        {SCMP_SYS(futex), {}},
        {SCMP_SYS(getrandom), {}},
        {SCMP_SYS(prlimit64), {SCMP_A0_32(SCMP_CMP_EQ, 0), SCMP_A1_32(SCMP_CMP_EQ, RLIMIT_AS)}},
        {SCMP_SYS(memfd_create), {}},
        {SCMP_SYS(clock_gettime), {}},
        {SCMP_SYS(gettimeofday), {}},
        {SCMP_SYS(sched_yield), {}},
        {SCMP_SYS(getpid), {}},
        {SCMP_SYS(gettid), {}},
        {SCMP_SYS(rt_sigprocmask), {}},
        {SCMP_SYS(rt_sigaction), {}},
        {SCMP_SYS(rt_sigreturn), {}},
        {SCMP_SYS(restart_syscall), {}},
        {SCMP_SYS(tgkill), {SCMP_A0_32(SCMP_CMP_EQ, self)}},
        {SCMP_SYS(exit), {}},
        {SCMP_SYS(exit_group), {}},
    };
    for (const int command : {F_GETFD, F_SETFD, F_GETFL, F_ADD_SEALS, F_GET_SEALS}) {
        calls.push_back({SCMP_SYS(fcntl), {SCMP_A1_32(SCMP_CMP_EQ, command)}});
    }
    return calls;
}

class SeccompFilter {
  public:
    SeccompFilter() : filter_(seccomp_init(SCMP_ACT_KILL_PROCESS)) {}
    ~SeccompFilter() { seccomp_release(filter_); }
    SeccompFilter(const SeccompFilter&) = delete;
    SeccompFilter& operator=(const SeccompFilter&) = delete;

    // libseccomp returns minus an errno value.
    bool Fails(int result) {
        if (result < 0) {
            errno = -result;
            return true;
        }
        return false;
    }
    bool Allow(const AllowedCall& call) {
        return !Fails(seccomp_rule_add_array(filter_, SCMP_ACT_ALLOW, call.call,
                                             static_cast<unsigned>(call.conditions.size()),
                                             call.conditions.data()));
    }
    bool Load() { return !Fails(seccomp_load(filter_)); }
    explicit operator bool() const { return filter_ != nullptr; }

  private:
    scmp_filter_ctx filter_;
};

bool CapabilitiesEmpty() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[2]{};
    if (::syscall(SYS_capget, &header, sets) != 0) {
        return false;
    }
    for (const __user_cap_data_struct& set : sets) {
        if (set.effective != 0 || set.permitted != 0 || set.inheritable != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

SandboxLayers OfferedSandbox() {
    SandboxLayers layers;
    layers.noNewPrivileges = true;
    layers.capabilitiesDropped = true;
    if (!kUnderSanitizer) {
        layers.landlockAbi = LandlockAbi();
        layers.systemCallFilter = SystemCallFilterOffered();
    }
    return layers;
}

bool ForbidNewPrivileges() {
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0;
}

// The bounding set first, while CAP_SETPCAP may still be held; a process that never had it
// cannot shrink the set, nor gain anything from it without exec.
bool DropCapabilities() {
    for (unsigned long capability = 0; ::prctl(PR_CAPBSET_READ, capability, 0, 0, 0) >= 0;
         ++capability) {
        if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0 && errno != EPERM) {
            return false;
        }
    }
    if (::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) != 0 && errno != EINVAL) {
        return false;
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[2]{};
    if (::syscall(SYS_capset, &header, none) != 0) {
        return false;
    }
    if (!CapabilitiesEmpty()) {
        errno = EPERM;
        return false;
    }
    return true;
}

// A ruleset that handles every access the kernel knows and grants none: no file may be opened,
// made or run, no TCP port bound or connected, and no signal or abstract socket reaches a
// process outside it. Descriptors already open stay as they are.
bool EnterLandlock(int abi) {
#ifdef SYS_landlock_create_ruleset
    LandlockRuleset ruleset;
    std::size_t size = sizeof ruleset.handledFiles;
    ruleset.handledFiles = FileAccessOf(abi);
    if (abi >= kLandlockNetworkAbi) {
        ruleset.handledNetwork = kTcpBindAndConnect;
        size += sizeof ruleset.handledNetwork;
    }
    if (abi >= kLandlockScopeAbi) {
        ruleset.scoped = kAbstractSocketsAndSignals;
        size += sizeof ruleset.scoped;
    }
    const FileCloser rules(
        static_cast<int>(::syscall(SYS_landlock_create_ruleset, &ruleset, size, 0U)));
    return rules && ::syscall(SYS_landlock_restrict_self, rules.get(), 0U) == 0;
#else
    (void)abi;
    errno = ENOSYS;
    return false;
#endif
}

bool EnterSystemCallFilter() {
    SeccompFilter filter;
    if (!filter) {
        errno = ENOMEM;
        return false;
    }
    for (const AllowedCall& call : AllowedCalls()) {
        if (!filter.Allow(call)) {
            return false;
        }
    }
    return filter.Load();
}

std::optional<SandboxLayers> EnterSandbox() {
    const SandboxLayers offered = OfferedSandbox();
    if (!ForbidNewPrivileges() || !DropCapabilities() ||
        (offered.landlockAbi > 0 && !EnterLandlock(offered.landlockAbi)) ||
        (offered.systemCallFilter && !EnterSystemCallFilter())) {
        return std::nullopt;
    }
    return offered;
}

#else

SandboxLayers OfferedSandbox() {
    return {};
}

bool ForbidNewPrivileges() {
    errno = ENOSYS;
    return false;
}

bool DropCapabilities() {
    errno = ENOSYS;
    return false;
}

bool EnterLandlock(int) {
    errno = ENOSYS;
    return false;
}

bool EnterSystemCallFilter() {
    errno = ENOSYS;
    return false;
}

std::optional<SandboxLayers> EnterSandbox() {
    return SandboxLayers{};
}

#endif

std::string LayerNames(const SandboxLayers& layers) {
    std::string names;
    const auto add = [&names](const std::string& name) {
        names += (names.empty() ? "" : ", ") + name;
    };
    if (layers.noNewPrivileges) {
        add("no_new_privs");
    }
    if (layers.capabilitiesDropped) {
        add("capabilities dropped");
    }
    if (layers.landlockAbi > 0) {
        add("Landlock ABI " + std::to_string(layers.landlockAbi));
    }
    if (layers.systemCallFilter) {
        add("seccomp filter");
    }
    return names.empty() ? "none" : names;
}

UserText SandboxDescription(const SandboxLayers& layers) {
    //: %1 lists the kernel's protections by their own names, such as "Landlock ABI 7".
    return {Translatable("PhotoSandbox", "photo worker sandbox: %1"),
            {UserText::Verbatim(LayerNames(layers))}};
}

std::optional<UserText> WeakSandboxWarning(const SandboxLayers& layers) {
    if (kUnderSanitizer || (layers.landlockAbi > 0 && layers.systemCallFilter)) {
        return std::nullopt;
    }
    //: %1 lists the protections the system does give, by the kernel's own names.
    return UserText{Translatable("PhotoSandbox",
                                 "Photos are read with less protection than usual: this system "
                                 "gives the photo worker %1 but not both Landlock and a seccomp "
                                 "filter"),
                    {UserText::Verbatim(LayerNames(layers))}};
}

}  // namespace quorvane::photo
