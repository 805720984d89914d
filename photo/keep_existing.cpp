/*
 * Combines preset values with values a photo already holds, one field at a time through
 * kFieldMappings. It blanks the preset's value where the photo has one, lays a sidecar's values
 * over the photo's, and fills IIM gaps from kept values.
 */
#include "keep_existing.h"

#include <algorithm>

#include "field_mapping.h"

namespace quorvane::photo {
namespace {

constexpr unsigned char kApplicationRecord = 2;

// Only a non-empty dataset of `number` in the application record counts; an empty dataset is
// treated as missing.
bool IimHolds(const IimBlock& iim, unsigned char number) {
    return std::any_of(iim.datasets.begin(), iim.datasets.end(), [number](const IimDataset& d) {
        return d.record == kApplicationRecord && d.number == number && !d.value.empty();
    });
}

}  // namespace

PresetRecord ValuesForEmptyFields(const PresetRecord& preset, const PresetRecord& held) {
    PresetRecord record = preset;
    for (const FieldMapping& mapping : kFieldMappings) {
        if (!held.Get(mapping.field).empty()) {
            record.Set(mapping.field, "");
        }
    }
    return record;
}

PresetRecord SidecarOverPhoto(const PresetRecord& sidecar, const PresetRecord& photo) {
    PresetRecord record = sidecar;
    for (const FieldMapping& mapping : kFieldMappings) {
        // An empty sidecar value falls back to the photo's, so an empty field in the sidecar never
        // hides the photo's value.
        if (record.Get(mapping.field).empty()) {
            record.Set(mapping.field, photo.Get(mapping.field));
        }
    }
    return record;
}

PresetRecord WithKeptValuesIimLacks(const PresetRecord& record, const PresetRecord& kept,
                                    const IimBlock& iim) {
    PresetRecord completed = record;
    for (const FieldMapping& mapping : kFieldMappings) {
        if (mapping.iimDataset != 0 && record.Get(mapping.field).empty() &&
            !kept.Get(mapping.field).empty() && !IimHolds(iim, mapping.iimDataset)) {
            completed.Set(mapping.field, kept.Get(mapping.field));
        }
    }
    return completed;
}

}  // namespace quorvane::photo
