#pragma once
// A JPEG's metadata segments found and replaced: the standard XMP packet, the Photoshop image
// resources (which hold IIM) and the EXIF block. Every other byte, other segments and the
// bytes between them included, is copied as it was.

#include <optional>
#include <string>
#include <string_view>

#include "jpeg_segments.h"

namespace quorvane::photo {

enum class JpegPart { Other, Xmp, Resources, Exif };

// Which part a segment holds, by its marker and signature.
JpegPart PartOfSegment(std::string_view bytes, const JpegSegment& segment);

struct JpegParts {
    std::optional<std::string_view> xmp;   // the first standard XMP packet
    std::optional<std::string> resources;  // the Photoshop APP13 segments' blocks, joined
    std::optional<std::string_view> exif;  // the first EXIF APP1's TIFF bytes
};

// What the JPEG `bytes` holds; nothing when its segments cannot be followed to a start of scan.
std::optional<JpegParts> ReadJpegParts(std::string_view bytes);

// What takes the place of each part; none: the part's segments stay as they are.
struct JpegChanges {
    std::optional<std::string> xmp;
    std::optional<std::string> resources;
    std::optional<std::string> exif;
};

enum class JpegRewriteFault { None, Unreadable, TooLarge };

// The JPEG with `changes` made: a changed part replaces its first segment (its other segments
// of the same kind go: the resources may be split over several segments anew), and a part it
// did not have goes right after its EXIF segment, or where it has none after its leading APP0
// segments. Sets `fault` and returns ""
// when the bytes cannot be followed (Unreadable) or a new XMP packet or EXIF block would not fit
// in one segment (TooLarge).
std::string RewriteJpeg(std::string_view bytes, const JpegChanges& changes,
                        JpegRewriteFault& fault);

}  // namespace quorvane::photo
