#pragma once
// Errors of the file layer and of the line list. Their what() is the exact text the user sees;
// reason() says why in plain words where the system told us. Only the application's error
// report (window) or main (companion) shows them.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {

// The reason given for a lock that another process holds on the file.
inline constexpr std::string_view kLockedReason = "Another program is using this file.";
// The reason given for a file above the loading limit.
inline constexpr std::string_view kTooLargeReason = "File too large";

class PresetError : public std::runtime_error {
  public:
    explicit PresetError(const std::string& text, std::string reason = {})
        : std::runtime_error(text), reason_(std::move(reason)) {}
    // Empty when there is nothing to add to what().
    const std::string& reason() const noexcept { return reason_; }

  private:
    std::string reason_;
};

// The error's text and, where it has one, its reason after ": ", as one line for the user:
// "Unable to open file "trip.NMS": Permission denied".
std::string TextWithReason(const PresetError& error);

// The operating system's words for `error` (an errno value), e.g. "No space left on device".
std::string ReasonFromErrno(int error);

// "Unable to open file "<path>"": a file that cannot be opened, created, locked or read.
class FileOpenError : public PresetError {
  public:
    explicit FileOpenError(const std::string& path, std::string reason = {})
        : PresetError("Unable to open file \"" + path + "\"", std::move(reason)) {}
};

// "Unable to write file "<path>"": a short or failed write, flush, rename or close after the
// open.
class FileWriteError : public PresetError {
  public:
    explicit FileWriteError(const std::string& path, std::string reason = {})
        : PresetError("Unable to write file \"" + path + "\"", std::move(reason)) {}
};

// ""<path>" was changed by another program while it was being written; left as it is": the
// file a replacement read is no longer the one its path names, so nothing was written.
class FileChangedError : public PresetError {
  public:
    explicit FileChangedError(const std::string& path)
        : PresetError("\"" + path +
                      "\" was changed by another program while it was being written; left as it "
                      "is") {}
};

// ""<path>" was written, but its folder could not be flushed to the medium": the new contents
// are in place, yet a power cut now could still lose the rename.
class FolderFlushError : public PresetError {
  public:
    explicit FolderFlushError(const std::string& path, std::string reason = {})
        : PresetError(
              "\"" + path + "\" was written, but its folder could not be flushed to the medium",
              std::move(reason)) {}
};

// "List index (<n>) out of bounds": a read past the last line of a line list.
class ListIndexError : public PresetError {
  public:
    explicit ListIndexError(std::size_t index)
        : PresetError("List index (" + std::to_string(index) + ") out of bounds"), index_(index) {}
    std::size_t index() const { return index_; }

  private:
    std::size_t index_;
};

}  // namespace quorvane
