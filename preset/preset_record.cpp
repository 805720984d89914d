#include "preset_record.h"

#include <algorithm>

namespace quorvane {

std::optional<PresetField> FindFieldByName(std::string_view name) {
    const auto* it = std::find_if(kFieldTable.begin(), kFieldTable.end(),
                                  [name](const FieldInfo& info) { return info.name == name; });
    if (it == kFieldTable.end()) {
        return std::nullopt;
    }
    return it->field;
}

std::vector<std::string> SplitCaptionText(std::string_view text) {
    std::vector<std::string> lines;
    if (text.empty()) {
        return lines;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

void PresetRecord::SetCaptionLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        text += lines[i];
    }
    Set(PresetField::Caption, std::move(text));
}

}  // namespace quorvane
