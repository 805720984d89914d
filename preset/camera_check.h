#pragma once
// What a camera cannot take whole in one value: more characters than it keeps, characters it
// cannot edit, and (caption) lines that would not read back as written. The window's live cue and
// the companion's check both ask this one unit, so they never disagree.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "nms_reader.h"
#include "preset_record.h"
#include "user_text.h"

namespace quorvane {

struct CameraLengthLimit {
    PresetField field;
    std::size_t maxCharacters;
};

// How many characters a camera keeps of a value; fields not listed keep kDefaultCameraLimit.
inline constexpr std::array<CameraLengthLimit, 4> kCameraLengthLimits{{
    {PresetField::Profile, 18},
    {PresetField::Caption, 2000},
    {PresetField::EventID, 64},
    {PresetField::Category, 3},
}};
inline constexpr std::size_t kDefaultCameraLimit = 256;

// How many lines, or caption hazards, a report names one by one before it counts the rest.
inline constexpr std::size_t kListedLines = 10;

constexpr std::size_t CameraLimitOf(PresetField field) {
    for (const CameraLengthLimit& limit : kCameraLengthLimits) {
        if (limit.field == field) {
            return limit.maxCharacters;
        }
    }
    return kDefaultCameraLimit;
}

struct CameraValueCheck {
    std::size_t characters = 0;  // as the camera counts them (see CheckCameraValue)
    std::size_t limit = 0;
    std::size_t uneditable = 0;          // characters outside the camera's set, counted each time
    std::string uneditableSeen;          // each of them once, in the order met, as valid UTF-8
    std::vector<CaptionHazard> hazards;  // caption only

    bool TooLong() const { return characters > limit; }
    bool Fine() const { return !TooLong() && uneditable == 0 && hazards.empty(); }
};

// The value of `field` as the camera gets it: a caption's lines separated by one LF, as in the
// file; any other value as it is.
std::string CameraValueOf(const PresetRecord& record, PresetField field);

// Checks `value` of `field` as the camera gets it: a caption's lines separated by one LF, as in
// the file. Characters are UTF-8 code points; a byte that is not UTF-8 counts as one character,
// shown as its Latin-1 one. A character is uneditable when any of its bytes is not a camera
// character (Clean would remove it). Linear in the value's length.
CameraValueCheck CheckCameraValue(PresetField field, std::string_view value);

// CheckCameraValue without the caption's hazards, for a caller that walks them itself
// (ForEachCaptionHazard), as a caption of millions of lines may have as many.
CameraValueCheck CheckCameraCharacters(PresetField field, std::string_view value);

// "caption line 2 ends with a quotation mark, which would be lost on reading": the line counted
// from 1.
UserText DescribeCaptionHazard(const CaptionHazard& hazard);

// A stable name of the hazard's kind for scripts, e.g. "caption-line-ends-with-quote".
std::string_view CaptionHazardName(CaptionHazardKind kind);

}  // namespace quorvane
