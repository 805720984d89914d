/*
 * Builds the NMS text in one string: an optional comment line, the profile, the fixed version
 * line, the byline, the caption block, then the keyed lines in kFieldsAfterCaption order, each
 * ending with LF. SavePresetToFile hands the finished text to ReplaceFileContents in a single
 * call.
 */
#include "nms_writer.h"

#include <array>

#include "safe_file.h"

namespace quorvane {
namespace {

// The keyed lines after the caption block, in the order the format fixes.
constexpr std::array kFieldsAfterCaption{
    PresetField::ObjectName, PresetField::BylineTitle, PresetField::WriterEditor,
    PresetField::Category,   PresetField::City,        PresetField::Country,
    PresetField::Credit,     PresetField::Headline,    PresetField::Source,
    PresetField::State,      PresetField::SuppCat,     PresetField::EventID,
};

// `b` defaults to empty so a line can be a bare key or a fixed text such as the version line.
void AppendLine(std::string& text, std::string_view a, std::string_view b = {}) {
    text += a;
    text += b;
    text += '\n';
}

void AppendKeyedLine(std::string& text, const PresetRecord& record, PresetField field) {
    AppendLine(text, InfoOf(field).key, record.Get(field));
}

void AppendCaptionBlock(std::string& text, const PresetRecord& record) {
    const std::string_view key = InfoOf(PresetField::Caption).key;
    const std::vector<std::string> lines = record.CaptionLines();
    // No caption lines, or a single empty one, gives the bare description key without any quote.
    if (lines.empty() || (lines.size() == 1 && lines[0].empty())) {
        AppendLine(text, key);
        return;
    }
    text += key;
    text += '"';
    // The quote opens after the key and closes after the last line only; middle lines are written
    // as they are. Lines a and b give the key, a quote and a, a break, then b, a quote and a
    // break.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 == lines.size()) {
            text += '"';
        }
        text += '\n';
    }
}

}  // namespace

std::string FormatPresetText(const PresetRecord& record) {
    std::string text;
    const std::string& comment = record.Get(PresetField::ProfileComment);
    if (!comment.empty()) {
        AppendLine(text, "#", comment);
    }
    AppendKeyedLine(text, record, PresetField::Profile);
    AppendLine(text, kVersionLine);
    AppendKeyedLine(text, record, PresetField::Byline);
    AppendCaptionBlock(text, record);
    for (PresetField field : kFieldsAfterCaption) {
        AppendKeyedLine(text, record, field);
    }
    return text;
}

ReplaceOutcome SavePresetToFile(const PresetRecord& record, const std::string& path) {
    return ReplaceFileContents(path, FormatPresetText(record));
}

}  // namespace quorvane
