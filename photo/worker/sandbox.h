#pragma once
// The photo worker's confinement, entered once before its first job and never left: no new
// privileges, no capabilities, no reach into files, the network or other processes (Landlock),
// and a system-call filter that kills the process on anything a job does not use (seccomp).
// Each layer is taken where the system offers it; elsewhere the worker runs with what there is,
// and the engine says which.

#include <optional>
#include <string>

#include "user_text.h"

namespace quorvane::photo {

// The sanitizers' runtimes read /proc, start threads and a symbolizer when they report: under
// them a worker drops its privileges but enters neither Landlock nor the filter, so that their
// reports are not lost.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderSanitizer = true;
#elif defined(__has_feature)
inline constexpr bool kUnderSanitizer = __has_feature(address_sanitizer);
#else
inline constexpr bool kUnderSanitizer = false;
#endif

// The layers of a confinement: those in force, or those this system would give.
struct SandboxLayers {
    bool noNewPrivileges = false;
    bool capabilitiesDropped = false;
    int landlockAbi = 0;  // 0: no Landlock
    bool systemCallFilter = false;

    bool operator==(const SandboxLayers&) const = default;
};

// The layers a worker started now would enter, probed without entering any.
SandboxLayers OfferedSandbox();

// The layers one by one, for good. Each returns false, errno set, when it could not be entered.
bool ForbidNewPrivileges();
bool DropCapabilities();
bool EnterLandlock(int abi);
bool EnterSystemCallFilter();

// The worker's confinement: every layer OfferedSandbox() names, in the order above. Returns
// them, or nothing (errno set) when one of them could not be entered, which leaves the process
// partly confined: a worker then refuses to serve.
std::optional<SandboxLayers> EnterSandbox();

// "no_new_privs, capabilities dropped, Landlock ABI 7, seccomp filter"; "none" when empty.
std::string LayerNames(const SandboxLayers& layers);

// The companion's --version line: "photo worker sandbox: " and the layers' names.
UserText SandboxDescription(const SandboxLayers& layers);

// For a run whose workers lack Landlock or the filter, the layers a hostile photo's code would
// meet: a warning naming what they have. Nothing when they lack neither, or in a sanitizer's
// build, which leaves them out on purpose.
std::optional<UserText> WeakSandboxWarning(const SandboxLayers& layers);

}  // namespace quorvane::photo
