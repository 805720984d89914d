#pragma once
// The preset the photo verbs' tests write and expect back: every field a photo can hold, in
// UTF-8, with a two-line caption and two-item lists.

#include "cli_harness.h"
#include "nms_reader.h"
#include "nms_writer.h"
#include "preset_record.h"

namespace quorvane::cli::test {

inline PresetRecord PresetWithEveryField(const std::string& profile) {
    PresetRecord record;
    record.Set(PresetField::Profile, profile);
    record.SetCaptionLines({"Boats in the harbour", "second line"});
    record.Set(PresetField::EventID, "Festival of the Sea");
    record.Set(PresetField::Headline, "Harbour at night");
    record.Set(PresetField::ObjectName, "Harbour 12");
    record.Set(PresetField::City, "Krak\xc3\xb3w");
    record.Set(PresetField::State, "Ma\xc5\x82opolska");
    record.Set(PresetField::Country, "Poland");
    record.Set(PresetField::Category, "TRV");
    record.Set(PresetField::SuppCat, "harbour; night");
    record.Set(PresetField::Byline, "Anna Nowak; Jan Kowalski");
    record.Set(PresetField::BylineTitle, "Staff photographer");
    record.Set(PresetField::WriterEditor, "J. Dupr\xc3\xa9");
    record.Set(PresetField::Credit, "Agence Dupr\xc3\xa9");
    record.Set(PresetField::Source, "Own work");
    return record;
}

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
