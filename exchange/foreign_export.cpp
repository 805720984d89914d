/*
 * Maps the --as names to formats, sends a record to the matching format's writer, and merges a
 * record's template into a digiKam list file on disk.
 */
#include "foreign_export.h"

#include <array>

#include "capture_one_preset.h"
#include "darktable_preset.h"
#include "digikam_templates.h"
#include "exiftool_arguments.h"
#include "foreign_import.h"
#include "lightroom_preset.h"

namespace quorvane::exchange {
namespace {

struct FormatName {
    std::string_view name;
    ForeignFormat format;
};

constexpr std::array<FormatName, 5> kFormatNames{{
    {"lightroom", ForeignFormat::Lightroom},
    {"capture-one", ForeignFormat::CaptureOne},
    {"digikam", ForeignFormat::Digikam},
    {"darktable", ForeignFormat::Darktable},
    {"exiftool", ForeignFormat::ExifTool},
}};

}  // namespace

std::optional<ForeignFormat> FormatNamed(std::string_view name) {
    // The match is exact and case-sensitive; an unknown name gives nullopt.
    for (const FormatName& entry : kFormatNames) {
        if (entry.name == name) {
            return entry.format;
        }
    }
    return std::nullopt;
}

std::string FormatForeignPreset(ForeignFormat format, const PresetRecord& record) {
    switch (format) {
        case ForeignFormat::Lightroom:
            return FormatLightroomPreset(record);
        case ForeignFormat::CaptureOne:
            return FormatCaptureOnePreset(record);
        case ForeignFormat::Digikam:
            return AddDigikamTemplate({}, record);
        case ForeignFormat::Darktable:
            return FormatDarktablePreset(record);
        case ForeignFormat::ExifTool:
            return FormatExifToolArguments(record);
    }
    // Reached only for a value outside the listed formats.
    return {};
}

ReplaceOutcome AddToDigikamList(const std::string& path, const PresetRecord& record) {
    FileReplacement file(path, FileReplacement::Accept::RegularFileOnly);
    // A missing file reads as empty, which AddDigikamTemplate turns into a new list.
    const std::string existing = file.Exists() ? file.ReadAll(kForeignFileLimit) : std::string();
    std::string bytes;
    try {
        bytes = AddDigikamTemplate(existing, record);
    } catch (const UnreadablePreset& error) {
        // The reader's reason is rethrown with the path and format. The file is replaced only
        // after the bytes are built, so a failure here leaves it untouched.
        throw ForeignPresetError(path, ForeignFormat::Digikam, error.reason());
    }
    return file.Replace(bytes);
}

}  // namespace quorvane::exchange
