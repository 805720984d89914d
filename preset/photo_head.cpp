/*
 * Recognises photos by fixed byte signatures at the very start, by an ISO media ftyp box whose
 * major brand is a still-image one, or by an XMP opening after a byte order mark and blanks. Raw
 * files are recognised by their lower-cased extension in kRawPhotoExtensions. LinesLookLikePhoto
 * rebuilds a head from the first lines joined by LF and runs the same tests.
 */
#include "photo_head.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace quorvane {
namespace {

// Lengths are given explicitly because the TIFF signatures hold NUL bytes, at which a plain
// literal would end.
constexpr std::array<std::string_view, 3> kBinarySignatures{
    std::string_view("\xFF\xD8", 2),
    std::string_view("II*\0", 4),
    std::string_view("MM\0*", 4),
};
constexpr std::string_view kMediaBox = "ftyp";
// Major brands of still images; a video's brands (isom, mp42, qt...) are not photos.
constexpr std::array<std::string_view, 11> kStillImageBrands{
    "heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1", "avif", "avis", "crx ",
};
constexpr std::array<std::string_view, 2> kXmpSignatures{"<?xpacket", "<x:xmpmeta"};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view SkipBlank(std::string_view text) {
    // Drops at most one byte order mark, then spaces, tabs, CR and LF; an all-blank text gives an
    // empty view.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

bool IsStillImageMedia(std::string_view head) {
    // The box size in bytes 0 to 3 is not checked. The type at 4 and the major brand at 8 must
    // both be present, hence at least 12 bytes.
    if (head.size() < 12 || head.substr(4, 4) != kMediaBox) {
        return false;
    }
    for (const std::string_view brand : kStillImageBrands) {
        if (head.substr(8, 4) == brand) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::size_t ExtensionDot(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    // No dot, a dot only in a folder name, or a dot that begins the last component gives npos:
    // "a/.b" and "a.d/x" give npos, "x.nef" gives 1. Only '/' separates components.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) ||
        dot == (slash == std::string_view::npos ? 0 : slash + 1)) {
        return std::string_view::npos;
    }
    return dot;
}

bool IsRawPhotoName(std::string_view path) {
    const std::size_t dot = ExtensionDot(path);
    if (dot == std::string_view::npos) {
        return false;
    }
    // Lower-cased byte by byte so "IMG.NEF" matches "nef"; a trailing dot leaves an empty
    // extension that matches nothing.
    std::string extension(path.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(kRawPhotoExtensions.begin(), kRawPhotoExtensions.end(), extension) !=
           kRawPhotoExtensions.end();
}

bool HeadLooksLikePhoto(std::string_view head) {
    // Binary signatures are tested on the raw head, before any blank skipping.
    for (const std::string_view signature : kBinarySignatures) {
        if (head.starts_with(signature)) {
            return true;
        }
    }
    if (IsStillImageMedia(head)) {
        return true;
    }
    const std::string_view text = SkipBlank(head);
    for (const std::string_view signature : kXmpSignatures) {
        if (text.starts_with(signature)) {
            return true;
        }
    }
    return false;
}

bool LinesLookLikePhoto(const LineList& lines) {
    std::string head;
    for (const std::string_view line : lines) {
        if (head.size() >= kPhotoHeadSize) {
            break;
        }
        // Each line is cut to what still fits, and the LF after it can take the head one byte past
        // kPhotoHeadSize.
        head.append(line.substr(0, kPhotoHeadSize - head.size()));
        head += '\n';
    }
    return HeadLooksLikePhoto(head);
}

}  // namespace quorvane
