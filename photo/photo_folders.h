#pragma once
// What a photographer points apply at: photos, and folders of them such as a card's DCIM, whose
// photos are found in it and in every folder below.

#include <string>
#include <vector>

namespace quorvane::photo {

// `given` with each folder replaced by the photos in it and its subfolders, told by their
// content (photo_kind: sidecars, videos and other files are left out), each folder's names in
// byte order, files before subfolders. Hidden files and folders (a leading dot, which our own
// new files have too) and symbolic links inside a folder are skipped; anything else given
// stays as it is, for apply to write or refuse. A file that cannot be read is kept, so that
// apply names it with its reason. Throws FileOpenError for a folder that cannot be listed.
std::vector<std::string> PhotosIn(const std::vector<std::string>& given);

}  // namespace quorvane::photo
