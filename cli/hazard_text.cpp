/*
 * Maps each caption hazard kind to a stable finding name and a sentence fragment, found by a
 * linear search of a three-entry table.
 */
#include "hazard_text.h"

#include <algorithm>
#include <array>

namespace quorvane::cli {
namespace {

struct HazardText {
    CaptionHazardKind kind;
    std::string_view findingKind;
    std::string_view message;  // follows "caption line N"
};

// Each message begins with a space because DescribeHazard appends it directly after the line
// number.
constexpr std::array<HazardText, 3> kHazardTexts{{
    {CaptionHazardKind::EmptyFirstLine, "caption-empty-first-line",
     " is empty, so the whole caption would read back empty"},
    {CaptionHazardKind::EndsWithQuote, "caption-line-ends-with-quote",
     " ends with a quotation mark, which would be lost on reading"},
    {CaptionHazardKind::StartsWithKey, "caption-line-starts-with-key",
     " begins with a key, so it would also be read as that key's line"},
}};

const HazardText& TextOf(CaptionHazardKind kind) {
    return *std::find_if(kHazardTexts.begin(), kHazardTexts.end(),
                         [kind](const HazardText& text) { return text.kind == kind; });
}

}  // namespace

std::string_view HazardFindingKind(CaptionHazardKind kind) {
    return TextOf(kind).findingKind;
}

std::string DescribeHazard(const CaptionHazard& hazard) {
    return "caption line " + std::to_string(hazard.line + 1) +
           std::string(TextOf(hazard.kind).message);
}

}  // namespace quorvane::cli
