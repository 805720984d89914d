#pragma once
// Raw photos are never rewritten: their metadata goes into an XMP sidecar beside them.

#include <string>
#include <vector>

#include "photo_head.h"  // IsRawPhotoName: the core's, which the window asks without this layer

namespace quorvane::photo {

// The sidecars apply writes for the photo at `path`. A raw file's are those of NAME.xmp and
// NAME.EXT.xmp that exist (both when both do, so neither keeps other values), else NAME.xmp,
// the one to create. Any other photo's is NAME.EXT.xmp alone, so that a raw and JPEG pair
// (DSC_5.NEF, DSC_5.JPG) never share one.
std::vector<std::string> SidecarPathsFor(const std::string& path);

// The same paths, each with whether it was there when looked at.
struct SidecarPath {
    std::string path;
    bool exists;
};
std::vector<SidecarPath> SidecarsFor(const std::string& path);

}  // namespace quorvane::photo
