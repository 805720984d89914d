/*
 * Turns a file's bytes and a preset into the bytes apply writes, or into nothing when they would
 * come out the same. With keep-existing, the values the file already holds are read first, and
 * only the preset's values for empty fields are written. For a sidecar, its own held values are
 * laid over those of its photo.
 */
#include "apply_rewrite.h"

#include "keep_existing.h"
#include "photo_metadata.h"

namespace quorvane::photo {
namespace {

// Written bytes equal to the old ones mean the file needs no rewrite, so the caller can skip it.
std::optional<std::string> IfChanged(std::string written, std::string_view old) {
    if (written == old) {
        return std::nullopt;
    }
    return written;
}

}  // namespace

PresetRecord HeldValues(std::string_view bytes, const std::string& path, bool sidecar,
                        std::string_view photo, const std::string& photoPath) {
    // An empty file, such as a sidecar not yet made, holds no values and is not parsed.
    const PresetRecord own = bytes.empty() ? PresetRecord() : ReadPhotoFields(bytes, path);
    if (!sidecar || photo.empty()) {
        return own;
    }
    return SidecarOverPhoto(own, ReadPhotoFields(photo, photoPath));
}

std::optional<std::string> RewritePhotoForApply(std::string_view bytes, const PresetRecord& preset,
                                                bool keepExisting, const std::string& path,
                                                std::vector<UserText>& cutInIim) {
    if (!keepExisting) {
        return IfChanged(WriteFieldsIntoPhoto(bytes, preset, path, cutInIim), bytes);
    }
    const PresetRecord held = ReadPhotoFields(bytes, path);
    const PresetRecord record = ValuesForEmptyFields(preset, held);
    if (!HasPhotoValues(record)) {
        return std::nullopt;  // every field the preset sets has a value of the photo's
    }
    // The held values go to the writer along with the narrowed record.
    return IfChanged(WriteFieldsIntoPhoto(bytes, record, path, cutInIim, &held), bytes);
}

std::optional<std::string> RewriteSidecarForApply(std::string_view sidecar, std::string_view photo,
                                                  const PresetRecord& preset, bool keepExisting,
                                                  const std::string& path,
                                                  const std::string& photoPath) {
    const PresetRecord record =
        keepExisting
            ? ValuesForEmptyFields(preset, HeldValues(sidecar, path, true, photo, photoPath))
            : preset;
    if (!HasPhotoValues(record)) {
        return std::nullopt;
    }
    // A sidecar being made comes back without the IfChanged check, since it has no old bytes to
    // match. With the photo unread, it is instead written from empty bytes and compared with them.
    if (sidecar.empty() && !photo.empty()) {
        return WriteFieldsIntoNewSidecar(photo, record, path, photoPath);
    }
    return IfChanged(WriteFieldsIntoSidecar(sidecar, record, path), sidecar);
}

}  // namespace quorvane::photo
