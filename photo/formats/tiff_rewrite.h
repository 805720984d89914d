#pragma once
// A TIFF's metadata entries in its first directory given new values without moving a byte of
// the old file: each new value is appended at its end and its entry pointed at it; where an
// entry is missing, the directory with it added is appended too and the header pointed there.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::photo {

inline constexpr std::uint16_t kTiffXmpTag = 700;
inline constexpr std::uint16_t kTiffIimTag = 33723;

struct TiffValue {
    std::uint16_t tag;
    std::uint16_t type;  // 1 BYTE, 2 ASCII, 4 LONG, 7 UNDEFINED; its size divides the value's
    std::string value;
};

// The data of the first directory's entry `tag`, if it has one.
std::optional<std::string_view> TiffEntryData(std::string_view tiff, std::uint16_t tag);

// The type of that entry, 0 where there is none.
std::uint16_t TiffEntryType(std::string_view tiff, std::uint16_t tag);

// The TIFF with each value in place; nothing when its first directory cannot be read, is empty
// or holds an entry of no known type, or the new file would pass the 4 GiB its offsets reach.
std::optional<std::string> RewriteTiff(std::string_view tiff, const std::vector<TiffValue>& values);

}  // namespace quorvane::photo
