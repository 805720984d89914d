#pragma once
// What a file given to the window is, told by its first bytes: a photo or an XMP sidecar goes to
// the photo layer, anything else is a preset as far as the start-up is concerned.

#include <QString>
#include <string_view>

class PhotoLibrary;

// True when `head`, a file's first bytes, begins as a JPEG (FF D8), a TIFF or a TIFF-based raw
// file (II*\0, MM\0*), or an XMP packet ("<?xpacket", "<x:xmpmeta", after a byte order mark
// or white space).
bool HeadLooksLikePhoto(std::string_view head);

// True when the file at `path` is a photo or sidecar by its content, or a raw file by its name
// (raw formats that are not TIFF-based). The name is asked of `photos` only when the content
// says nothing and the name is not a preset's, so a preset never loads the photo layer. A file
// that cannot be read is not a photo.
bool IsPhotoFile(const QString& path, PhotoLibrary& photos);

// True when `path` names a preset file by its extension (.NMS in any case).
bool HasPresetName(const QString& path);
