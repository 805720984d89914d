#pragma once
// A preset made from a photo or an XMP sidecar: what import gives, for the companion and the
// window alike.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "preset_error.h"
#include "preset_record.h"

namespace quorvane::photo {

// ""<path>" holds none of the values a preset takes": a photo without any mapped value.
class NoPresetValuesError : public PresetError {
  public:
    explicit NoPresetValuesError(const std::string& path)
        : PresetError(
              UserText(Translatable("PhotoError", "\"%1\" holds none of the values a preset takes"),
                       {UserText::Verbatim(path)})) {}
};

// The file's name without its folder and extension ("DSC_0001" for "card/DSC_0001.JPG").
std::string FileStem(const std::string& path);

// The preset the photo or sidecar at `path` holds: its XMP, IIM and EXIF values
// (ReadPhotoFields), the profile name `profile`, or the file's stem when that is empty, read by a
// photo worker. A raw file (or another photo that gets sidecars) takes its sidecars' values
// first and its own where they have none, as sidecar-aware readers do; a sidecar that cannot be
// read is the import's error. What could not be read ("its XMP cannot be read: ...") is said in
// `notes`, and so is each single-line field whose line breaks and control characters became
// spaces (PutSingleLineFieldsOnOneLine).
// Throws a PresetError with FileOpenError's text when the file cannot be read (OpenPhotoFile,
// RequireReadablePhoto, ReadPhotoFields), also when the photo library crashes, hangs or runs
// out of memory on it, or when it holds no value besides an XMP that cannot be read (with that
// reason), and NotAPhotoError's when it is no photo;
// NoPresetValuesError when it holds no value a preset takes; and a PresetError when no photo
// worker can be started.
PresetRecord ImportPhoto(const std::string& path, const std::string& profile = {},
                         std::vector<UserText>* notes = nullptr);

// As above, but `stopping` (which may be asked on this thread every tenth of a second while the
// worker reads) can end the import early: once it says true, the worker is killed and nothing is
// returned. It must not throw.
std::optional<PresetRecord> ImportPhoto(const std::string& path, const std::string& profile,
                                        std::vector<UserText>* notes,
                                        const std::function<bool()>& stopping);

}  // namespace quorvane::photo
