#pragma once
// Raw photos are never rewritten: their metadata goes into an XMP sidecar beside them.

#include <string>
#include <string_view>

namespace quorvane::photo {

// True when `path` ends in the extension of a camera raw format (any case).
bool IsRawPhotoName(std::string_view path);

// The sidecar for the photo at `path`: NAME.xmp where it exists, else NAME.EXT.xmp where that
// exists, else NAME.xmp, the one to create.
std::string SidecarPathFor(const std::string& path);

}  // namespace quorvane::photo
