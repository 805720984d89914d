#pragma once
// ExifTool argument files (exiftool -@ FILE): one argument a line, "-[GROUP:]TAG=VALUE" among
// them; "#" begins a comment and "#[CSTR]" a line read as a C string ("\n" a line break).

#include <string>
#include <string_view>
#include <vector>

#include "foreign_preset.h"

namespace quorvane::exchange {

// The values the file's tag assignments give, as one preset without a title. Options and file
// names are passed over; a value taken from a file (-TAG<=FILE) is never read. A field takes
// the first tag that names it; that tag given again adds an item to a list field.
std::vector<ForeignPreset> ReadExifToolArguments(std::string_view bytes);

// `record` as an argument file that writes each value where the Metadata Working Group's
// readers look: XMP, IPTC IIM (in UTF-8) and, for the creator and the caption, EXIF.
std::string FormatExifToolArguments(const PresetRecord& record);

}  // namespace quorvane::exchange
