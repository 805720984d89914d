#pragma once
// Before a run writes anything: how many of the photos already hold values of their own that
// the preset would replace, read by the photo workers from the head of each file (and a raw
// file's sidecars), so that 2,000 photos on a card are looked at in seconds.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "preset_record.h"
#include "user_text.h"

namespace quorvane::photo {

struct HeldValueCount {
    PresetField field;
    std::size_t photos = 0;  // photos whose own value differs from the preset's
};

struct HeldValues {
    std::vector<HeldValueCount> fields;  // each field the preset sets that a photo holds
    std::size_t read = 0;                // photos whose values could be read
    bool stopped = false;                // `stopping` ended the count early
};

// The count for `record`'s non-empty fields over `photos`. A photo that cannot be read, or
// whose values lie beyond the head read, counts as holding none; `stopping` is asked between
// photos and while a worker reads.
HeldValues CountHeldValues(const PresetRecord& record, const std::vector<std::string>& photos,
                           const std::function<bool()>& stopping);

// "312 of 800 photos have their own value for Caption": one line per field counted.
std::vector<UserText> HeldValueLines(const HeldValues& held, std::size_t total);

}  // namespace quorvane::photo
