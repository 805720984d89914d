#pragma once
// A photo's bytes read at any offset, whether they are in memory (a mapped sealed file) or in a
// file read through its descriptor, so the engine can look at an old photo it never read whole.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::photo {

class ByteSource {
  public:
    // The longest view View gives.
    static constexpr std::size_t kLongestView = std::size_t{1} << 20;

    explicit ByteSource(std::string_view memory) : memory_(memory), size_(memory.size()) {}
    // The first `size` bytes of the open file `fd`, read with pread: a file that another
    // program shortens meanwhile reads short, never ends this process as a mapping would.
    ByteSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}

    std::uint64_t size() const { return size_; }

    // The `length` bytes at `at`, valid until the next call; nothing when they lie past the end,
    // cannot be read, or `length` is above kLongestView.
    std::optional<std::string_view> View(std::uint64_t at, std::size_t length);

    // The byte at `at`, if there is one.
    std::optional<unsigned char> ByteAt(std::uint64_t at);

  private:
    std::string_view memory_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::string window_;  // a file's bytes from windowAt_
    std::uint64_t windowAt_ = 0;
};

}  // namespace quorvane::photo
