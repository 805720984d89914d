#pragma once
// Lightroom Classic's metadata presets (.lrtemplate): a Lua table, "s = { ..., type =
// "Metadata", value = { creator = "...", ... } }", read as data and written as Lightroom writes
// it.

#include <string>
#include <string_view>
#include <vector>

#include "foreign_preset.h"

namespace quorvane::exchange {

// The one preset `source` holds. Throws UnreadablePreset when it is no table literal (code, a
// string cut short, too deep), or a preset of another kind than Metadata.
std::vector<ForeignPreset> ReadLightroomPreset(std::string_view source);

// `record` as a Lightroom metadata preset titled by its profile name, with a new id.
std::string FormatLightroomPreset(const PresetRecord& record);

}  // namespace quorvane::exchange
