#pragma once
// Every value but the caption is one line of a preset file: a line break in it would end the
// line there and make the rest read as a key line of its own.

#include <string>
#include <string_view>

#include "preset_record.h"

namespace quorvane {

// The caption is the one value that holds several lines.
constexpr bool IsMultiLineField(PresetField field) {
    return field == PresetField::Caption;
}

// True when `value` holds a line break or another control character: C0 (tab and NUL too),
// DEL, or a C1 control as UTF-8 (C2 80 to C2 9F).
bool HoldsControls(std::string_view value);

// `value` on one line: each line break (CR LF as one) and each other control character
// HoldsControls names becomes a space. Other bytes, stray ones too, stay as they are.
std::string ControlsAsSpaces(std::string_view value);

// ControlsAsSpaces on every single-line value of `record` that HoldsControls; the fields
// changed, in the table's order, through `changed`.
template <typename Changed>
void PutSingleLineFieldsOnOneLine(PresetRecord& record, Changed changed) {
    for (const FieldInfo& info : kFieldTable) {
        if (!IsMultiLineField(info.field) && HoldsControls(record.Get(info.field))) {
            record.Set(info.field, ControlsAsSpaces(record.Get(info.field)));
            changed(info.field);
        }
    }
}

}  // namespace quorvane
