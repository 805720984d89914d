#include "check.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "camera_filter.h"
#include "display_text.h"
#include "hazard_text.h"
#include "json_record.h"
#include "preset_io.h"
#include "unmatched_lines.h"

namespace quorvane::cli {
namespace {

struct LengthLimit {
    PresetField field;
    std::size_t maxCharacters;
};

// How many characters a camera shows of a value; fields not listed show kDefaultLimit.
constexpr std::array<LengthLimit, 4> kLengthLimits{{
    {PresetField::Profile, 18},
    {PresetField::Caption, 2000},
    {PresetField::EventID, 64},
    {PresetField::Category, 3},
}};
constexpr std::size_t kDefaultLimit = 256;

constexpr std::size_t LengthLimitOf(PresetField field) {
    for (const LengthLimit& limit : kLengthLimits) {
        if (limit.field == field) {
            return limit.maxCharacters;
        }
    }
    return kDefaultLimit;
}

constexpr std::string_view kUneditable = "uneditable-characters";
constexpr std::string_view kTooLong = "too-long";
constexpr std::string_view kUnmatchedLine = "unmatched-line";
constexpr std::string_view kParseError = "parse-error";
constexpr std::string_view kEmptyFile = "empty-file";
constexpr std::string_view kByteOrderMark = "byte-order-mark";
constexpr std::string_view kMoreUnmatchedLines = "more-unmatched-lines";
constexpr std::string_view kMoreCaptionHazards = "more-caption-hazards";
constexpr std::string_view kOpenError = "open-error";

// How many unmatched lines, and how many caption hazards, a report lists one by one.
constexpr std::size_t kListedLines = 10;

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string CountOf(std::size_t count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

// Hands `visit` each character of valid UTF-8 in turn, one code point each, without a list.
template <typename Visit>
void ForEachCharacter(std::string_view utf8, Visit visit) {
    while (!utf8.empty()) {
        const auto lead = static_cast<unsigned char>(utf8[0]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        visit(utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
}

bool IsEditable(std::string_view character) {
    return std::all_of(character.begin(), character.end(),
                       [](char c) { return IsCameraChar(static_cast<unsigned char>(c)); });
}

// The value as a camera gets it: the caption's lines are separated by one LF, as in the file.
std::string CameraValue(const PresetRecord& record, PresetField field) {
    return field == PresetField::Caption ? CaptionWithLf(record) : record.Get(field);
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

// Invalid bytes are counted as one character each: the display form maps each to one.
void CheckCharacters(FindingList& list, PresetField field, std::string_view value) {
    const std::string display = ToDisplayUtf8(value);
    std::size_t characters = 0;
    std::size_t uneditable = 0;
    std::string distinct;
    std::unordered_set<std::string_view> seen;  // views into `display`, one look-up each
    ForEachCharacter(display, [&](std::string_view character) {
        ++characters;
        if (IsEditable(character)) {
            return;
        }
        ++uneditable;
        if (seen.insert(character).second) {
            distinct += character;
        }
    });
    if (uneditable > 0) {
        list.Add(field, kUneditable,
                 CountOf(uneditable, "character") +
                     " the camera cannot edit: " + QuoteForDisplay(distinct));
    }
    const std::size_t limit = LengthLimitOf(field);
    if (characters > limit) {
        list.Add(field, kTooLong,
                 CountOf(characters, "character") + ", more than the " + std::to_string(limit) +
                     " the camera shows");
    }
}

// Listed like unmatched lines: the first few, then how many more.
void CheckCaptionReadBack(FindingList& list, const PresetRecord& record) {
    std::size_t count = 0;
    ForEachCaptionHazard(record, [&](const CaptionHazard& hazard) {
        if (++count <= kListedLines) {
            list.Add(PresetField::Caption, HazardFindingKind(hazard.kind), DescribeHazard(hazard));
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
    const std::vector<bool> unmatched = MarkUnmatchedLines(lines);
    std::size_t count = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!unmatched[i] || ++count > kListedLines) {
            continue;
        }
        list.Add(std::nullopt, kUnmatchedLine,
                 "line " + std::to_string(i + 1) +
                     " matches no key and is ignored: " + QuoteForDisplay(lines[i]),
                 i + 1);
    }
    if (count > kListedLines) {
        list.Add(std::nullopt, kMoreUnmatchedLines,
                 CountOf(count - kListedLines, "more line") +
                     " after these match no key and are ignored");
    }
}

}  // namespace

std::vector<Finding> CheckPreset(std::string_view file, const LineList& lines) {
    FindingList list(file);
    CheckWholeFile(list, lines);
    const ParsedPreset parsed = ParseLines(lines);
    for (const FieldInfo& info : kFieldTable) {
        CheckCharacters(list, info.field, CameraValue(parsed.record, info.field));
        if (info.field == PresetField::Caption) {
            CheckCaptionReadBack(list, parsed.record);
        }
    }
    CheckUnmatchedLines(list, lines);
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
