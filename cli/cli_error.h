#pragma once
// The companion's own errors, beside the core's PresetError: what() is the one line printed.

#include <stdexcept>

namespace quorvane::cli {

// Bad input or usage: invalid JSON, an unknown key, a value of the wrong type. Exit status 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A request the companion declines, e.g. saving a preset without a profile name. Exit status 1.
class RefusalError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace quorvane::cli
