#pragma once
// The companion's words for a caption line that would not read back as written, shared by
// check's findings and the refusals to save such a caption.

#include <string>
#include <string_view>

#include "nms_reader.h"

namespace quorvane::cli {

// A stable kind for scripts, e.g. "caption-line-ends-with-quote".
std::string_view HazardFindingKind(CaptionHazardKind kind);

// "caption line N ..." with N counted from 1, e.g. "caption line 2 ends with a quotation mark,
// which would be lost on reading".
std::string DescribeHazard(const CaptionHazard& hazard);

}  // namespace quorvane::cli
