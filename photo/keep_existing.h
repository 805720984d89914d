#pragma once
// Keeping what photos hold (apply --keep-existing): a field a photo already holds a value for,
// as readers following the metadata working group's rules read it, keeps that value; only its
// empty fields get the preset's.

#include "iim_block.h"
#include "preset_record.h"

namespace quorvane::photo {

// The preset's values for the fields `held` (a photo's values, as ReadPhotoFields reads them)
// has none; every other field empty, so a write leaves it as the photo has it.
PresetRecord ValuesForEmptyFields(const PresetRecord& preset, const PresetRecord& held);

// The values of a photo with a sidecar: each field as the sidecar has it, else as the photo's
// own metadata has it, the way sidecar-aware readers take them.
PresetRecord SidecarOverPhoto(const PresetRecord& sidecar, const PresetRecord& photo);

// `record` with each value of `kept` whose IIM dataset `iim` lacks, for a rewrite of the IIM:
// a value the photo holds in XMP or EXIF alone is then in IIM as well, so readers of either
// see the same. A field `record` already sets, or that has no dataset, is left as it is.
PresetRecord WithKeptValuesIimLacks(const PresetRecord& record, const PresetRecord& kept,
                                    const IimBlock& iim);

}  // namespace quorvane::photo
