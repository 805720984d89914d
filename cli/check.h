#pragma once
// What a camera would stumble on in a preset file: characters it cannot edit, values longer
// than it shows, a caption that would not read back as written, lines no key matches, and a
// read that stopped early.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nms_reader.h"
#include "preset_record.h"

namespace quorvane::cli {

struct Finding {
    std::string file;                  // as given on the command line, in display form
    std::optional<PresetField> field;  // none for findings about lines or the whole file
    std::string_view kind;             // e.g. "too-long"; stable, for scripts
    std::string message;               // valid UTF-8, values quoted as JSON strings
    std::optional<std::size_t> line;   // line of the file, from 1
};

// The findings for the preset whose file `file` gave `lines`: an empty file or a byte order
// mark first, then fields in table order, then unmatched lines in file order (the first ten,
// then how many more), then a parse error.
std::vector<Finding> CheckPreset(std::string_view file, const LineList& lines);

// The finding for a file that cannot be read, with the error's text and reason as message.
Finding OpenErrorFinding(std::string_view file, std::string message);

// "FILE: FIELD: message", or "FILE: message" without a field; no line break.
std::string FormatFinding(const Finding& finding);

// An array of {file, field (or null), kind, message, line (when known)}.
nlohmann::ordered_json FindingsToJson(const std::vector<Finding>& findings);

}  // namespace quorvane::cli
