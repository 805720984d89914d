#pragma once
// Whether a rewritten photo still holds the old one's image, told by walking both with small,
// bounded code of our own: the engine's check of what a photo worker hands back.

#include "byte_source.h"

namespace quorvane::photo {

// True when the JPEG `after` holds the segments of `before` that are not application segments
// (tables, frame, restart interval, comments), in their order and byte for byte, and the same
// bytes from its first scan to its end. An AFCP trailer at the end, metadata with offsets that
// follow the file's length, need only keep its size.
bool SameJpegImageData(ByteSource& before, ByteSource& after);

// True when the TIFF `after` has the byte order of `before` and, in each directory of its chain
// and their sub-directories, the same strips, tiles and embedded JPEG: the same offsets and
// byte counts, holding the same bytes.
bool SameTiffImageData(ByteSource& before, ByteSource& after);

}  // namespace quorvane::photo
