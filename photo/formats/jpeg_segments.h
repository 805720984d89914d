#pragma once
// Where a JPEG's marker segments lie, from its start marker to its first scan: the digest and
// the multi-picture index are found and mended in place through this.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvane::photo {

struct JpegSegment {
    unsigned char marker;   // the byte after 0xFF: 0xE2 for APP2
    std::size_t start;      // of its 0xFF
    std::size_t dataStart;  // of the bytes after its two-byte length
    std::size_t dataSize;
};

struct JpegLayout {
    std::vector<JpegSegment> segments;     // in file order, the scan's own header not among them
    std::optional<std::size_t> scanStart;  // of the first start-of-scan marker
};

// True when `bytes` begins with a JPEG's start-of-image marker.
bool IsJpeg(std::string_view bytes);

// The segments of the JPEG `bytes` up to its first start of scan. Where a segment runs past the
// end or the bytes are not a marker, the list ends there and scanStart stays empty.
JpegLayout ReadJpegLayout(std::string_view bytes);

// The segments with `marker` whose data begins with `signature`, in file order.
std::vector<JpegSegment> SegmentsWithSignature(const JpegLayout& layout, std::string_view bytes,
                                               unsigned char marker, std::string_view signature);

}  // namespace quorvane::photo
