#pragma once
// Where a JPEG's marker segments lie, from its start marker to its first scan: the digest and
// the multi-picture index are found and mended in place through this.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "byte_source.h"

namespace quorvane::photo {

// No real JPEG has more segments before its scan (a 16 MiB XMP takes 256): a walk stops there,
// so a crafted file of millions of empty segments costs no memory or time.
inline constexpr std::size_t kMostJpegSegments = std::size_t{1} << 16;

struct JpegSegment {
    unsigned char marker;   // the byte after 0xFF: 0xE2 for APP2
    std::size_t start;      // of its 0xFF
    std::size_t dataStart;  // of the bytes after its two-byte length
    std::size_t dataSize;
};

struct JpegLayout {
    std::vector<JpegSegment> segments;     // in file order, the scan's own header not among them
    std::optional<std::size_t> scanStart;  // of the first start-of-scan marker
    bool tooManySegments = false;          // the walk stopped at kMostJpegSegments
};

// One step of a walk through a JPEG's segments: the marker segment at `at` (past fill bytes and
// standalone markers), the start of its scan, or the end of what can be followed.
struct JpegStep {
    enum class Kind { Segment, Scan, Broken } kind = Kind::Broken;
    JpegSegment segment{};  // Segment: where it lies; Scan: `start` is the scan's marker
};
JpegStep NextJpegSegment(ByteSource& bytes, std::size_t at);

// True when `bytes` begins with a JPEG's start-of-image marker.
bool IsJpeg(std::string_view bytes);

// The segments of the JPEG `bytes` up to its first start of scan. Where a segment runs past the
// end or the bytes are not a marker, the list ends there and scanStart stays empty; so too past
// kMostJpegSegments, with tooManySegments set.
JpegLayout ReadJpegLayout(std::string_view bytes);

// The segments with `marker` whose data begins with `signature`, in file order.
std::vector<JpegSegment> SegmentsWithSignature(const JpegLayout& layout, std::string_view bytes,
                                               unsigned char marker, std::string_view signature);

}  // namespace quorvane::photo
