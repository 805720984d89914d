#pragma once
// Turns a PresetRecord into the bytes of an NMS file and stores them.

#include <string>

#include "preset_record.h"
#include "safe_file.h"

namespace quorvane {

// The complete file text: an optional "#" comment line, the profile and version lines, then the
// fifteen keyed lines in file order (not the window's order). Every line ends with LF alone.
// A non-empty caption is quoted: '"' after the description key, '"' after its last line; its
// lines are written unescaped, so a caption line may itself end with '"'. Never fails; the
// empty record gives 16 lines, 366 bytes.
std::string FormatPresetText(const PresetRecord& record);

// Replaces the file at `path` with FormatPresetText(record) through ReplaceFileContents: a
// failure leaves the old file byte for byte, a lock held elsewhere refuses the save.
// Throws FileOpenError when the file cannot be opened, created or locked, FileWriteError when
// writing, flushing or renaming fails, FileChangedError when another program changed the file
// meanwhile, and FolderFlushError when only the folder's flush after the rename failed.
ReplaceOutcome SavePresetToFile(const PresetRecord& record, const std::string& path);

}  // namespace quorvane
