/*
 * Measures how much XMP and IIM data a photo's bytes carry by walking each kind's own structure.
 * It refuses the photo, with an error naming `path`, when either sum or a JPEG's segment count
 * passes its limit. SizesOf picks the walker by PhotoKind: JPEG segments by marker and signature,
 * a TIFF-style first directory's tags, a Photoshop file's image resources, or an XMP sidecar's
 * whole size. RequireReadablePhoto first requires a photo, then turns away kinds the library would
 * read as movies, and only then applies the limits.
 */
#include "input_limits.h"

#include <algorithm>
#include <cstdint>

#include "jpeg_segments.h"
#include "preset_error.h"
#include "tiff_directory.h"

namespace quorvane::photo {
namespace {

using namespace std::string_view_literals;

constexpr unsigned char kApp1 = 0xE1;
constexpr unsigned char kApp13 = 0xED;
constexpr std::uint16_t kXmpTag = 700;
constexpr std::uint16_t kIimTag = 33723;
constexpr std::uint16_t kPhotoshopTag = 34377;
constexpr std::uint16_t kIimResource = 0x0404;
constexpr std::uint16_t kXmpResource = 0x0424;

// How much of a photo's metadata each limit has seen.
struct MetadataSizes {
    // Sums of declared data sizes, not of bytes actually present.
    std::size_t xmp = 0;
    std::size_t iim = 0;
    // Taken from ReadJpegLayout; only JPEGs set it.
    bool tooManySegments = false;
};

MetadataSizes JpegSizes(std::string_view bytes) {
    const JpegLayout layout = ReadJpegLayout(bytes);
    MetadataSizes sizes;
    sizes.tooManySegments = layout.tooManySegments;
    // The sv literals keep each signature's trailing NUL as part of the match. Standard and
    // extended XMP segments add to one total, so a packet split across many extension segments is
    // measured whole.
    for (std::string_view signature :
         {"http://ns.adobe.com/xap/1.0/\0"sv, "http://ns.adobe.com/xmp/extension/\0"sv}) {
        for (const JpegSegment& segment : SegmentsWithSignature(layout, bytes, kApp1, signature)) {
            sizes.xmp += segment.dataSize;
        }
    }
    for (const JpegSegment& segment :
         SegmentsWithSignature(layout, bytes, kApp13, "Photoshop 3.0\0"sv)) {
        sizes.iim += segment.dataSize;
    }
    return sizes;
}

// A TIFF's first directory, also under the other magic numbers camera raws give their header.
MetadataSizes TiffSizes(std::string_view bytes) {
    MetadataSizes sizes;
    // Fewer than 8 bytes, or no II/MM byte order, gives zero sizes rather than an error. The magic
    // number is not checked, so raw headers with their own magic are walked too.
    if (bytes.size() < 8 || (bytes.substr(0, 2) != "II" && bytes.substr(0, 2) != "MM")) {
        return sizes;
    }
    const bool bigEndian = bytes[0] == 'M';
    // The first directory's offset is the 32-bit value at byte 4, in the file's byte order; later
    // directories are not walked.
    const auto entries = ReadTiffDirectory(bytes, bigEndian, ReadUint32(bytes, 4, bigEndian));
    if (!entries) {
        return sizes;
    }
    for (const TiffEntry& entry : *entries) {
        if (entry.tag == kXmpTag) {
            sizes.xmp += entry.dataSize;
        } else if (entry.tag == kIimTag || entry.tag == kPhotoshopTag) {
            sizes.iim += entry.dataSize;
        }
    }
    return sizes;
}

// Reads `width` bytes, most significant first: 00 00 01 02 gives 258. Callers use widths 2 and 4
// and check the bounds first.
std::uint32_t BigEndianAt(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// A Photoshop file's image resources: "8BIM", an id, a padded name and padded data each.
MetadataSizes PhotoshopSizes(std::string_view bytes) {
    constexpr std::size_t kHeader = 26;
    MetadataSizes sizes;
    if (bytes.size() < kHeader + 4) {
        return sizes;
    }
    std::size_t at = kHeader + 4 + BigEndianAt(bytes, kHeader, 4);  // past the colour data
    if (at + 4 > bytes.size()) {
        return sizes;
    }
    // `end` is the resource section's end, clamped to the bytes present.
    const std::size_t end = std::min(bytes.size(), at + 4 + BigEndianAt(bytes, at, 4));
    at += 4;
    // Seven bytes cover the signature, the two-byte id and the name's length byte. The walk stops
    // at the first block not signed 8BIM.
    while (at + 7 <= end && bytes.substr(at, 4) == "8BIM") {
        const std::uint32_t id = BigEndianAt(bytes, at + 4, 2);
        const std::size_t name = 1 + static_cast<unsigned char>(bytes[at + 6]);
        // The name is a length byte plus characters, padded to even length. An empty name gives
        // name 1, padded to 2, so the size sits at at+8.
        const std::size_t sizeAt = at + 6 + name + (name % 2);
        if (sizeAt + 4 > end) {
            break;
        }
        const std::size_t size = BigEndianAt(bytes, sizeAt, 4);
        // Counted before the bounds check, so a resource that declares more than the limit is
        // refused even when its data is cut short.
        if (id == kXmpResource) {
            sizes.xmp += size;
        } else if (id == kIimResource) {
            sizes.iim += size;
        }
        // Compared by subtraction so a huge size cannot wrap the sum.
        if (size > end - sizeAt - 4) {
            break;
        }
        // Data is padded to even length as well: a 5-byte resource moves on 4+5+1 bytes past
        // sizeAt.
        at = sizeAt + 4 + size + (size % 2);
    }
    return sizes;
}

MetadataSizes SizesOf(std::string_view bytes, PhotoKind kind) {
    switch (kind) {
        case PhotoKind::Jpeg:
            return JpegSizes(bytes);
        case PhotoKind::Tiff:
        case PhotoKind::TiffRaw:
        case PhotoKind::Raw:
            return TiffSizes(bytes);
        case PhotoKind::XmpPacket:
            // A sidecar's whole size counts as XMP; IIM is zero.
            return {bytes.size(), 0};
        case PhotoKind::OtherPhoto:
            // Only a file starting with 8BPS is walked; every other kind reports zero and passes.
            return bytes.substr(0, 4) == "8BPS" ? PhotoshopSizes(bytes) : MetadataSizes{};
        default:
            return {};
    }
}

}  // namespace

void RequireBoundedMetadata(std::string_view bytes, PhotoKind kind, const std::string& path) {
    const MetadataSizes sizes = SizesOf(bytes, kind);
    // Checked in order (segment count, XMP, IIM), stopping at the first limit passed. Limits are
    // shown in MiB by shifting, so 16 MiB shows as 16.
    if (sizes.tooManySegments) {
        throw FileOpenError(path, {Translatable("PhotoReason", "It has more than %1 JPEG segments"),
                                   {UserText::Verbatim(std::to_string(kMostJpegSegments))}});
    }
    if (sizes.xmp > kXmpLimit) {
        throw FileOpenError(path, {Translatable("PhotoReason", "Its XMP is larger than %1 MiB"),
                                   {UserText::Verbatim(std::to_string(kXmpLimit >> 20))}});
    }
    if (sizes.iim > kIimLimit) {
        throw FileOpenError(path,
                            {Translatable("PhotoReason", "Its IIM data is larger than %1 MiB"),
                             {UserText::Verbatim(std::to_string(kIimLimit >> 20))}});
    }
}

PhotoKind RequireReadablePhoto(std::string_view bytes, const std::string& path) {
    const PhotoKind kind = RequirePhoto(bytes, path);
    // The library reads ISO media photos (HEIF, CR3) with its movie reader.
    const bool isoMedia = bytes.size() >= 8 && bytes.substr(4, 4) == "ftyp";
    // An ftyp box at byte 4 marks ISO media. A HEIF, or a raw in ISO media, is refused before the
    // movie check, so it gets the sidecar message rather than being called a video.
    if (kind == PhotoKind::Heif || (kind == PhotoKind::Raw && isoMedia)) {
        throw FileOpenError(
            path, Translatable("PhotoReason",
                               "Photos of this kind are read from their XMP sidecars only"));
    }
    if (LibraryReadsAsMovie(bytes)) {
        throw NotAPhotoError(path, PhotoKind::Video);
    }
    RequireBoundedMetadata(bytes, kind, path);
    return kind;
}

}  // namespace quorvane::photo
