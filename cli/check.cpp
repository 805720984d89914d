/*
 * Checks one preset's lines for what a camera would stumble on, collecting Findings through a
 * FindingList that stamps each one with the file name in display form. CheckPreset runs the
 * whole-file test, parses the lines once, and checks every field in kFieldTable order, with the
 * caption's read-back hazards right after the caption. It then lists unmatched lines and finally
 * any error that stopped the parse. Long runs of unmatched lines or caption hazards are capped at
 * kListedLines entries plus one summary finding. FormatFinding and FindingsToJson turn findings
 * into text lines or a JSON array.
 */
#include "check.h"

#include "camera_check.h"
#include "display_text.h"
#include "json_record.h"
#include "unmatched_lines.h"

namespace quorvane::cli {
namespace {

// Finding::kind is a string_view, so these kinds are static constants that outlive every finding
// that points at them.
constexpr std::string_view kUneditable = "uneditable-characters";
constexpr std::string_view kTooLong = "too-long";
constexpr std::string_view kUnmatchedLine = "unmatched-line";
constexpr std::string_view kParseError = "parse-error";
constexpr std::string_view kEmptyFile = "empty-file";
constexpr std::string_view kByteOrderMark = "byte-order-mark";
constexpr std::string_view kMoreUnmatchedLines = "more-unmatched-lines";
constexpr std::string_view kMoreCaptionHazards = "more-caption-hazards";
constexpr std::string_view kOpenError = "open-error";

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Gives "1 character", "3 characters", and the plural for zero: "0 characters".
std::string CountOf(std::size_t count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

class FindingList {
  public:
    // The file name is converted to display form once and copied into each finding.
    explicit FindingList(std::string_view file) : file_(ToDisplayUtf8(file)) {}

    void Add(std::optional<PresetField> field, std::string_view kind, std::string message,
             std::optional<std::size_t> line = std::nullopt) {
        findings_.push_back({file_, field, kind, std::move(message), line});
    }
    // Moves the findings out; it is meant to be called once, at the end.
    std::vector<Finding> Take() { return std::move(findings_); }

  private:
    std::string file_;
    std::vector<Finding> findings_;
};

void CheckCharacters(FindingList& list, PresetField field, std::string_view value) {
    // One value can yield two findings, e.g. "2 characters the camera cannot edit: ..." and "2105
    // characters, more than the 2000 the camera keeps".
    const CameraValueCheck check = CheckCameraCharacters(field, value);
    if (check.uneditable > 0) {
        list.Add(field, kUneditable,
                 CountOf(check.uneditable, "character") +
                     " the camera cannot edit: " + QuoteForDisplay(check.uneditableSeen));
    }
    if (check.TooLong()) {
        list.Add(field, kTooLong,
                 CountOf(check.characters, "character") + ", more than the " +
                     std::to_string(check.limit) + " the camera keeps");
    }
}

// Listed like unmatched lines: the first few, then how many more.
void CheckCaptionReadBack(FindingList& list, const PresetRecord& record) {
    std::size_t count = 0;
    // Every hazard is counted, but only the first kListedLines become findings: with 13 hazards
    // and ten listed, ten are given, then "3 more places".
    ForEachCaptionHazard(record, [&](const CaptionHazard& hazard) {
        if (++count <= kListedLines) {
            list.Add(PresetField::Caption, CaptionHazardName(hazard.kind),
                     DescribeCaptionHazard(hazard).English());
        }
    });
    if (count > kListedLines) {
        list.Add(PresetField::Caption, kMoreCaptionHazards,
                 CountOf(count - kListedLines, "more place") +
                     " in the caption would not read back as written");
    }
}

// The reader decodes nothing, so an empty file and a byte order mark silently give empty fields.
void CheckWholeFile(FindingList& list, const LineList& lines) {
    if (lines.empty()) {
        list.Add(std::nullopt, kEmptyFile, "the file is empty: every field reads as empty");
    } else if (lines[0].starts_with(kUtf8ByteOrderMark)) {
        list.Add(std::nullopt, kByteOrderMark,
                 "begins with a byte order mark, so its first line is not read as a key", 1);
    }
}

// The first few lines are listed one by one, the rest counted, so that a file of a million
// stray lines gives a report of a dozen.
void CheckUnmatchedLines(FindingList& list, const LineList& lines) {
    // The numbers in unmatched.first count from 1, hence the index number - 1 when quoting the
    // line.
    const DroppedLines unmatched = FindDroppedLines(lines);
    for (const std::size_t number : unmatched.first) {
        list.Add(std::nullopt, kUnmatchedLine,
                 "line " + std::to_string(number) +
                     " matches no key and is ignored: " + QuoteForDisplay(lines[number - 1]),
                 number);
    }
    if (unmatched.count > unmatched.first.size()) {
        list.Add(std::nullopt, kMoreUnmatchedLines,
                 CountOf(unmatched.count - unmatched.first.size(), "more line") +
                     " after these match no key and are ignored");
    }
}

}  // namespace

std::vector<Finding> CheckPreset(std::string_view file, const LineList& lines) {
    FindingList list(file);
    CheckWholeFile(list, lines);
    const ParsedPreset parsed = ParsePreset(lines);
    // Every table field is checked as the camera would hold its value; caption hazards go right
    // after the caption so findings stay in field order.
    for (const FieldInfo& info : kFieldTable) {
        CheckCharacters(list, info.field, CameraValueOf(parsed.record, info.field));
        if (info.field == PresetField::Caption) {
            CheckCaptionReadBack(list, parsed.record);
        }
    }
    CheckUnmatchedLines(list, lines);
    // A parse that stopped early is reported last, with the stored error's own text.
    if (parsed.stop) {
        list.Add(std::nullopt, kParseError, parsed.stop->what());
    }
    return list.Take();
}

Finding OpenErrorFinding(std::string_view file, std::string message) {
    return {ToDisplayUtf8(file), std::nullopt, kOpenError, std::move(message), std::nullopt};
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
        // The field is written as null rather than left out, while the line is left out when
        // unknown.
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
