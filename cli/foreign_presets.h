#pragma once
// import and export with other programs' presets: Lightroom Classic, Capture One, digiKam,
// darktable and ExifTool argument files.

#include <optional>

#include "commands.h"
#include "foreign_head.h"
#include "preset_record.h"

namespace quorvane::cli {

// The format of the file `path` by its first bytes, when it is a regular file that begins as
// another program's preset; nothing otherwise (a photo, a file that cannot be read).
std::optional<ForeignFormat> ForeignFormatOfFile(const std::string& path);

// The record import makes of the other program's preset at `invocation.file`, the one titled
// `invocation.templateTitle` where it holds several; the note of what no field takes is
// printed. Throws UsageError naming the titles when it holds several and none was chosen.
PresetRecord ImportForeignPreset(const Invocation& invocation);

// Writes `record` to `invocation.output` (standard output for "" or "-") as `format`; a digiKam
// list already there keeps its other templates.
void ExportForeignPreset(const Invocation& invocation, ForeignFormat format,
                         const PresetRecord& record);

}  // namespace quorvane::cli
