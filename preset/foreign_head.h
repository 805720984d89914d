#pragma once
// Whether a file is another program's metadata preset, told by its first bytes: the companion
// and the window send such a file to import instead of reading it as an empty preset.

#include <optional>
#include <string_view>

#include "line_list.h"

namespace quorvane {

enum class ForeignFormat {
    Lightroom,   // a Lightroom Classic metadata preset (.lrtemplate), a Lua table
    CaptureOne,  // a Capture One preset (.copreset), an XML list of keys and values
    Digikam,     // digiKam's template list (template.xml)
    Darktable,   // a darktable preset export (.dtpreset)
    ExifTool,    // an ExifTool argument file (exiftool -@ FILE)
};

// How many leading bytes ForeignFormatOfHead looks at: enough for an XML declaration, a
// document type and a few comments before the root element.
inline constexpr std::size_t kForeignHeadSize = 4096;

// The format `head`, a file's first bytes, begins as: "s = {" (after blanks and Lua comments)
// for Lightroom; the root element SL or MDPreset for Capture One, templatelist for digiKam,
// darktable_preset for darktable; and for ExifTool a first argument line (after blanks and #
// comments) that begins with "-" and, somewhere in the head, a line "-[GROUP:]TAG=VALUE".
std::optional<ForeignFormat> ForeignFormatOfHead(std::string_view head);

// ForeignFormatOfHead of the file that `lines` were read from, its first lines joined by LF.
std::optional<ForeignFormat> ForeignFormatOfLines(const LineList& lines);

}  // namespace quorvane
