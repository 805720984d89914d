#include "unmatched_lines.h"

namespace quorvane::cli {
namespace {

bool StartsCaption(std::string_view line) {
    return line.starts_with(InfoOf(PresetField::Caption).key);
}

bool IsTitleLine(std::string_view line) {
    return line.starts_with(InfoOf(PresetField::ObjectName).key);
}

// Where the lines of the caption begun by the description line at `start` end, `end` being the
// next description line (which would replace the caption) or the end of the file. As the
// reader: a description line that ends with '"' or is followed by a title line is the whole
// caption; otherwise the caption runs up to the first title line.
std::size_t CaptionEnd(const LineList& lines, std::size_t start, std::size_t end) {
    if (lines[start].ends_with('"') || start + 1 == end || IsTitleLine(lines[start + 1])) {
        return start + 1;
    }
    std::size_t line = start + 1;
    while (line < end && !IsTitleLine(lines[line])) {
        ++line;
    }
    return line;
}

// Marks the lines a caption takes after its description line.
std::vector<bool> FindCaptionContinuations(const LineList& lines) {
    std::vector<bool> continuation(lines.size(), false);
    for (std::size_t start = 0; start < lines.size(); ++start) {
        if (!StartsCaption(lines[start])) {
            continue;
        }
        std::size_t end = start + 1;
        while (end < lines.size() && !StartsCaption(lines[end])) {
            ++end;
        }
        const std::size_t captionEnd = CaptionEnd(lines, start, end);
        for (std::size_t i = start + 1; i < captionEnd; ++i) {
            continuation[i] = true;
        }
    }
    return continuation;
}

}  // namespace

std::vector<bool> MarkUnmatchedLines(const LineList& lines) {
    std::vector<bool> unmatched = FindCaptionContinuations(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        unmatched[i] = !unmatched[i] && lines[i] != kVersionLine && !StartsWithAnyKey(lines[i]);
    }
    return unmatched;
}

DroppedLines FindDroppedLines(const LineList& lines) {
    const std::vector<bool> unmatched = MarkUnmatchedLines(lines);
    DroppedLines dropped;
    for (std::size_t i = 0; i < unmatched.size(); ++i) {
        if (!unmatched[i]) {
            continue;
        }
        if (dropped.first.size() < kListedLines) {
            dropped.first.push_back(i + 1);
        }
        ++dropped.count;
    }
    return dropped;
}

}  // namespace quorvane::cli
