/*
 * Holds the pieces the format readers share: the error that names the file and its program, each
 * program's name, the list of values no field takes, the caption joined by LF, and the lookup from
 * a key to a field. A reader finds each key with FindKey, then stores its value with SetMapped or
 * records its name with NoteUnmapped. SetMapped keeps the first value a field gets, so the order
 * in which a reader meets two keys for one field decides which key wins.
 */
#include "foreign_preset.h"

#include <algorithm>
#include <cctype>

namespace quorvane::exchange {

ForeignPresetError::ForeignPresetError(const std::string& path, ForeignFormat format,
                                       UserText reason)
    : PresetError(UserText(Translatable("ExchangeError", "\"%1\" cannot be read as a %2 preset"),
                           {UserText::Verbatim(path),
                            UserText::Verbatim(std::string(ProgramName(format)))}),
                  std::move(reason)) {}

std::string_view ProgramName(ForeignFormat format) {
    switch (format) {
        case ForeignFormat::Lightroom:
            return "Lightroom Classic";
        case ForeignFormat::CaptureOne:
            return "Capture One";
        case ForeignFormat::Digikam:
            return "digiKam";
        case ForeignFormat::Darktable:
            return "darktable";
        case ForeignFormat::ExifTool:
            return "ExifTool";
    }
    // Reached only for a value outside the named enumerators, which gets an empty name.
    return {};
}

void NoteUnmapped(ForeignPreset& preset, std::string_view name, std::string_view value) {
    if (value.empty() ||
        std::find(preset.unmapped.begin(), preset.unmapped.end(), name) != preset.unmapped.end()) {
        return;
    }
    preset.unmapped.emplace_back(name);
}

std::string CaptionWithLineFeeds(const PresetRecord& record) {
    std::string text;
    bool first = true;
    // A LF goes before every line but the first, so the lines "a" and "b" give "a\nb", with no
    // break at the end.
    ForEachCaptionLine(record.Get(PresetField::Caption), [&](std::string_view line) {
        if (!first) {
            text += '\n';
        }
        first = false;
        text.append(line);
    });
    return text;
}

}  // namespace quorvane::exchange

namespace quorvane::exchange {

void SetMapped(ForeignPreset& preset, PresetField field, std::string_view text) {
    // A field that is already filled keeps its value, so of captionWriter and descriptionWriter,
    // whichever is read first stays.
    if (text.empty() || !preset.record.Get(field).empty()) {
        return;
    }
    if (field == PresetField::Caption) {
        preset.record.SetCaptionLines(SplitCaptionText(text));
    } else {
        preset.record.Set(field, std::string(text));
    }
}

const ForeignKey* FindKey(std::span<const ForeignKey> keys, std::string_view key, bool caseless) {
    const auto same = [&](std::string_view a) {
        if (!caseless) {
            return a == key;
        }
        // Lengths must match. Then each byte is lowered by std::tolower, after a cast to unsigned
        // char so that bytes above 0x7F stay in tolower's range.
        return a.size() == key.size() &&
               std::equal(a.begin(), a.end(), key.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    // A linear scan that returns the first entry that matches.
    for (const ForeignKey& entry : keys) {
        if (same(entry.key)) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace quorvane::exchange
