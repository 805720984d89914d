#pragma once
// Camera-safe text that keeps its meaning: each character becomes its plain Latin form before
// the camera filter removes what is left outside the camera's set.

#include <string>
#include <string_view>

#include "preset_record.h"

namespace quorvane::photo {

// `text` (UTF-8; stray bytes are read as Latin-1) through ICU's "Any-Latin; Latin-ASCII",
// plus the currency and trademark signs that ICU leaves as they are ("€" becomes "EUR").
// Line breaks stay as they are.
std::string TransliterateToLatin(std::string_view text);

// TransliterateToLatin on every value but Category, which Clean leaves alone, then
// CleanAllFields.
void CleanAllFieldsToAscii(PresetRecord& record);

}  // namespace quorvane::photo
