#include "jpeg_segments.h"

namespace quorvane::photo {
namespace {

constexpr unsigned char kStartOfScan = 0xDA;

unsigned char ByteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

// Markers that stand alone, without a length: TEM and the restart markers.
bool IsStandalone(unsigned char marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

}  // namespace

bool IsJpeg(std::string_view bytes) {
    return bytes.size() >= 2 && ByteAt(bytes, 0) == 0xFF && ByteAt(bytes, 1) == 0xD8;
}

JpegLayout ReadJpegLayout(std::string_view bytes) {
    JpegLayout layout;
    if (!IsJpeg(bytes)) {
        return layout;
    }
    std::size_t at = 2;
    while (at + 1 < bytes.size() && ByteAt(bytes, at) == 0xFF) {
        const unsigned char marker = ByteAt(bytes, at + 1);
        if (marker == 0xFF) {
            ++at;  // fill byte before a marker
            continue;
        }
        if (marker == kStartOfScan) {
            layout.scanStart = at;
            return layout;
        }
        if (IsStandalone(marker)) {
            at += 2;
            continue;
        }
        if (at + 4 > bytes.size()) {
            break;
        }
        const std::size_t length =
            (std::size_t{ByteAt(bytes, at + 2)} << 8) | ByteAt(bytes, at + 3);
        if (length < 2 || at + 2 + length > bytes.size()) {
            break;
        }
        layout.segments.push_back({marker, at, at + 4, length - 2});
        at += 2 + length;
    }
    return layout;
}

std::vector<JpegSegment> SegmentsWithSignature(const JpegLayout& layout, std::string_view bytes,
                                               unsigned char marker, std::string_view signature) {
    std::vector<JpegSegment> found;
    for (const JpegSegment& segment : layout.segments) {
        if (segment.marker == marker &&
            bytes.substr(segment.dataStart, segment.dataSize).substr(0, signature.size()) ==
                signature) {
            found.push_back(segment);
        }
    }
    return found;
}

}  // namespace quorvane::photo
