#pragma once
// The lines of a preset file that the reader passes over, so that nothing keeps them.

#include <cstddef>
#include <vector>

#include "camera_check.h"
#include "nms_reader.h"

namespace quorvane::cli {

// One mark per line of `lines`: true for a line that matches no key, is not the version line
// and is not one of a caption's lines.
std::vector<bool> MarkUnmatchedLines(const LineList& lines);

// The lines that match no key, which the reader passes over and a save leaves out.
struct DroppedLines {
    std::vector<std::size_t> first;  // numbers from 1 of the first kListedLines, in file order
    std::size_t count = 0;           // all of them
};

DroppedLines FindDroppedLines(const LineList& lines);

}  // namespace quorvane::cli
