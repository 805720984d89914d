#pragma once
// Turns a PresetRecord into the bytes of an NMS file and stores them.

#include <string>

#include "preset_record.h"

namespace quorvane {

// The complete file text: an optional "#" comment line, the profile and version lines, then the
// fifteen keyed lines in file order (not the window's order). Every line ends with LF alone.
// A non-empty caption is quoted: '"' after the description key, '"' after its last line; its
// lines are written unescaped, so a caption line may itself end with '"'. Never fails; the
// empty record gives 16 lines, 366 bytes.
std::string FormatPresetText(const PresetRecord& record);

// Replaces the file at `path` with FormatPresetText(record). The file is opened without
// truncation, locked exclusively (non-blocking), and only then emptied, so a file another
// process holds locked is left untouched. New files get 0666 less the umask. The data is
// flushed to the medium (fsync) before returning.
// Throws FileOpenError when the file cannot be opened, created or locked, and FileWriteError
// when a write, the flush or the close fails or stores fewer bytes than the text holds.
void SavePresetToFile(const PresetRecord& record, const std::string& path);

}  // namespace quorvane
