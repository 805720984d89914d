#pragma once
// The last look at a photo's new bytes before they replace the old: they are read back as a
// reader would, and must hold the preset's values and nothing else changed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "iim_block.h"
#include "preset_record.h"
#include "user_text.h"
#include "xmp_packet.h"

namespace quorvane::photo {

// What a rewrite meant to change, besides the preset's own XMP properties.
struct IntendedChanges {
    std::vector<IimReplacement> iim;          // the datasets replaced
    bool exifDescription = false;             // EXIF ImageDescription repointed
    bool exifArtist = false;                  // EXIF Artist repointed
    std::vector<std::string_view> locations;  // LocationShown fields set
};

// The XMP properties the record writes.
std::vector<XmpPropertyName> WrittenXmpProperties(const PresetRecord& record);

// Empty when the JPEG `after`, rewritten from `before`, differs from it only in its XMP
// packet's written properties, its IIM's replaced datasets and digest, the EXIF entries
// repointed (every other EXIF byte where it was), the multi-picture index, and the splitting of
// segments; and when it reads back with the record's values. Else what is wrong.
UserText CheckJpegRewrite(std::string_view before, std::string_view after,
                          const PresetRecord& record, const IntendedChanges& intended);

// The same for a TIFF rewritten in place: every byte of `before` where it was in `after`, but
// the header's directory offset, the changed entries of the first directory and the digest.
UserText CheckTiffRewrite(std::string_view before, std::string_view after,
                          const PresetRecord& record, const IntendedChanges& intended,
                          const std::vector<std::uint16_t>& changedTags);

// The same for an XMP sidecar (`before` empty for a new one).
UserText CheckSidecarRewrite(std::string_view before, std::string_view after,
                             const PresetRecord& record);

}  // namespace quorvane::photo
