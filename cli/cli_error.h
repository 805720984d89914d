#pragma once
// The companion's own errors, beside the core's PresetError: what() is the text printed.

#include <stdexcept>
#include <string>
#include <vector>

#include "preset_error.h"

namespace quorvane::cli {

// Standard input that cannot be read or standard output that cannot be written, named as such
// rather than as a file "-". Exit status 2.
class StreamError : public PresetError {
  public:
    using PresetError::PresetError;
};

inline constexpr std::string_view kReadInputError = "Unable to read standard input";
inline constexpr std::string_view kWriteOutputError = "Unable to write standard output";

// A photo or XMP sidecar given where a preset file is read; what() names import, which reads
// one. Exit status 2.
class PhotoGivenError : public PresetError {
  public:
    using PresetError::PresetError;
};

// Bad input or usage: invalid JSON, an unknown key, a value of the wrong type. Exit status 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A request the companion declines, e.g. saving a caption that would not read back. Exit
// status 1. It may name several reasons, each printed as a line of its own.
class RefusalError : public std::runtime_error {
  public:
    explicit RefusalError(const std::string& line) : RefusalError(std::vector{line}) {}
    explicit RefusalError(std::vector<std::string> lines)
        : std::runtime_error(JoinLines(lines)), lines_(std::move(lines)) {}
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    static std::string JoinLines(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) {
            text += (text.empty() ? "" : "\n") + line;
        }
        return text;
    }
    std::vector<std::string> lines_;
};

}  // namespace quorvane::cli
