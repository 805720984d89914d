#pragma once
// Whether a file is a photo or an XMP sidecar, told by its first bytes, or a camera raw file by
// its name: the window sends such a file to the photo layer (and tells one without loading it),
// and the companion refuses to read it as a preset.

#include <array>
#include <cstddef>
#include <string_view>

#include "line_list.h"

namespace quorvane {

// Enough for the longest signature after a byte order mark and a few blank lines.
inline constexpr std::size_t kPhotoHeadSize = 256;

// The extensions of camera raw files (lower case, without the dot), TIFF-based or not: the
// photo layer writes their values into sidecars, and a raw file is known by its name where its
// content has no signature of the head's.
inline constexpr std::array<std::string_view, 24> kRawPhotoExtensions{
    "3fr", "ari", "arw", "cr2", "cr3", "crw", "dcr", "dng", "erf", "iiq", "k25", "kdc",
    "mef", "mos", "mrw", "nef", "nrw", "orf", "pef", "raf", "rw2", "rwl", "srw", "x3f",
};

// Where the dot of the extension of `path`'s last component is, npos when it has none (a name
// that begins with its only dot has no extension).
std::size_t ExtensionDot(std::string_view path);

// True when `path` ends in one of kRawPhotoExtensions (any case).
bool IsRawPhotoName(std::string_view path);

// True when `head`, a file's first bytes, begins as a JPEG (FF D8), a TIFF or a TIFF-based raw
// file (II*\0, MM\0*), an ISO media file of a still image (HEIF, AVIF, CR3: "ftyp" and such a
// brand at byte 4), or an XMP packet ("<?xpacket", "<x:xmpmeta", after a byte order mark or
// white space).
bool HeadLooksLikePhoto(std::string_view head);

// HeadLooksLikePhoto of the file that `lines` were read from. No signature holds a line break,
// and the blank an XMP packet may follow is blank whatever break it had, so the first lines
// joined by LF stand for the file's head.
bool LinesLookLikePhoto(const LineList& lines);

}  // namespace quorvane
