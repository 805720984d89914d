#pragma once
// A PresetRecord as a JSON object keyed by the field names of kFieldTable, every value a string.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "preset_record.h"

namespace quorvane::cli {

// All sixteen keys in table order. The caption's lines are joined by LF. Bytes that are not
// valid UTF-8 become the Latin-1 character of the same value, so any record can be shown.
nlohmann::ordered_json RecordToJson(const PresetRecord& record);

// Parses a JSON object into a record; missing keys stay empty. "Caption" may be one string
// (CR LF, CR and LF all end a line) or an array of line strings. Throws UsageError for invalid
// JSON, a value that is not an object, an unknown key, a value of the wrong type, or a line
// break in a single-line field.
PresetRecord RecordFromJson(std::string_view text);

// `bytes` as a quoted, escaped JSON string (display form), for messages.
std::string QuoteForDisplay(std::string_view bytes);

}  // namespace quorvane::cli
