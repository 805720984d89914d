#pragma once
// Reading the entries of a TIFF-style directory (a TIFF's first IFD, a multi-picture index) and
// changing 32-bit values in place, in the byte order its header gives.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::photo {

struct TiffEntry {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint32_t count;
    std::size_t dataStart;  // within the TIFF bytes: the entry itself where the data fits in it
    std::size_t dataSize;   // count times the size of the type
};

struct TiffHeader {
    bool bigEndian;
    std::uint32_t firstDirectory;
};

// The header at the start of `tiff` ("II*\0" or "MM\0*" and the first directory's offset), or
// nothing when it is not one.
std::optional<TiffHeader> ReadTiffHeader(std::string_view tiff);

// The entries of the directory at `offset`, or nothing when the directory runs past the end of
// `tiff`. An entry of a type of unknown size, or whose data runs past the end, is left out.
std::optional<std::vector<TiffEntry>> ReadTiffDirectory(std::string_view tiff, bool bigEndian,
                                                        std::uint32_t offset);

// The entry with `tag`, if any.
const TiffEntry* FindTiffEntry(const std::vector<TiffEntry>& entries, std::uint16_t tag);

std::uint32_t ReadUint32(std::string_view bytes, std::size_t at, bool bigEndian);
void WriteUint32(std::string& bytes, std::size_t at, std::uint32_t value, bool bigEndian);

}  // namespace quorvane::photo
