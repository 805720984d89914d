/*
 * Holds the field-name lookups over kFieldTable and the caption's two forms. SplitCaptionText
 * collects the views from ForEachCaptionLine as strings, and SetCaptionLines rebuilds the single
 * stored text.
 */
#include "preset_record.h"

#include <algorithm>

namespace quorvane {

std::optional<PresetField> FindFieldByName(std::string_view name) {
    // This is a linear, case-sensitive search over the sixteen entries.
    const auto* it = std::find_if(kFieldTable.begin(), kFieldTable.end(),
                                  [name](const FieldInfo& info) { return info.name == name; });
    if (it == kFieldTable.end()) {
        return std::nullopt;
    }
    return it->field;
}

UserText FieldNameText(PresetField field) {
    return UserText::Looked(kFieldNameContext, std::string(InfoOf(field).name));
}

std::vector<std::string> SplitCaptionText(std::string_view text) {
    std::vector<std::string> lines;
    ForEachCaptionLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

void PresetRecord::SetCaptionLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes only between lines, so {"a","b"} becomes "a\r\nb" and an empty list
        // becomes an empty caption.
        if (i > 0) {
            text += "\r\n";
        }
        text += lines[i];
    }
    Set(PresetField::Caption, std::move(text));
}

}  // namespace quorvane
