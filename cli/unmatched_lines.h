#pragma once
// The lines of a preset file that the reader passes over, so that nothing keeps them.

#include <vector>

#include "nms_reader.h"

namespace quorvane::cli {

// One mark per line of `lines`: true for a line that matches no key, is not the version line
// and is not one of a caption's lines.
std::vector<bool> MarkUnmatchedLines(const LineList& lines);

// True when at least one line of `lines` begins with a key (or "#").
bool HasAnyKeyLine(const LineList& lines);

}  // namespace quorvane::cli
