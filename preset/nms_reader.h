#pragma once
// Reads NMS files leniently: any line that starts with a key sets its field, all else is passed
// over. Only the caption spans lines and carries quotation marks.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "line_list.h"
#include "preset_error.h"
#include "preset_record.h"

namespace quorvane {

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

// What reading a preset's lines gave: the fields, and the list error if a caption ran past the
// last line. Then `record` holds what was read up to it, as ParsePresetLines leaves it, and the
// caller decides whether that partial record may be used.
struct ParsedPreset {
    PresetRecord record;
    std::optional<ListIndexError> stop;

    friend bool operator==(const ParsedPreset& a, const ParsedPreset& b);
};

// ParsePresetLines into an empty record, with the list error returned instead of thrown.
ParsedPreset ParsePreset(const LineList& lines);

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

// Hands `visit` the hazards FindCaptionHazards lists, in the same order, without a list: a
// caption of millions of lines may have as many.
void ForEachCaptionHazard(const PresetRecord& record,
                          const std::function<void(const CaptionHazard&)>& visit);

// The field whose key `line` begins with ("#" being the comment's), or nullptr if none.
const FieldInfo* KeyAtStartOf(std::string_view line);

// True when `line` begins with "#" or with one of the sixteen keys.
bool StartsWithAnyKey(std::string_view line);

// True when at least one line of `lines` begins with a key (or "#"): the file holds a preset at
// all.
bool HasAnyKeyLine(const LineList& lines);

}  // namespace quorvane
