#pragma once
// Bounds on the metadata of a photo handed to the photo library: its parsers need tens of times
// the size of an XMP packet or of IIM data, so a packet far larger than any real one is refused
// by walking the file's own structure first.

#include <cstddef>
#include <string>
#include <string_view>

#include "photo_kind.h"

namespace quorvane::photo {

// A photo's XMP in all (standard and extended segments) or an XMP sidecar: real ones, even with
// a long edit history, hold a few megabytes at most.
inline constexpr std::size_t kXmpLimit = std::size_t{16} << 20;
// A photo's Photoshop resources that hold its IIM (a JPEG's APP13 segments, a TIFF's IIM and
// Photoshop tags, a PSD's IIM resource): IIM datasets add up to kilobytes.
inline constexpr std::size_t kIimLimit = std::size_t{4} << 20;

// Refuses, with FileOpenError for `path`, a photo or sidecar of `kind` holding `bytes` whose
// XMP or IIM data is above its limit ("Its XMP is larger than 16 MiB"), or a JPEG of more than
// kMostJpegSegments segments.
void RequireBoundedMetadata(std::string_view bytes, PhotoKind kind, const std::string& path);

// What the photo library may be given: a photo (RequirePhoto) that it would not read as a
// movie (NotAPhotoError; a HEIF or CR3 photo, which it would, is refused with FileOpenError)
// and whose metadata is within the limits. Returns its kind.
PhotoKind RequireReadablePhoto(std::string_view bytes, const std::string& path);

}  // namespace quorvane::photo
