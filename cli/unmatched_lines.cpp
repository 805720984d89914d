#include "unmatched_lines.h"

#include <algorithm>

#include "preset_io.h"

namespace quorvane::cli {
namespace {

bool StartsCaption(std::string_view line) {
    return line.starts_with(InfoOf(PresetField::Caption).key);
}

// Marks the lines a caption takes after its description line. The reader itself finds how far
// each caption runs, reading from its description line up to the next one.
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
        const std::size_t captionLines =
            ParseLines(lines.Slice(start, end)).record.CaptionLines().size();
        for (std::size_t i = 1; i < captionLines; ++i) {
            continuation[start + i] = true;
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

bool HasAnyKeyLine(const LineList& lines) {
    return std::any_of(lines.begin(), lines.end(), StartsWithAnyKey);
}

}  // namespace quorvane::cli
