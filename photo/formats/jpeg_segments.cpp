/*
 * Walks a JPEG's marker segments from just after its start-of-image marker up to its first start
 * of scan. NextJpegSegment takes one step from a given offset. ReadJpegLayout repeats it from the
 * end of each segment's data until a scan, a break or the segment limit. SegmentsWithSignature
 * then filters the list it made.
 */
#include "jpeg_segments.h"

namespace quorvane::photo {
namespace {

constexpr unsigned char kStartOfScan = 0xDA;

// Markers that stand alone, without a length: TEM and the restart markers.
bool IsStandalone(unsigned char marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

}  // namespace

bool IsJpeg(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8;
}

JpegStep NextJpegSegment(ByteSource& bytes, std::size_t at) {
    JpegStep step;
    for (;;) {
        const auto first = bytes.ByteAt(at);
        const auto marker = bytes.ByteAt(at + 1);
        // A position that does not hold 0xFF followed by a readable marker byte ends the walk with
        // the default kind, Broken.
        if (first != 0xFF || !marker) {
            return step;
        }
        if (*marker == 0xFF) {
            // In FF FF E1 the first FF is skipped and the second is read as the marker's lead
            // byte.
            ++at;  // fill byte before a marker
            continue;
        }
        if (*marker == kStartOfScan) {
            step.kind = JpegStep::Kind::Scan;
            step.segment = {*marker, at, at, 0};
            return step;
        }
        if (IsStandalone(*marker)) {
            at += 2;
            continue;
        }
        const auto high = bytes.ByteAt(at + 2);
        const auto low = bytes.ByteAt(at + 3);
        if (!high || !low) {
            return step;
        }
        // The length counts its own two bytes but not the marker. At 2, a length of 16 spans bytes
        // 2 to 19 with 14 data bytes from 6, and needs at + 2 + 16 = 20 bytes in the file.
        const std::size_t length = (std::size_t{*high} << 8) | *low;
        if (length < 2 || at + 2 + length > bytes.size()) {
            return step;
        }
        step.kind = JpegStep::Kind::Segment;
        step.segment = {*marker, at, at + 4, length - 2};
        return step;
    }
}

JpegLayout ReadJpegLayout(std::string_view bytes) {
    JpegLayout layout;
    if (!IsJpeg(bytes)) {
        return layout;
    }
    ByteSource source(bytes);
    std::size_t at = 2;
    for (;;) {
        const JpegStep step = NextJpegSegment(source, at);
        if (step.kind == JpegStep::Kind::Scan) {
            layout.scanStart = step.segment.start;
        }
        if (step.kind != JpegStep::Kind::Segment) {
            return layout;
        }
        if (layout.segments.size() == kMostJpegSegments) {
            layout.tooManySegments = true;
            return layout;
        }
        layout.segments.push_back(step.segment);
        // A length of at least 2 moves at forward by at least four bytes each step, so the walk
        // always ends.
        at = step.segment.dataStart + step.segment.dataSize;
    }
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
