#pragma once
// The bytes a camera can edit in a preset, and the filter that keeps only those.

#include <string>
#include <string_view>

#include "preset_record.h"

namespace quorvane {

// LF, CR, 20-26, 28-5F, 61-7E. Out: other control bytes (tab too), the apostrophe, the grave
// accent, DEL and every byte 80-FF, so each non-ASCII UTF-8 character goes whole.
bool IsCameraChar(unsigned char byte);

// The bytes of `text` that are camera characters, in order. No UTF-8 decoding: the result is
// always ASCII and never longer than the input.
std::string StripSpecialChars(std::string_view text);

// True for every field Clean filters: all but Category, whose codes the camera offers itself.
constexpr bool IsCleanedField(PresetField field) {
    return field != PresetField::Category;
}

// Filters every value of `record` but Category, which is left as it is. The caption is
// filtered as one text, so its line breaks stay.
void CleanAllFields(PresetRecord& record);

}  // namespace quorvane
