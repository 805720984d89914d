#pragma once
// What apply makes of one file's bytes, in the worker: the preset's values written in, or with
// keep-existing only into the fields the photo has no value for; a new sidecar starts from the
// photo's own metadata. Nothing comes back when the file would not change.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "preset_record.h"
#include "user_text.h"

namespace quorvane::photo {

// The values a file holds as readers following the metadata working group's rules read them;
// for a sidecar (`photo` the bytes of the photo it is for, or empty when not read), its own
// values over the photo's.
PresetRecord HeldValues(std::string_view bytes, const std::string& path, bool sidecar,
                        std::string_view photo, const std::string& photoPath);

// The photo's new bytes (WriteFieldsIntoPhoto), or nothing when they would be its old ones.
std::optional<std::string> RewritePhotoForApply(std::string_view bytes, const PresetRecord& preset,
                                                bool keepExisting, const std::string& path,
                                                std::vector<UserText>& cutInIim);

// The sidecar's new bytes, or nothing when they would be its old ones. A new sidecar
// (`sidecar` empty) of a photo that was read starts as WriteFieldsIntoNewSidecar says.
std::optional<std::string> RewriteSidecarForApply(std::string_view sidecar, std::string_view photo,
                                                  const PresetRecord& preset, bool keepExisting,
                                                  const std::string& path,
                                                  const std::string& photoPath);

}  // namespace quorvane::photo
