/*
 * Builds the XMP sidecar paths for a photo and checks each candidate with stat, so the answer
 * tells which sidecars are there now; a raw photo with none gets NAME.xmp marked absent.
 */
#include "raw_sidecar.h"

#include <sys/stat.h>

namespace quorvane::photo {
namespace {

// Any stat failure counts as absent, not only a missing file.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

std::vector<SidecarPath> SidecarsFor(const std::string& path) {
    const std::string withExtension = path + ".xmp";
    if (!IsRawPhotoName(path)) {
        return {{withExtension, Exists(withExtension)}};
    }
    const std::size_t dot = ExtensionDot(path);
    const std::string base = (dot == std::string::npos ? path : path.substr(0, dot)) + ".xmp";
    std::vector<SidecarPath> paths;
    // NAME.xmp is looked at before NAME.EXT.xmp, so it comes first when both exist.
    for (const std::string& candidate : {base, withExtension}) {
        if (Exists(candidate)) {
            paths.push_back({candidate, true});
        }
    }
    if (paths.empty()) {
        paths.push_back({base, false});
    }
    return paths;
}

std::vector<std::string> SidecarPathsFor(const std::string& path) {
    std::vector<std::string> paths;
    for (SidecarPath& sidecar : SidecarsFor(path)) {
        paths.push_back(std::move(sidecar.path));
    }
    return paths;
}

}  // namespace quorvane::photo
