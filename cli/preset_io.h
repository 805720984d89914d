#pragma once
// Reading and saving presets for the verbs, with "-" standing for standard input or output.

#include <string>
#include <string_view>

#include "file_loading.h"
#include "nms_reader.h"
#include "preset_error.h"
#include "preset_record.h"

namespace quorvane::cli {

// A path of "-" means standard input or standard output.
bool IsStdStream(std::string_view path);

// All bytes of standard input. Throws StreamError when it cannot be read or holds more than
// kPresetFileLimit bytes, the limit of preset files.
std::string ReadStandardInput();

// Writes `bytes` to standard output and flushes. Throws StreamError on failure.
void WriteStandardOutput(std::string_view bytes);

// Writes a file's `bytes` (a preset, a sidecar) to standard output as they are, for a pipe or
// a file to take whole; on a terminal each line is shown with its control characters escaped
// (EscapeControlsInLines), so that no value can retitle, clear or drive the terminal.
void WriteFileToStandardOutput(std::string_view bytes);

// The lines of the file at `path`, or of standard input for "-". Throws FileOpenError or
// StreamError, and PhotoGivenError for a photo or sidecar (by its content, or a raw file by its
// name), which read as a preset would give empty fields.
LineList LoadLines(const std::string& path);

// The preset in the file at `path` ("-": standard input). Throws FileOpenError.
ParsedPreset ReadPreset(const std::string& path);

// The record of `parsed`, refused with a RefusalError when the read stopped part-way: a partial
// preset must never be saved over anything or put into photos, as the rest of it would be lost.
// `outcome` ends the refusal: "...read only in part and is not <outcome>".
PresetRecord RequireWholePreset(ParsedPreset parsed, std::string_view outcome);

// Replaces the file at `path` with `bytes` through the safe replacement, or writes them to
// standard output for "-" (WriteFileToStandardOutput); a file with other names (hard links)
// gets a warning line. Throws the writer's errors.
void WriteOutput(const std::string& path, std::string_view bytes);

// WriteOutput of the preset text of `record`.
void SaveRecord(const PresetRecord& record, const std::string& path);

}  // namespace quorvane::cli
