#pragma once
// Our preset written as another program's preset file, as that program writes it.

#include <optional>
#include <string>
#include <string_view>

#include "foreign_head.h"
#include "preset_record.h"
#include "safe_file.h"

namespace quorvane::exchange {

// The --as names of the formats, "xmp" aside: lightroom, capture-one, digikam, darktable,
// exiftool.
std::optional<ForeignFormat> FormatNamed(std::string_view name);

// `record` as a file of `format`: a new digiKam list holds its one template.
std::string FormatForeignPreset(ForeignFormat format, const PresetRecord& record);

// Adds `record`'s template to the digiKam list at `path` through the safe replacement, the
// list's other templates kept as they are, or makes a new list when there is no file there or
// it is empty. Throws ForeignPresetError, leaving the file as it was, when it holds something
// that is no template list, and what FileReplacement throws.
ReplaceOutcome AddToDigikamList(const std::string& path, const PresetRecord& record);

}  // namespace quorvane::exchange
