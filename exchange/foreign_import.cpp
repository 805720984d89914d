/*
 * Reads another program's preset file into our preset records. ReadForeignFile loads the file,
 * picks the format from its head and hands the bytes to that format's reader. It turns the
 * reader's UnreadablePreset into a ForeignPresetError carrying path and format.
 * ChooseForeignPreset then picks one preset by title, RecordOfForeignPreset checks it has values
 * and names it, and UnmappedNote reports what was left out.
 */
#include "foreign_import.h"

#include "capture_one_preset.h"
#include "darktable_preset.h"
#include "digikam_templates.h"
#include "exiftool_arguments.h"
#include "lightroom_preset.h"
#include "whole_file.h"

namespace quorvane::exchange {
namespace {

std::string FileStem(const std::string& path) {
    // Only '/' separates directories. The stem drops the last dot and what follows unless the dot
    // starts the name: /x/My.set.xmp gives My.set, and .hidden stays whole.
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) {
        name.resize(dot);
    }
    return name;
}

bool HasValues(const PresetRecord& record) {
    for (const FieldInfo& info : kFieldTable) {
        // Profile is skipped because RecordOfForeignPreset sets the name apart from the imported
        // values, so a record holding only a name counts as empty.
        if (info.field != PresetField::Profile && !record.Get(info.field).empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace

NoSuchTemplateError::NoSuchTemplateError(const std::string& path, const std::string& title)
    : PresetError(UserText(Translatable("ExchangeError", "\"%1\" holds no preset titled \"%2\""),
                           {UserText::Verbatim(path), UserText::Verbatim(title)})) {}

NoForeignValuesError::NoForeignValuesError(const std::string& path)
    : PresetError(
          UserText(Translatable("PhotoError", "\"%1\" holds none of the values a preset takes"),
                   {UserText::Verbatim(path)})) {}

std::vector<ForeignPreset> ReadForeignPresets(std::string_view bytes, ForeignFormat format,
                                              const std::string& path) {
    try {
        switch (format) {
            case ForeignFormat::Lightroom:
                return ReadLightroomPreset(bytes);
            case ForeignFormat::CaptureOne:
                return ReadCaptureOnePreset(bytes);
            case ForeignFormat::Digikam:
                return ReadDigikamTemplates(bytes);
            case ForeignFormat::Darktable:
                return ReadDarktablePresets(bytes);
            case ForeignFormat::ExifTool:
                return ReadExifToolArguments(bytes);
        }
    } catch (const UnreadablePreset& error) {
        throw ForeignPresetError(path, format, error.reason());
    }
    // Reached only when the format is none of the cases above.
    return {};
}

ForeignFile ReadForeignFile(const std::string& path) {
    const std::string bytes = ReadRegularFile(path, kForeignFileLimit);
    const std::optional<ForeignFormat> format = ForeignFormatOfHead(bytes);
    // Bytes whose head matches no known format are reported as holding no values rather than as
    // unreadable.
    if (!format) {
        throw NoForeignValuesError(path);
    }
    return {*format, ReadForeignPresets(bytes, *format, path)};
}

const ForeignPreset* ChooseForeignPreset(const std::vector<ForeignPreset>& presets,
                                         const std::string& title, const std::string& path) {
    if (presets.empty()) {
        throw NoForeignValuesError(path);
    }
    if (title.empty()) {
        // Without a title a lone preset is taken, and several give nullptr rather than a guess;
        // with a title, the first preset of that title wins.
        return presets.size() == 1 ? &presets.front() : nullptr;
    }
    for (const ForeignPreset& preset : presets) {
        if (preset.title == title) {
            return &preset;
        }
    }
    throw NoSuchTemplateError(path, title);
}

PresetRecord RecordOfForeignPreset(const ForeignPreset& preset, const std::string& profile,
                                   const std::string& path) {
    if (!HasValues(preset.record)) {
        throw NoForeignValuesError(path);
    }
    PresetRecord record = preset.record;
    // The name is the given profile, else the preset's title, else the file stem: an untitled
    // ExifTool preset read from /x/news.args with no profile is named news.
    record.Set(PresetField::Profile, !profile.empty()        ? profile
                                     : !preset.title.empty() ? preset.title
                                                             : FileStem(path));
    return record;
}

std::optional<UserText> UnmappedNote(const ForeignPreset& preset) {
    if (preset.unmapped.empty()) {
        return std::nullopt;
    }
    std::string names;
    for (const std::string& name : preset.unmapped) {
        // Names are joined with ", " in the order they were noted.
        names += (names.empty() ? "" : ", ") + name;
    }
    return UserText(Translatable("ExchangeNote",
                                 "these values have no field in a preset and were left out: %1"),
                    {UserText::Verbatim(names)});
}

}  // namespace quorvane::exchange
