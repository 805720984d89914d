#pragma once
// The preset the photo verbs' tests and the photo fuzz target write: every field a photo can
// hold, in UTF-8, with a two-line caption and two-item lists.

#include <string>
#include <vector>

#include "preset_record.h"

namespace quorvane::test {

inline PresetRecord PresetWithEveryField(const std::string& profile,
                                         const std::vector<std::string>& captionLines = {
                                             "Boats in the harbour", "second line"}) {
    PresetRecord record;
    record.Set(PresetField::Profile, profile);
    record.SetCaptionLines(captionLines);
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

}  // namespace quorvane::test
