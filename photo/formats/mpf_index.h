#pragma once
// A camera's large preview lies after the main image of its JPEG, found through the
// multi-picture index (an APP2 "MPF" segment) by offsets from that segment. When a rewrite
// moves the segments, those offsets must move with them.

#include <string>
#include <string_view>

namespace quorvane::photo {

// Mends the image offsets of the multi-picture index in `written`, the JPEG `original`
// rewritten with its image data and what follows it unchanged, so that each entry points at
// the same image as before. Leaves `written` as it is when `original` has no index or nothing
// moved relative to it. Throws FileWriteError for `path` when the index cannot be mended: it
// cannot be read, points where no image begins, or the rewrite lost it or changed what follows
// the start of scan.
void MendMpfIndex(std::string_view original, std::string& written, const std::string& path);

}  // namespace quorvane::photo
