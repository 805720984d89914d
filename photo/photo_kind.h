#pragma once
// What a file is, told by its bytes alone, before any photo library sees it: a photo to rewrite,
// a photo that only ever gets a sidecar (raw, HEIF), an XMP packet, or something that is no
// photo at all (a video, a document, an archive) and is refused.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "file_closer.h"
#include "preset_error.h"

namespace quorvane::photo {

enum class PhotoKind {
    Jpeg,
    Tiff,        // a plain TIFF: a scan, an exported image
    TiffRaw,     // a camera raw built on TIFF (NEF, DNG, CR2, ARW, PEF, ...)
    Raw,         // a camera raw of another structure (CRW, CR3, RAF, MRW, ORF, RW2, X3F, ARI)
    Heif,        // HEIF and AVIF images (.HIF, .HEIC, .AVIF)
    XmpPacket,   // an XMP sidecar
    OtherPhoto,  // a still image of another format (PNG, WebP, PSD, JPEG 2000, GIF, ...)
    Video,       // MP4, MOV, AVI, Matroska, MPEG streams, ...
    NotAPhoto,   // a document, an archive, audio, or nothing recognised
};

// How many leading bytes KindOfBytes needs to tell every kind: TIFF directories further in are
// not looked at, so such a file counts as a plain TIFF.
inline constexpr std::size_t kKindHeadBytes = std::size_t{64} << 10;

// The kind of the file whose first bytes (or all of them) are `bytes`.
PhotoKind KindOfBytes(std::string_view bytes);

// True for the kinds apply never rewrites and writes a sidecar for instead: raw files, HEIF,
// and still images other than JPEG and TIFF.
bool GetsSidecar(PhotoKind kind);

// ""<path>" is a video, not a photo" and ""<path>" is not a photo": a file refused by content.
class NotAPhotoError : public PresetError {
  public:
    NotAPhotoError(const std::string& path, PhotoKind kind);
};

// The kind of the file `path` holds `bytes` of; throws NotAPhotoError for a video or another
// file that is not a photo.
PhotoKind RequirePhoto(std::string_view bytes, const std::string& path);

// True when the photo library, by its own signatures alone (nothing is parsed), would read
// `bytes` with one of its movie readers. It tries them before some image formats, so bytes
// that begin as a photo does may still be a movie to it; and it reads HEIF and CR3 so too.
bool LibraryReadsAsMovie(std::string_view bytes);

// A photo file open for reading, and its kind.
struct OpenedPhoto {
    FileCloser file;
    std::uint64_t size = 0;
    PhotoKind kind = PhotoKind::NotAPhoto;
};

// The file at `path` opened without blocking, its kind told as RequirePhoto tells it by its
// first kKindHeadBytes. Throws FileOpenError when it cannot be opened or read, or is a folder,
// FIFO, device or socket, and NotAPhotoError as RequirePhoto does.
OpenedPhoto OpenPhotoFile(const std::string& path);

}  // namespace quorvane::photo
