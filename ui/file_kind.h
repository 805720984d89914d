#pragma once
// What a file given to the window is, told by its first bytes (HeadLooksLikePhoto): a photo or
// an XMP sidecar goes to the photo layer, anything else is a preset as far as the start-up is
// concerned.

#include <QString>

#include "line_list.h"

// True when the file at `path` is a photo or sidecar by its content, or a raw file by its name
// (raw formats that are not TIFF-based) where the content says nothing and the name is not a
// preset's. Neither loads the photo layer. A file that cannot be read is not a photo.
bool IsPhotoFile(const QString& path);

// The name patterns of the photos and sidecars the photo layer reads, for a file dialog's
// filter: JPEG, TIFF, HEIF, camera raw files and XMP sidecars.
QString PhotoNamePatterns();

// True when the file at `path` begins as another program's preset (ForeignFormatOfHead): a
// Lightroom Classic, Capture One, darktable or digiKam preset or an ExifTool argument file.
bool IsForeignPresetFile(const QString& path);

// The name patterns of other programs' presets, for a file dialog's filter.
QString ForeignPresetNamePatterns();

// True when `path` names a preset file by its extension (.NMS in any case).
bool HasPresetName(const QString& path);

// True when `lines`, a whole file's, are neither a preset (no line begins with a key) nor text
// (a NUL byte is among them): such a file is refused rather than opened as empty fields.
bool IsNeitherPresetNorText(const quorvane::LineList& lines);
