#include "photo_import.h"

#include "input_limits.h"
#include "photo_metadata.h"

namespace quorvane::photo {

std::string FileStem(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) {
        name.resize(dot);
    }
    return name;
}

PresetRecord ImportPhoto(const std::string& path, const std::string& profile,
                         std::vector<UserText>* notes) {
    const std::string bytes = ReadPhotoBytes(path);
    RequireReadablePhoto(bytes, path);
    std::vector<UserText> unread;
    PresetRecord record = ReadPhotoFields(bytes, path, &unread);
    if (!HasPhotoValues(record)) {
        // The values may well be there, in an XMP that cannot be read: that is the reason.
        if (!unread.empty()) {
            throw FileOpenError(path, unread.front());
        }
        throw NoPresetValuesError(path);
    }
    if (notes != nullptr) {
        notes->insert(notes->end(), unread.begin(), unread.end());
    }
    record.Set(PresetField::Profile, profile.empty() ? FileStem(path) : profile);
    return record;
}

}  // namespace quorvane::photo
