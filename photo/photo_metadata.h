#pragma once
// Preset values out of and into photos and XMP sidecars, through exiv2. Files are read whole
// and changed in memory; writing them back is the caller's, through the safe replacement.

#include <string>
#include <string_view>
#include <vector>

#include "preset_record.h"

namespace quorvane::photo {

// Keeps exiv2's XMP toolkit set up, and its warnings off standard error, while it lives. One
// per run of a photo verb, made before any other call here.
class MetadataSession {
  public:
    MetadataSession();
    ~MetadataSession();
    MetadataSession(const MetadataSession&) = delete;
    MetadataSession& operator=(const MetadataSession&) = delete;
};

// Every byte of the file at `path`. Throws FileOpenError with the system's reason.
std::string ReadPhotoBytes(const std::string& path);

// The preset values in the metadata of a photo or XMP sidecar whose file `path` holds `bytes`:
// XMP first, IIM where XMP has none. Profile and ProfileComment stay empty. Throws
// FileOpenError with exiv2's reason when it cannot read them.
PresetRecord ReadPhotoFields(std::string_view bytes, const std::string& path);

// True when any field a photo can hold has a value.
bool HasPhotoValues(const PresetRecord& record);

// The photo's new bytes with the record's non-empty values in its XMP and IIM, everything else
// as it was. Values IIM cannot hold whole are cut there, kept whole in XMP, and named in
// `xmpOnly` ("Caption (2000 bytes at most)"). Throws FileOpenError when exiv2 cannot read the
// photo, FileWriteError when it cannot write it.
std::string WriteFieldsIntoPhoto(std::string_view bytes, const PresetRecord& record,
                                 const std::string& path, std::vector<std::string>& xmpOnly);

// An XMP sidecar's new bytes: `bytes` (empty for a new sidecar) with the record's non-empty
// values merged in, every other property kept. Throws as WriteFieldsIntoPhoto.
std::string WriteFieldsIntoSidecar(std::string_view bytes, const PresetRecord& record,
                                   const std::string& path);

}  // namespace quorvane::photo
