#pragma once
// darktable's presets as it exports them (.dtpreset): XML naming the module ("metadata" for the
// metadata editor) and its parameters as hex, or zlib-compressed as "gz" and base64. The
// metadata editor's parameters are its texts, each ended by a NUL: since its version 5 pairs
// of an XMP key and a value, before that the values in a fixed order.

#include <string>
#include <string_view>
#include <vector>

#include "foreign_preset.h"

namespace quorvane::exchange {

// The presets `bytes` holds. Throws UnreadablePreset when they are no darktable preset, a
// preset of another module than the metadata editor, or parameters that cannot be decoded.
std::vector<ForeignPreset> ReadDarktablePresets(std::string_view bytes);

// `record` as darktable exports a metadata editor preset named by its profile name: the
// creator, title and description, the three of our fields its editor has.
std::string FormatDarktablePreset(const PresetRecord& record);

}  // namespace quorvane::exchange
