/*
 * Builds the refusals and the dropped-line message that the saving verbs raise before they write.
 * Caption hazards and input with no key line become RefusalError, and dropped lines are listed by
 * number in plain English.
 */
#include "save_checks.h"

#include "camera_check.h"
#include "cli_error.h"

namespace quorvane::cli {
namespace {

std::string Capitalised(std::string text) {
    // Only an ASCII lowercase first byte is raised; any other first byte, including the start of a
    // multibyte UTF-8 character, stays as it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

std::string Quoted(std::string_view file) {
    std::string text(1, '"');
    text += file;
    text += '"';
    return text;
}

}  // namespace

void RefuseCaptionHazards(const PresetRecord& record, bool force) {
    const std::vector<CaptionHazard> hazards = FindCaptionHazards(record);
    // With --force or with no hazards nothing is thrown; otherwise each hazard becomes its own
    // line of a single refusal.
    if (force || hazards.empty()) {
        return;
    }
    std::vector<std::string> lines;
    for (const CaptionHazard& hazard : hazards) {
        lines.push_back(Capitalised(DescribeCaptionHazard(hazard).English()) +
                        " (--force writes it anyway)");
    }
    throw RefusalError(std::move(lines));
}

void RefuseNonPreset(std::string_view file, const LineList& lines) {
    if (!HasAnyKeyLine(lines)) {
        throw RefusalError(Quoted(file) + " is not a preset file: no line begins with a key");
    }
}

std::string DescribeDroppedLines(std::string_view file, const DroppedLines& dropped,
                                 std::string_view oneEnd, std::string_view manyEnd) {
    std::string text = Quoted(file) + (dropped.count == 1 ? ": line " : ": lines ");
    for (std::size_t i = 0; i < dropped.first.size(); ++i) {
        const bool last = i + 1 == dropped.first.size() && dropped.count == dropped.first.size();
        text += i == 0 ? "" : last ? " and " : ", ";
        text += std::to_string(dropped.first[i]);
    }
    if (dropped.count > dropped.first.size()) {
        text += " and " + std::to_string(dropped.count - dropped.first.size()) + " more";
    }
    return text + (dropped.count == 1 ? " matches no key and " + std::string(oneEnd)
                                      : " match no key and " + std::string(manyEnd));
}

}  // namespace quorvane::cli
