#pragma once
// Checks shared by the fuzz targets. A failed check prints what failed and aborts, which
// libFuzzer reports as a crash together with the input that caused it.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "preset_record.h"

namespace quorvane::fuzz {

inline void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

inline bool HoldsLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// The caption as lines, with no lines and one empty line both as the empty caption.
inline std::vector<std::string> CaptionOf(const PresetRecord& record) {
    std::vector<std::string> lines = record.CaptionLines();
    if (lines.size() == 1 && lines[0].empty()) {
        lines.clear();
    }
    return lines;
}

// Whether two records hold the same preset: every single-line value byte for byte, the
// caption line by line, whatever breaks joined its lines.
inline bool SamePreset(const PresetRecord& a, const PresetRecord& b) {
    for (const FieldInfo& info : kFieldTable) {
        if (info.field != PresetField::Caption && a.Get(info.field) != b.Get(info.field)) {
            return false;
        }
    }
    return CaptionOf(a) == CaptionOf(b);
}

}  // namespace quorvane::fuzz
