/*
 * Sorts a JPEG's APP1 and APP13 segments into XMP, EXIF, Photoshop resources or other by marker
 * and signature, reads those parts out, and writes a copy with parts replaced. RewriteJpeg walks
 * the layout twice. The first pass learns which kinds of part the file has. The second copies
 * bytes in file order, swaps each changed part's first segment for a new one, and inserts parts
 * the file lacked at one point. The bytes between segments and everything after the last segment,
 * scan included, are copied unchanged.
 */
#include "jpeg_rewrite.h"

#include <vector>

#include "jpeg_segments.h"

namespace quorvane::photo {
namespace {

constexpr unsigned char kApp0 = 0xE0;
constexpr unsigned char kApp1 = 0xE1;
constexpr unsigned char kApp13 = 0xED;
// Each signature's NUL bytes belong to it, so the lengths are given; built from the literal alone,
// the view would end at the first NUL.
constexpr std::string_view kXmpSignature{"http://ns.adobe.com/xap/1.0/\0", 29};
constexpr std::string_view kExifSignature{"Exif\0\0", 6};
constexpr std::string_view kPhotoshopSignature{"Photoshop 3.0\0", 14};
constexpr std::size_t kLargestSegmentData = 0xFFFF - 2;

using Part = JpegPart;

// Takes the segment's data first and then its prefix, so a segment shorter than the signature
// yields a shorter string that compares unequal instead of reading past its data.
bool Starts(std::string_view bytes, const JpegSegment& segment, std::string_view signature) {
    return bytes.substr(segment.dataStart, segment.dataSize).substr(0, signature.size()) ==
           signature;
}

}  // namespace

JpegPart PartOfSegment(std::string_view bytes, const JpegSegment& segment) {
    if (segment.marker == kApp1 && Starts(bytes, segment, kXmpSignature)) {
        return Part::Xmp;
    }
    if (segment.marker == kApp1 && Starts(bytes, segment, kExifSignature)) {
        return Part::Exif;
    }
    if (segment.marker == kApp13 && Starts(bytes, segment, kPhotoshopSignature)) {
        return Part::Resources;
    }
    return Part::Other;
}

namespace {

Part PartOf(std::string_view bytes, const JpegSegment& segment) {
    return PartOfSegment(bytes, segment);
}

std::string_view Payload(std::string_view bytes, const JpegSegment& segment,
                         std::string_view signature) {
    return bytes.substr(segment.dataStart + signature.size(), segment.dataSize - signature.size());
}

// Returns false and writes nothing when the data would not fit one segment. E.g. a 1000-byte XMP
// packet gives 29 + 1000 = 1029 data bytes and a length field of 1031, written 0x04 0x07.
bool AddSegment(std::string& out, unsigned char marker, std::string_view signature,
                std::string_view payload) {
    const std::size_t size = signature.size() + payload.size();
    if (size > kLargestSegmentData) {
        return false;
    }
    out += '\xFF';
    out += static_cast<char>(marker);
    out += static_cast<char>((size + 2) >> 8);
    out += static_cast<char>((size + 2) & 0xFF);
    out += signature;
    out += payload;
    return true;
}

// Image resources may run over several segments, each as large as a segment allows.
void AddResourceSegments(std::string& out, std::string_view resources) {
    // Each chunk leaves room for the signature: 65533 - 14 = 65519, so 100000 bytes of resources
    // become segments of 65519 and 34481 bytes. Empty resources still make one segment holding
    // only the signature.
    const std::size_t chunk = kLargestSegmentData - kPhotoshopSignature.size();
    do {
        AddSegment(out, kApp13, kPhotoshopSignature, resources.substr(0, chunk));
        resources.remove_prefix(std::min(chunk, resources.size()));
    } while (!resources.empty());
}

}  // namespace

std::optional<JpegParts> ReadJpegParts(std::string_view bytes) {
    const JpegLayout layout = ReadJpegLayout(bytes);
    if (!layout.scanStart) {
        return std::nullopt;
    }
    JpegParts parts;
    for (const JpegSegment& segment : layout.segments) {
        switch (PartOf(bytes, segment)) {
            case Part::Xmp:
                // Only the first XMP and EXIF segments are taken, while every resources segment's
                // payload is appended in file order, since one block may run across several.
                if (!parts.xmp) {
                    parts.xmp = Payload(bytes, segment, kXmpSignature);
                }
                break;
            case Part::Exif:
                if (!parts.exif) {
                    parts.exif = Payload(bytes, segment, kExifSignature);
                }
                break;
            case Part::Resources:
                parts.resources = parts.resources.value_or(std::string());
                parts.resources->append(Payload(bytes, segment, kPhotoshopSignature));
                break;
            case Part::Other:
                break;
        }
    }
    return parts;
}

std::string RewriteJpeg(std::string_view bytes, const JpegChanges& changes,
                        JpegRewriteFault& fault) {
    fault = JpegRewriteFault::None;
    const JpegLayout layout = ReadJpegLayout(bytes);
    if (!layout.scanStart) {
        fault = JpegRewriteFault::Unreadable;
        return {};
    }
    bool hasXmp = false;
    bool hasResources = false;
    bool hasExif = false;
    for (const JpegSegment& segment : layout.segments) {
        const Part part = PartOf(bytes, segment);
        hasXmp = hasXmp || part == Part::Xmp;
        hasResources = hasResources || part == Part::Resources;
        hasExif = hasExif || part == Part::Exif;
    }
    std::string out(bytes.substr(0, 2));
    bool fits = true;
    bool xmpDone = false;
    bool resourcesDone = false;
    bool exifDone = false;
    // Writes EXIF, then XMP, then resources for each changed part that has no segment to replace;
    // the done flags keep a part from being written twice. Once fits is false, later AddSegment
    // calls are skipped, since the result is thrown away.
    auto addMissing = [&]() {
        if (changes.exif && !hasExif && !exifDone) {
            fits = fits && AddSegment(out, kApp1, kExifSignature, *changes.exif);
            exifDone = true;
        }
        if (changes.xmp && !hasXmp && !xmpDone) {
            fits = fits && AddSegment(out, kApp1, kXmpSignature, *changes.xmp);
            xmpDone = true;
        }
        if (changes.resources && !hasResources && !resourcesDone) {
            AddResourceSegments(out, *changes.resources);
            resourcesDone = true;
        }
    };
    // New segments go right after the EXIF segment, or else after the leading APP0s, so that
    // neither EXIF nor a multi-picture index behind it moves.
    std::size_t copied = 2;
    bool leading = true;
    bool exifSeen = false;
    for (const JpegSegment& segment : layout.segments) {
        // With an EXIF segment, insertion happens just before the first segment after it; without
        // one, before the first segment that is not APP0.
        if (leading && (hasExif ? exifSeen : segment.marker != kApp0)) {
            addMissing();
            leading = false;
        }
        // copied is the end of the previous segment, so this copies what NextJpegSegment stepped
        // over. It then moves past this segment even when the segment is replaced, so the old
        // bytes are never written.
        out += bytes.substr(copied, segment.start - copied);  // fill bytes, lone markers
        copied = segment.dataStart + segment.dataSize;
        const Part part = PartOf(bytes, segment);
        exifSeen = exifSeen || part == Part::Exif;
        if (part == Part::Xmp && changes.xmp) {
            if (!xmpDone) {
                fits = fits && AddSegment(out, kApp1, kXmpSignature, *changes.xmp);
                xmpDone = true;
                continue;
            }
        } else if (part == Part::Exif && changes.exif) {
            if (!exifDone) {
                fits = fits && AddSegment(out, kApp1, kExifSignature, *changes.exif);
                exifDone = true;
                continue;
            }
        } else if (part == Part::Resources && changes.resources) {
            if (!resourcesDone) {
                AddResourceSegments(out, *changes.resources);
                resourcesDone = true;
            }
            // Photoshop segments after the first are dropped too, since the new resources were
            // written whole at the first.
            continue;
        }
        out += bytes.substr(segment.start, copied - segment.start);
    }
    // Reached when the loop ended before the insertion point, e.g. EXIF is the last segment or
    // every segment is APP0.
    if (leading) {
        addMissing();
    }
    // From the end of the last segment to the end of the file: the scan, its image data and
    // anything after it.
    out += bytes.substr(copied);
    if (!fits) {
        fault = JpegRewriteFault::TooLarge;
        return {};
    }
    return out;
}

}  // namespace quorvane::photo
