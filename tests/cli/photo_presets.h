#pragma once
// The presets the photo verbs' tests write and expect back.

#include "cli_harness.h"
#include "every_field_preset.h"
#include "nms_reader.h"
#include "nms_writer.h"
#include "preset_record.h"

namespace quorvane::cli::test {

using quorvane::test::PresetWithEveryField;

inline PresetRecord ParsePresetText(const std::string& text) {
    PresetRecord record;
    ParsePresetLines(SplitFileLines(text), record);
    return record;
}

// `record` saved as preset.nms in `scratch`; its path.
inline std::string PresetFile(const ScratchDir& scratch, const PresetRecord& record) {
    const std::string path = scratch / "preset.nms";
    WriteBytes(path, FormatPresetText(record));
    return path;
}

// A preset that sets City alone, to "Lyon", saved in `scratch`; its path.
inline std::string CityPresetFile(const ScratchDir& scratch) {
    PresetRecord preset;
    preset.Set(PresetField::City, "Lyon");
    return PresetFile(scratch, preset);
}

}  // namespace quorvane::cli::test
