#pragma once
// Errors of the file layer and of the line list. Their what() is the exact text the user sees in
// English; reason() says why in plain words where the system told us. text() and reasonText()
// keep both as UserText, so the window can show them in the user's language. Only the
// application's error report (window) or main (companion) shows them.

#include <cstddef>
#include <stdexcept>
#include <string>

#include "user_text.h"

namespace quorvane {

// The reason given for a lock that another process holds on the file.
inline constexpr TextSource kLockedReason =
    Translatable("FileReason", "Another program is using this file.");
// The reason given for a file above the loading limit.
inline constexpr TextSource kTooLargeReason = Translatable("FileReason", "File too large");

class PresetError : public std::runtime_error {
  public:
    explicit PresetError(UserText text, UserText reason = {})
        : std::runtime_error(text.English()),
          text_(std::move(text)),
          reason_(std::move(reason)),
          englishReason_(reason_.English()) {}
    // Empty when there is nothing to add to what().
    const std::string& reason() const noexcept { return englishReason_; }
    const UserText& text() const noexcept { return text_; }
    const UserText& reasonText() const noexcept { return reason_; }

  private:
    UserText text_;
    UserText reason_;
    std::string englishReason_;
};

// The error's text and, where it has one, its reason after ": ", as one line for the user:
// "Unable to open file "trip.NMS": Permission denied".
UserText TextWithReason(const PresetError& error);
// `text` and, unless it is empty, `reason` after ": ", in the same way.
UserText TextWithReason(UserText text, UserText reason);

// The operating system's words for `error` (an errno value), e.g. "No space left on device", in
// the language of the program's locale: the window's user's, the companion's C.
UserText ReasonFromErrno(int error);

// "Unable to open file "<path>"": a file that cannot be opened, created, locked or read.
class FileOpenError : public PresetError {
  public:
    explicit FileOpenError(const std::string& path, UserText reason = {});
};

// "Unable to write file "<path>"": a short or failed write, flush, rename or close after the
// open.
class FileWriteError : public PresetError {
  public:
    explicit FileWriteError(const std::string& path, UserText reason = {});
};

// ""<path>" was changed by another program while it was being written; left as it is": the
// file a replacement read is no longer the one its path names, so nothing was written.
class FileChangedError : public PresetError {
  public:
    explicit FileChangedError(const std::string& path);
};

// ""<path>" was written, but its folder could not be flushed to the medium": the new contents
// are in place, yet a power cut now could still lose the rename.
class FolderFlushError : public PresetError {
  public:
    explicit FolderFlushError(const std::string& path, UserText reason = {});
};

// "List index (<n>) out of bounds": a read past the last line of a line list.
class ListIndexError : public PresetError {
  public:
    explicit ListIndexError(std::size_t index);
    std::size_t index() const { return index_; }

  private:
    std::size_t index_;
};

}  // namespace quorvane
