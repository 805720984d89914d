/*
 * Builds a 256-entry table at compile time from the five byte ranges a camera can edit. That table
 * answers single-byte questions and drives the filter, and CleanAllFields runs the filter over
 * every field that IsCleanedField accepts.
 */
#include "camera_filter.h"

#include <array>

namespace quorvane {
namespace {

struct ByteRange {
    unsigned char first;
    unsigned char last;
};

constexpr std::array<ByteRange, 5> kCameraRanges{{
    {0x0A, 0x0A},
    {0x0D, 0x0D},
    {0x20, 0x26},
    {0x28, 0x5F},  // from the parentheses through the digits 0-9 to the underscore
    {0x61, 0x7E},
}};

constexpr std::array<bool, 256> BuildCameraTable() {
    std::array<bool, 256> table{};
    for (const ByteRange& range : kCameraRanges) {
        for (unsigned b = range.first; b <= range.last; ++b) {
            table[b] = true;
        }
    }
    return table;
}

constexpr std::array<bool, 256> kCameraTable = BuildCameraTable();

}  // namespace

bool IsCameraChar(unsigned char byte) {
    return kCameraTable[byte];
}

std::string StripSpecialChars(std::string_view text) {
    std::string out(text.size(), '\0');
    std::size_t kept = 0;
    // Each byte is written, but kept advances only for a camera byte, so the next byte overwrites
    // a dropped one. Since kept never passes the input size, out never grows; "a'b" gives "ab".
    for (const char c : text) {
        out[kept] = c;
        kept += kCameraTable[static_cast<unsigned char>(c)] ? 1 : 0;
    }
    out.resize(kept);
    return out;
}

void CleanAllFields(PresetRecord& record) {
    for (const FieldInfo& info : kFieldTable) {
        if (IsCleanedField(info.field)) {
            record.Set(info.field, StripSpecialChars(record.Get(info.field)));
        }
    }
}

}  // namespace quorvane
