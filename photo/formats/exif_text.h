#pragma once
// The text entries of a photo's EXIF first directory that the metadata working group's rules
// read before XMP (ImageDescription, Artist), read and changed without moving any other byte.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane::photo {

inline constexpr std::uint16_t kImageDescriptionTag = 0x010E;
inline constexpr std::uint16_t kArtistTag = 0x013B;

// The entry's text in the first directory of the TIFF bytes `tiff`, without its terminating
// zero bytes; "" when it has none or the directory cannot be read.
std::string ReadExifText(std::string_view tiff, std::uint16_t tag);

// Points the first directory's entry `tag` at `text` and a zero byte, appended at the end of
// `tiff` (on an even offset) or within the entry where it fits, so that no other entry or
// offset moves. False, `tiff` unchanged, when the directory has no such entry.
bool SetExifText(std::string& tiff, std::uint16_t tag, std::string_view text);

}  // namespace quorvane::photo
