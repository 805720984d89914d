#pragma once
// Reads NMS files leniently: any line that starts with a key sets its field, all else is passed
// over. Only the caption spans lines and carries quotation marks.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "preset_record.h"

namespace quorvane {

using LineList = std::vector<std::string>;

// Splits file bytes into lines. A line ends at LF, at CR, or at a CR LF pair (one break); LF CR
// is two breaks. A break at the very end starts no further line; an empty input gives no lines.
// Every other byte, NUL included, belongs to its line; nothing is decoded or stripped (no BOM
// handling).
LineList SplitFileLines(std::string_view bytes);

// Reads the whole file at `path` under a shared non-blocking lock and splits it into lines.
// Throws FileOpenError when the file cannot be opened, locked (another process holds an
// exclusive lock) or read, e.g. a directory.
LineList LoadPresetFromFile(const std::string& path);

// Assigns the fields found in `lines` to `record`, in the order their lines are met; a field's
// last line wins and fields without a line keep their value. Keys match byte for byte at
// column 1, case-sensitively.
// Caption: a description line that ends with '"', or is followed by a title line, is a one-line
// caption (from column 21 minus that last '"', else from column 20). Otherwise the caption runs
// over the following lines, each losing one trailing '"', up to the next line that begins with
// the title key; its lines are still examined for their own keys afterwards. The caption is
// held with its lines joined by CR LF.
// Throws ListIndexError(lines.size()) when a caption would need a line past the last; every
// assignment made up to then, the caption lines gathered so far included, stays in `record`.
// Runs in time linear in the total size of `lines`.
void ParsePresetLines(const LineList& lines, PresetRecord& record);

// Where a caption would not read back as it was written.
enum class CaptionHazardKind {
    EmptyFirstLine,  // multi-line caption whose first line is empty
    EndsWithQuote,   // a line (not the last of a multi-line caption) ends with '"'
    StartsWithKey,   // a continuation line begins with "#" or a key
};

struct CaptionHazard {
    std::size_t line;  // index into record.CaptionLines()
    CaptionHazardKind kind;
};

// The caption lines of `record` that FormatPresetText followed by ParsePresetLines would not
// give back unchanged. Empty when the caption reads back as written.
std::vector<CaptionHazard> FindCaptionHazards(const PresetRecord& record);

// True when `line` begins with "#" or with one of the sixteen keys.
bool StartsWithAnyKey(std::string_view line);

}  // namespace quorvane
