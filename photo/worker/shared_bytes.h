#pragma once
// A photo's bytes on their way between the engine and a photo worker. Where the system has
// sealed memory files (Linux's memfd), a worker hands its new bytes back in one, and the system
// copies them from there into the new file, so they never pass through the engine's memory;
// the seals keep the worker from changing them once it has handed them over.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "file_closer.h"
#include "safe_file.h"

namespace quorvane::photo {

class PhotoBytes {
  public:
    PhotoBytes() = default;
    PhotoBytes(std::string bytes) : inMemory_(std::move(bytes)) {}  // NOLINT: a result's bytes

    // The `size` bytes of the sealed memory file `file`; nothing when it is not sealed against
    // writing, shrinking and growing, or does not hold exactly `size` bytes, and nothing where
    // the system has no sealed memory files.
    static std::optional<PhotoBytes> FromSealedFile(FileCloser file, std::uint64_t size);

    // What a staged file is to hold: these bytes.
    NewContents contents() const;
    // The sealed memory file, or -1.
    int file() const { return file_.get(); }
    bool inFile() const { return static_cast<bool>(file_); }
    // The bytes held in memory: all of them, unless inFile().
    std::string_view inMemory() const { return inMemory_; }
    std::uint64_t size() const { return inFile() ? fileSize_ : inMemory_.size(); }
    bool empty() const { return size() == 0; }

  private:
    std::string inMemory_;
    FileCloser file_;
    std::uint64_t fileSize_ = 0;
};

// A photo's bytes to look at: a result's sealed memory file mapped read-only (its seals keep it
// from shrinking under the mapping), or the bytes it holds in memory.
class PhotoBytesView {
  public:
    explicit PhotoBytesView(const PhotoBytes& bytes);
    ~PhotoBytesView();
    PhotoBytesView(const PhotoBytesView&) = delete;
    PhotoBytesView& operator=(const PhotoBytesView&) = delete;

    // Nothing when the file could not be mapped.
    std::optional<std::string_view> bytes() const { return bytes_; }

  private:
    void* mapped_ = nullptr;
    std::size_t mappedSize_ = 0;
    std::optional<std::string_view> bytes_;
};

// A sealed memory file holding `bytes`, for FromSealedFile on the other side; none where the
// system has no such files or one cannot be made, and the bytes then go through the socket.
FileCloser SealedFileOf(std::string_view bytes);

}  // namespace quorvane::photo
