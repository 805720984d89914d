#include "raw_sidecar.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "photo_head.h"

namespace quorvane::photo {
namespace {

// Where the extension's dot is, when the last path component has one.
std::size_t ExtensionDot(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) ||
        dot == (slash == std::string_view::npos ? 0 : slash + 1)) {
        return std::string_view::npos;
    }
    return dot;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

bool IsRawPhotoName(std::string_view path) {
    const std::size_t dot = ExtensionDot(path);
    if (dot == std::string_view::npos) {
        return false;
    }
    const std::string extension = LowerCase(path.substr(dot + 1));
    return std::find(kRawPhotoExtensions.begin(), kRawPhotoExtensions.end(), extension) !=
           kRawPhotoExtensions.end();
}

std::vector<SidecarPath> SidecarsFor(const std::string& path) {
    const std::string withExtension = path + ".xmp";
    if (!IsRawPhotoName(path)) {
        return {{withExtension, Exists(withExtension)}};
    }
    const std::size_t dot = ExtensionDot(path);
    const std::string base = (dot == std::string::npos ? path : path.substr(0, dot)) + ".xmp";
    std::vector<SidecarPath> paths;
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
