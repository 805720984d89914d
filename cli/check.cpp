#include "check.h"

#include <algorithm>
#include <array>

#include "camera_check.h"
#include "display_text.h"
#include "json_record.h"
#include "preset_io.h"

namespace quorvane::cli {
namespace {

constexpr std::string_view kUneditable = "uneditable-characters";
constexpr std::string_view kTooLong = "too-long";
constexpr std::string_view kUnmatchedLine = "unmatched-line";
constexpr std::string_view kParseError = "parse-error";

struct HazardKind {
    CaptionHazardKind kind;
    std::string_view findingKind;
};

constexpr std::array<HazardKind, 3> kHazardKinds{{
    {CaptionHazardKind::EmptyFirstLine, "caption-empty-first-line"},
    {CaptionHazardKind::EndsWithQuote, "caption-line-ends-with-quote"},
    {CaptionHazardKind::StartsWithKey, "caption-line-starts-with-key"},
}};

std::string_view FindingKindOf(CaptionHazardKind kind) {
    return std::find_if(kHazardKinds.begin(), kHazardKinds.end(),
                        [kind](const HazardKind& entry) { return entry.kind == kind; })
        ->findingKind;
}

std::string CountOf(std::size_t count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

class FindingList {
  public:
    explicit FindingList(std::string_view file) : file_(ToDisplayUtf8(file)) {}

    void Add(std::optional<PresetField> field, std::string_view kind, std::string message,
             std::optional<std::size_t> line = std::nullopt) {
        findings_.push_back({file_, field, kind, std::move(message), line});
    }
    std::vector<Finding> Take() { return std::move(findings_); }

  private:
    std::string file_;
    std::vector<Finding> findings_;
};

void CheckCaptionReadBack(FindingList& list, const std::vector<CaptionHazard>& hazards) {
    for (const CaptionHazard& hazard : hazards) {
        list.Add(PresetField::Caption, FindingKindOf(hazard.kind), DescribeCaptionHazard(hazard));
    }
}

void CheckCharacters(FindingList& list, PresetField field, std::string_view value) {
    const CameraValueCheck check = CheckCameraValue(field, value);
    if (check.uneditable > 0) {
        list.Add(field, kUneditable,
                 CountOf(check.uneditable, "character") +
                     " the camera cannot edit: " + QuoteForDisplay(check.uneditableSeen));
    }
    if (check.TooLong()) {
        list.Add(field, kTooLong,
                 CountOf(check.characters, "character") + ", more than the " +
                     std::to_string(check.limit) + " the camera shows");
    }
    CheckCaptionReadBack(list, check.hazards);
}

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

void CheckUnmatchedLines(FindingList& list, const LineList& lines) {
    const std::vector<bool> continuation = FindCaptionContinuations(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (continuation[i] || lines[i] == kVersionLine || StartsWithAnyKey(lines[i])) {
            continue;
        }
        list.Add(std::nullopt, kUnmatchedLine,
                 "line " + std::to_string(i + 1) +
                     " matches no key and is ignored: " + QuoteForDisplay(lines[i]),
                 i + 1);
    }
}

}  // namespace

std::vector<Finding> CheckPreset(std::string_view file, const LineList& lines) {
    FindingList list(file);
    const ParsedPreset parsed = ParseLines(lines);
    for (const FieldInfo& info : kFieldTable) {
        CheckCharacters(list, info.field, CameraValueOf(parsed.record, info.field));
    }
    CheckUnmatchedLines(list, lines);
    if (parsed.stop) {
        list.Add(std::nullopt, kParseError, parsed.stop->what());
    }
    return list.Take();
}

std::string FormatFinding(const Finding& finding) {
    std::string text = finding.file + ": ";
    if (finding.field) {
        text += std::string(InfoOf(*finding.field).name) + ": ";
    }
    return text + finding.message;
}

nlohmann::ordered_json FindingsToJson(const std::vector<Finding>& findings) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const Finding& finding : findings) {
        nlohmann::ordered_json object;
        object["file"] = finding.file;
        object["field"] = finding.field ? nlohmann::ordered_json(InfoOf(*finding.field).name)
                                        : nlohmann::ordered_json(nullptr);
        object["kind"] = finding.kind;
        object["message"] = finding.message;
        if (finding.line) {
            object["line"] = *finding.line;
        }
        array.push_back(std::move(object));
    }
    return array;
}

}  // namespace quorvane::cli
