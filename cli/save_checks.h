#pragma once
// What the saving verbs check before they write: that the input is a preset at all, which of
// its lines the save would drop, and that the caption reads back as it is written.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "nms_reader.h"
#include "preset_record.h"
#include "unmatched_lines.h"

namespace quorvane::cli {

// Throws RefusalError with one line per caption hazard of `record`, unless `force`.
void RefuseCaptionHazards(const PresetRecord& record, bool force);

// Throws RefusalError when no line of `lines`, read from `file`, begins with a key: cleaning
// or saving it would turn any text into an empty preset.
void RefuseNonPreset(std::string_view file, const LineList& lines);

// E.g. ""notes.nms": lines 1, 3 and 4 match no key and are dropped", with the first ten
// numbers and how many more; `oneEnd` ends the text for one line, `manyEnd` for several.
std::string DescribeDroppedLines(std::string_view file, const DroppedLines& dropped,
                                 std::string_view oneEnd, std::string_view manyEnd);

}  // namespace quorvane::cli
