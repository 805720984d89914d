#pragma once
// Capture One's metadata presets (.copreset): XML whose <E K="key" V="value"/> entries hold the
// preset's name and its IPTC values.

#include <string>
#include <string_view>
#include <vector>

#include "foreign_preset.h"

namespace quorvane::exchange {

// The one preset `bytes` hold. Throws UnreadablePreset when they are no XML or not a preset.
std::vector<ForeignPreset> ReadCaptureOnePreset(std::string_view bytes);

// `record` as a Capture One metadata preset named by its profile name.
std::string FormatCaptureOnePreset(const PresetRecord& record);

}  // namespace quorvane::exchange
