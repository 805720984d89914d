/*
 * Checks a preset value against what a camera can hold and edit. It counts the value's characters
 * and those the camera cannot edit, and lists each such character once. For captions it also finds
 * the caption hazards, which come from FindCaptionHazards on a record holding the value. Each
 * hazard kind maps through kHazardTexts to a translatable description and a fixed name for
 * scripts.
 */
#include "camera_check.h"

#include <algorithm>
#include <unordered_set>

#include "camera_filter.h"
#include "display_text.h"

namespace quorvane {
namespace {

struct HazardText {
    CaptionHazardKind kind;
    std::string_view name;  // stable, for scripts
    TextSource text;        // %1 is the line's number
};

// TextOf dereferences its search result unchecked, so every kind it is asked for needs a row here.
constexpr std::array<HazardText, 3> kHazardTexts{{
    {CaptionHazardKind::EmptyFirstLine, "caption-empty-first-line",
     Translatable("CameraCheck",
                  "caption line %1 is empty, so the whole caption would read back empty")},
    {CaptionHazardKind::EndsWithQuote, "caption-line-ends-with-quote",
     Translatable("CameraCheck",
                  "caption line %1 ends with a quotation mark, which would be lost on reading")},
    {CaptionHazardKind::StartsWithKey, "caption-line-starts-with-key",
     //: A key is the fixed word that begins each line of a preset file; it may be the
     //: caption's own key or "#", so not necessarily another field's.
     Translatable("CameraCheck",
                  "caption line %1 begins with a key, so it would also be read as that key's "
                  "line")},
}};

const HazardText& TextOf(CaptionHazardKind kind) {
    return *std::find_if(kHazardTexts.begin(), kHazardTexts.end(),
                         [kind](const HazardText& text) { return text.kind == kind; });
}

// Hands `visit` each character of valid UTF-8 in turn, one code point each, without a list.
template <typename Visit>
void ForEachCharacter(std::string_view utf8, Visit visit) {
    while (!utf8.empty()) {
        const auto lead = static_cast<unsigned char>(utf8[0]);
        // A lead byte below 0x80 is one byte, below 0xE0 two, below 0xF0 three, and otherwise
        // four. For example, 0xC3 starts a two-byte character. The input must be valid UTF-8.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        visit(utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
}

// A multi-byte character is editable only if the camera accepts each of its bytes.
bool IsEditable(std::string_view character) {
    return std::all_of(character.begin(), character.end(),
                       [](char c) { return IsCameraChar(static_cast<unsigned char>(c)); });
}

std::vector<CaptionHazard> CaptionHazardsOf(std::string_view value) {
    PresetRecord record;
    record.Set(PresetField::Caption, std::string(value));  // its lines split as the record's own
    return FindCaptionHazards(record);
}

}  // namespace

// Non-caption fields are returned as stored. A caption's lines, as ForEachCaptionLine splits them,
// are rejoined with single newlines.
std::string CameraValueOf(const PresetRecord& record, PresetField field) {
    if (field != PresetField::Caption) {
        return record.Get(field);
    }
    const std::string& caption = record.Get(PresetField::Caption);
    std::string joined;
    joined.reserve(caption.size());
    ForEachCaptionLine(caption, [&joined, first = true](std::string_view line) mutable {
        if (!first) {
            joined += '\n';
        }
        joined += line;
        first = false;
    });
    return joined;
}

CameraValueCheck CheckCameraValue(PresetField field, std::string_view value) {
    CameraValueCheck check = CheckCameraCharacters(field, value);
    if (field == PresetField::Caption) {
        check.hazards = CaptionHazardsOf(value);
    }
    return check;
}

CameraValueCheck CheckCameraCharacters(PresetField field, std::string_view value) {
    CameraValueCheck check;
    check.limit = CameraLimitOf(field);
    const std::string display = ToDisplayUtf8(value);
    std::unordered_set<std::string_view> seen;  // views into `display`
    // `seen` holds views into `display`, which lives until the check returns. For "a€b€", if € is
    // not editable: 4 characters, 2 uneditable, and uneditableSeen is "€" once.
    ForEachCharacter(display, [&check, &seen](std::string_view character) {
        ++check.characters;
        if (IsEditable(character)) {
            return;
        }
        ++check.uneditable;
        if (seen.insert(character).second) {
            check.uneditableSeen += character;
        }
    });
    return check;
}

UserText DescribeCaptionHazard(const CaptionHazard& hazard) {
    return {TextOf(hazard.kind).text, {UserText::Verbatim(std::to_string(hazard.line + 1))}};
}

std::string_view CaptionHazardName(CaptionHazardKind kind) {
    return TextOf(kind).name;
}

}  // namespace quorvane
